#include "platform/ui/app_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/ui/app_icons.h"
#include "platform/ui/application_locale.h"
#include "platform/ui/screen_reader_tree.h"

void setupApplication(QApplication& application) {
    // The display name follows the application name; setting it as well
    // would make the desktop append it to every window caption.
    QApplication::setApplicationName(QStringLiteral("Scrivane"));
    // Qt's dialogs write sizes and dates in the default locale's terms.
    QLocale::setDefault(applicationLocale(QLocale::system()));
    // Every window shows it unless it has an icon of its own.
    QApplication::setWindowIcon(iconFor(WindowIcon::Program));
    // Before any window is asked for: screen readers then see only what is shown.
    installScreenReaderTree();
    // Owned by the application, it lasts the whole run.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}
