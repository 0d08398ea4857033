/*
 * Registers a Qt accessibility factory that answers for TForm1 widgets with a
 * ShownChildrenAccessible of role Window, and returns null for any other class.
 */
#include "app/ui/tform1_accessible.h"

#include <QWidget>

#include "platform/ui/shown_children_accessible.h"

namespace {

QAccessibleInterface* mainWindowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TForm1") && object != nullptr && object->isWidgetType()) {
        return new ShownChildrenAccessible(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void installMainWindowAccessibility() {
    // A function-local static is initialized only once, so later calls install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(mainWindowFactory);
        return true;
    }();
    (void)installed;
}
