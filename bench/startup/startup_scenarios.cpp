#include "startup_scenarios.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <array>

#include "app/ui/tform1.h"
#include "platform/core/cp1252.h"
#include "platform/ui/qt_services.h"
#include "text/ui/text_area.h"

std::string frenchDocument(std::size_t bytes) {
    // Written in UTF-8 for reading; every character has a code page byte.
    static const std::array<std::string, 6> lines = {
        cp1252::fromUtf8("Le cœur de l'été bat à Saïgon, où l'on parle français."),
        cp1252::fromUtf8("€ 12,50 – „prêt” … ‰ des élèves naïfs œŒŠš."),
        cp1252::fromUtf8("À la fenêtre, Noël, « bientôt », dit-il, ‘déjà’."),
        "",
        cp1252::fromUtf8("Une ligne plus longue qui remplit la largeur de la fenêtre et passe à "
                         "la ligne suivante d'elle-même, sans retour à la ligne dans le fichier."),
        cp1252::fromUtf8("‚ƒ†‡ˆ‹Ž‘•—˜™›žŸ\u0081\u008D\u008F\u0090\u009D"),
    };
    std::string text;
    text.reserve(bytes + 256);
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += lines[i % lines.size()];
        text += "\r\n";
    }
    return text;
}

namespace {

// Layout and first paint done: the loop has nothing left to do.
void waitForIdle(QApplication& application) {
    QTimer::singleShot(0, &application, &QApplication::quit);
    QApplication::exec();
    QApplication::processEvents();
}

// Every start begins as the first one: an empty settings file (a start
// saves its last file there) and no default text file.
void forgetPreviousRuns(Services& services) {
    QFile settings(services.settingsPath());
    if (settings.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        settings.close();
    }
    QFile::remove(services.defaultTextPath());
}

}  // namespace

int startMainWindow(QApplication& application, const QString& file) {
    QtServices services;
    forgetPreviousRuns(services);
    TForm1 form(services);
    form.create();
    form.setCommandLineArguments(file.isEmpty() ? QStringList() : QStringList{file});
    form.show();
    waitForIdle(application);
    const int lines = form.mo->lineCount();
    form.mo->setModified(false);
    form.close();
    form.destroyForm();
    return lines;
}
