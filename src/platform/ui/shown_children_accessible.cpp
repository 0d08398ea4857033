/*
 * Answers screen readers' questions about a widget's children from one filtered list, which is
 * built again on every call. The list holds the child widgets that are not windows, not hidden and
 * not menus, and that offers() accepts. childCount, child and indexOfChild all index that same
 * list, so their indices agree only while no child is shown or hidden between calls.
 */
#include "platform/ui/shown_children_accessible.h"

#include <QMenu>
#include <QWidget>

ShownChildrenAccessible::ShownChildrenAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QAccessible::State ShownChildrenAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (widget()->focusProxy() != nullptr) {
        state.focusable = false;
        state.focused = false;
    }
    return state;
}

bool ShownChildrenAccessible::offers(const QWidget&) const {
    return true;
}

QList<QWidget*> ShownChildrenAccessible::shownChildren() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // isHidden reads the child's own flag, so a child not hidden itself still counts while its
        // parent is hidden.
        if (child != nullptr && !child->isWindow() && !child->isHidden() &&
            qobject_cast<QMenu*>(child) == nullptr && offers(*child)) {
            shown.append(child);
        }
    }
    return shown;
}

int ShownChildrenAccessible::childCount() const {
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface* ShownChildrenAccessible::child(int index) const {
    const QList<QWidget*> children = shownChildren();
    if (index < 0 || index >= children.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(children[index]);
}

int ShownChildrenAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // An interface with no object, or with an object that is not a widget (a tab's, for one),
    // gives -1.
    if (child == nullptr || child->object() == nullptr || !child->object()->isWidgetType()) {
        return -1;
    }
    return static_cast<int>(shownChildren().indexOf(static_cast<QWidget*>(child->object())));
}
