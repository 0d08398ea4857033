#pragma once
// The user's regional conventions, as the program follows them.
#include <QLocale>
#include <QString>

struct RegionalSettings {
    QString decimalSeparator;
    QString currencySymbol;
    QString shortDateFormat;  // Qt date format
};

RegionalSettings regionalSettings(const QLocale& system);
