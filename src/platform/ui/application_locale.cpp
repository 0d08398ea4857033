/*
 * Uses French conventions when the system locale is C, else the system's.
 */
#include "platform/ui/application_locale.h"

QLocale applicationLocale(const QLocale& system) {
    if (system.language() == QLocale::C) {
        return QLocale(QLocale::French, QLocale::France);
    }
    return system;
}
