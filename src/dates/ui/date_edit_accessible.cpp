/*
 * Registers a Qt accessibility factory so that every object whose class name is DateEdit gets a
 * DateEditAccessible, whose text is the field's own text with blanks.
 */
#include "dates/ui/date_edit_accessible.h"

#include "dates/ui/date_edit.h"

namespace {

QAccessibleInterface* dateEditFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("DateEdit") && object != nullptr && object->isWidgetType()) {
        return new DateEditAccessible(static_cast<DateEdit*>(object));
    }
    return nullptr;
}

}  // namespace

DateEditAccessible::DateEditAccessible(DateEdit* field)
    : LineTextAccessible(field, field, QAccessible::EditableText) {}

QString DateEditAccessible::shownText() const {
    return static_cast<const DateEdit*>(edit())->text();
}

void installDateEditAccessibility() {
    // The local static's initializer runs once, so the factory is installed on the first call
    // only.
    static const bool installed = [] {
        QAccessible::installFactory(dateEditFactory);
        return true;
    }();
    (void)installed;
}
