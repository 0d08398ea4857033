#include "platform/ui/regional_settings.h"

RegionalSettings regionalSettings(const QLocale& system) {
    if (system.language() == QLocale::C) {
        return {QStringLiteral(","), QStringLiteral("€"), QStringLiteral("dd/MM/yyyy")};
    }
    return {system.decimalPoint(), system.currencySymbol(),
            system.dateFormat(QLocale::ShortFormat)};
}
