#pragma once
// The user's regional conventions; French ones when the system names none
// (the C or POSIX locale), since every text of the program is French.
#include <QLocale>
#include <QString>

struct RegionalSettings {
    QString decimalSeparator;
    QString currencySymbol;
    QString shortDateFormat;  // Qt date format
};

RegionalSettings regionalSettings(const QLocale& system);
