#include "platform/ui/app_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void setupApplication(QApplication& application) {
    // The display name follows the application name; setting it as well
    // would make the desktop append it to every window caption.
    QApplication::setApplicationName(QStringLiteral("Scrivane"));
    // Owned by the application, it lasts the whole run.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}
