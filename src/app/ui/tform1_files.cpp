#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "app/core/start_file.h"
#include "app/ui/tform1.h"
#include "platform/core/byte_file.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/services.h"
#include "text/ui/text_area.h"

namespace {

const QString kFileFilter = "Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*";
const QString kNotSaved = QString::fromUtf8("Le texte ne sera pas sauvegardé");
const QString kCloseAnyway =
    QString::fromUtf8("Le texte ne sera pas sauvegardé. Fermer quand même ?");
const QString kOpenAnyway =
    QString::fromUtf8("Le texte ne sera pas sauvegardé. Ouvrir quand même ?");
const char* const kNeverRead = "Impossible d'écrire « %1 » : ce fichier n'a pas pu être lu";

std::vector<std::string> utf8Arguments(const QStringList& arguments) {
    std::vector<std::string> result;
    for (const QString& argument : arguments) {
        result.push_back(argument.toStdString());
    }
    return result;
}

bool fileExists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

}  // namespace

void TForm1::LoadTextFile(const QString& path) {
    BusyCursor busy;
    mo->loadFile(path);
}

// The text is written from where it lies, without a copy; a file that
// must be written in place leaves its backup copy in the state folder.
void TForm1::SaveTextFile(const QString& path) {
    BusyCursor busy;
    writeFileBytes(QFile::encodeName(path).toStdString(), mo->textView(),
                   QFile::encodeName(services().stateFolder()).toStdString());
}

// The settings store has restored the stored properties just before. The
// start file is read once the window is on screen: a large file then loads
// under a busy cursor in a window already shown, and takes half the memory
// it takes while the window is still being shown.
void TForm1::FormShow() {
    placeAgainWhenFramed();
    readCycleIndexes();
    QTimer::singleShot(0, this, [this] { guard([this] { loadStartFile(); }); });
}

void TForm1::loadStartFile() {
    openStartFile();
    offerRecovery();
}

void TForm1::openStartFile() {
    const StartFileInputs inputs{
        utf8Arguments(commandLineArguments_), services().executablePath().toStdString(),
        OpenDialog1.FileName.toStdString(), services().defaultTextPath().toStdString()};
    for (const StartFile& file : startFiles(inputs, fileExists)) {
        const QString path = QString::fromStdString(file.path);
        adoptFile(path, false);
        if (!file.load || tryLoadAtStart(path)) {
            return;
        }
    }
    // Even the default file could not be read: it stays named, never written.
    currentFileUnread_ = true;
}

bool TForm1::tryLoadAtStart(const QString& path) {
    try {
        LoadTextFile(path);
    } catch (const std::exception& error) {
        mo->loadText({});
        mo->setModified(false);
        ShowNotice(QString::fromUtf8(error.what()));
        return false;
    }
    mo->setModified(false);
    adoptFile(path, true);
    rebaseJournal();
    return true;
}

// Modified text is saved first, as at the close; a text that cannot be
// saved is dropped only when the user says so.
void TForm1::Ouvrirlefichier1Click() {
    const FileDialogRequest request{kFileFilter, OpenDialog1.FileName, {}, false};
    const std::optional<QString> chosen = services().openFileDialog(this, request);
    if (!chosen) {
        return;
    }
    if (mo->isModified() && !writeCurrentFile() &&
        !services().askYesNo(this, kOpenAnyway, noticeCorner(*this))) {
        return;
    }
    LoadTextFile(*chosen);
    mo->setModified(false);
    adoptFile(*chosen, true);
    rebaseJournal();
}

void TForm1::Sauvegardersous1Click() {
    const FileDialogRequest request{kFileFilter, SaveDialog1.FileName, "TXT", true};
    const std::optional<QString> chosen = services().saveFileDialog(this, request);
    if (!chosen) {
        return;
    }
    SaveDialog1.FileName = *chosen;
    SaveTextFile(*chosen);
    mo->setModified(false);
    adoptFile(*chosen, true);
    rebaseJournal();
}

void TForm1::Sauvegarderletexte1Click() {
    if (!allows(MenuEntry::Sauvegarderletexte1)) {
        return;
    }
    if (!writeCurrentFile()) {
        ShowNotice(kNotSaved + "\n\n" + lastSaveError_);
        return;
    }
    adoptFile(currentFileName_, false);
    mo->setModified(false);
    rebaseJournal();
}

// A text that cannot be written would be lost with the window: the user
// chooses, and the default keeps the window with its text, where
// "Sauvegarder sous..." can still save it.
void TForm1::FormCloseQuery(bool& canClose) {
    if (mo->isModified() && !writeCurrentFile()) {
        canClose = services().askYesNo(this, kCloseAnyway, noticeCorner(*this));
    }
    if (canClose) {
        dropJournal();
    }
}

bool TForm1::writeCurrentFile() {
    if (currentFileUnread_) {
        lastSaveError_ = QString::fromUtf8(kNeverRead).arg(currentFileName_);
        return false;
    }
    try {
        SaveTextFile(currentFileName_);
    } catch (const std::exception& error) {
        lastSaveError_ = QString::fromUtf8(error.what());
        return false;
    }
    return true;
}
