#pragma once
// The conventions the program follows: the system's, or French ones when the
// system names none (the C or POSIX locale), since every text of the program
// is French.
#include <QLocale>

QLocale applicationLocale(const QLocale& system);
