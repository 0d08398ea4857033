/*
 * Replaces parts of Qt's accessibility tree through a factory that installScreenReaderTree
 * installs at most once. The application root lists only visible top-level windows. Some widget
 * classes get the program's own interfaces: containers that expose only shown children, tab bars,
 * and editable combo boxes read as text fields. For any other object the factory returns null, and
 * Qt's default interface is used.
 */
#include "platform/ui/screen_reader_tree.h"

#include <QAccessibleObject>
#include <QComboBox>
#include <QGuiApplication>
#include <QTabBar>
#include <QWidget>
#include <QWindow>

#include "platform/ui/line_text_accessible.h"
#include "platform/ui/shown_children_accessible.h"
#include "platform/ui/tab_bar_accessible.h"

namespace {

// The program's root: its windows on screen, menus apart (they come and go
// as popups, announced by themselves).
class ShownWindowsApplication : public QAccessibleApplication {
  public:
    // childCount, child and indexOfChild each rebuild the window list, so their indices agree only
    // while no window opens or closes between calls.
    int childCount() const override { return static_cast<int>(shownWindows().size()); }

    QAccessibleInterface* child(int index) const override {
        const QObjectList windows = shownWindows();
        if (index < 0 || index >= windows.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(windows[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        // A null child, or one without an object, is never a child of the root.
        if (child == nullptr || child->object() == nullptr) {
            return -1;
        }
        return static_cast<int>(shownWindows().indexOf(child->object()));
    }

  private:
    static QObjectList shownWindows() {
        QObjectList shown;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            // Hidden windows, popups such as menus, and desktop windows are left out.
            if (!window->isVisible() || window->type() == Qt::Popup ||
                window->type() == Qt::Desktop) {
                continue;
            }
            // Windows without an accessible root object are skipped, so the list holds only
            // windows a client can enter.
            if (QAccessibleInterface* root = window->accessibleRoot();
                root != nullptr && root->object() != nullptr) {
                shown.append(root->object());
            }
        }
        return shown;
    }
};

QAccessibleInterface* shownOnlyFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QApplication")) {
        return new ShownWindowsApplication;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String("Form")) {
        return new ShownChildrenAccessible(widget, QAccessible::Dialog);
    }
    if (className == QLatin1String("QStackedWidget")) {
        return new ShownChildrenAccessible(widget, QAccessible::LayeredPane);
    }
    if (className == QLatin1String("QTabBar")) {
        return new TabBarAccessible(static_cast<QTabBar*>(widget));
    }
    if (className == QLatin1String("QTabWidget")) {
        return new ShownChildrenAccessible(widget, QAccessible::Pane);
    }
    // Combo boxes without a line edit keep Qt's default interface.
    if (className == QLatin1String("QComboBox") &&
        static_cast<QComboBox*>(widget)->lineEdit() != nullptr) {
        return new ComboBoxAccessible(widget);
    }
    return nullptr;
}

}  // namespace

void installScreenReaderTree() {
    // The static initialiser runs once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(shownOnlyFactory);
        return true;
    }();
    (void)installed;
}
