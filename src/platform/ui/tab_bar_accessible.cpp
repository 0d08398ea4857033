/*
 * Gives a tab bar's accessible tree one page-tab child per tab, read from the QTabBar itself,
 * because tabs have no widgets of their own. TabBarAccessible makes a TabAccessible the first time
 * an index is asked for, registers it with Qt's accessibility registry and keeps only its id.
 * Later calls look the id up again, and the destructor deletes every registered one. Each
 * TabAccessible holds the bar through a QPointer and its own index, and reads its name, rectangle
 * and state from the bar on each call.
 */
#include "platform/ui/tab_bar_accessible.h"

#include <QPointer>
#include <QTabBar>

#include "platform/core/spoken_name.h"

namespace {

// One tab: no widget of its own; pressing it shows its page.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    TabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    // A destroyed bar reads as null through the QPointer. An index at or past the count after tabs
    // are removed also makes the tab invalid.
    bool isValid() const override { return bar_ != nullptr && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return isValid() ? bar_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid()) {
            return {};
        }
        // The name goes through spokenName, as the bar's own name does, so the current tab and the
        // bar read the same text.
        return QString::fromStdString(spokenName(bar_->tabText(index_).toStdString()));
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // tabRect is in the bar's coordinates. Screen readers get screen coordinates, so the
        // corner is mapped and the size is kept.
        const QRect tab = bar_->tabRect(index_);
        return {bar_->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Only the current tab is selected. It is focused only while the bar itself holds the
        // keyboard focus.
        const bool current = bar_->currentIndex() == index_;
        state.focusable = bar_->focusPolicy() != Qt::NoFocus;
        state.selectable = true;
        state.selected = current;
        state.focused = current && bar_->hasFocus();
        state.disabled = !bar_->isTabEnabled(index_);
        state.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid()) {
            // Pressing sets the bar's current index, the same change a click on the tab makes. A
            // tab that has become invalid ignores the press.
            bar_->setCurrentIndex(index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QTabBar> bar_;
    int index_;
};

}  // namespace

TabBarAccessible::TabBarAccessible(QTabBar* bar)
    : QAccessibleWidget(bar, QAccessible::PageTabList) {}

TabBarAccessible::~TabBarAccessible() {
    for (const QAccessible::Id id : tabs_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QTabBar* TabBarAccessible::bar() const {
    return static_cast<QTabBar*>(widget());
}

int TabBarAccessible::childCount() const {
    return bar()->count();
}

QAccessibleInterface* TabBarAccessible::child(int index) const {
    if (index < 0 || index >= bar()->count()) {
        return nullptr;
    }
    // Objects are made in order up to the index asked for, so tabs_[i] always belongs to tab i.
    // For example, asking first for index 2 makes the objects for tabs 0, 1 and 2.
    while (tabs_.size() <= static_cast<std::size_t>(index)) {
        tabs_.push_back(QAccessible::registerAccessibleInterface(
            new TabAccessible(bar(), static_cast<int>(tabs_.size()))));
    }
    return QAccessible::accessibleInterface(tabs_[static_cast<std::size_t>(index)]);
}

int TabBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Only tabs already made can be matched. A tab never asked for through child() has no object,
    // and so gives -1.
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (QAccessible::accessibleInterface(tabs_[i]) == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QAccessibleInterface* TabBarAccessible::childAt(int x, int y) const {
    // tabAt takes bar coordinates, so the screen point is mapped first. A point on no tab gives -1
    // and so no child.
    const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(index) : nullptr;
}

// The tab bar is spoken by the tab it shows.
QString TabBarAccessible::text(QAccessible::Text kind) const {
    // With no current tab (an empty bar, index -1), the widget's usual name is given instead.
    if (kind == QAccessible::Name && bar()->currentIndex() >= 0) {
        return QString::fromStdString(
            spokenName(bar()->tabText(bar()->currentIndex()).toStdString()));
    }
    return QAccessibleWidget::text(kind);
}
