// The conventions the program and Qt's own dialogs follow, by the locale the
// environment names.
#include "platform/ui/application_locale.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "test_application.h"

// An environment that names no real locale (C, POSIX, C.UTF-8 or empty) yields French as used in
// France. Any other keeps its language and country and drops suffixes such as .UTF-8 or @euro.
TEST(ApplicationLocale, FrenchWhenTheEnvironmentNamesNoneTheSystemsOtherwise) {
    const struct {
        const char* environment;
        const char* expected;
    } cases[] = {
        {"C", "fr_FR"},           {"POSIX", "fr_FR"},
        {"C.UTF-8", "fr_FR"},     {"", "fr_FR"},
        {"en_US.UTF-8", "en_US"}, {"de_DE", "de_DE"},
        {"fr_CA.UTF-8", "fr_CA"}, {"it_IT@euro", "it_IT"},
    };
    for (const auto& [environment, expected] : cases) {
        EXPECT_EQ(applicationLocale(QLocale(QString::fromLatin1(environment))).name(),
                  QString::fromLatin1(expected))
            << "environment locale \"" << environment << '"';
    }
}

TEST(ApplicationLocale, IsTheDefaultLocaleOnceTheApplicationIsSetUp) {
    testApplication();
    // After setup, the default QLocale must be whatever applicationLocale makes of the system
    // locale.
    EXPECT_EQ(QLocale(), applicationLocale(QLocale::system()));
}
