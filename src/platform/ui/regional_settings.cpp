#include "platform/ui/regional_settings.h"

#include "platform/ui/application_locale.h"

// The conventions come from applicationLocale's result, not from the system locale passed in.
RegionalSettings regionalSettings(const QLocale& system) {
    const QLocale locale = applicationLocale(system);
    return {locale.decimalPoint(), locale.currencySymbol(),
            locale.dateFormat(QLocale::ShortFormat)};
}
