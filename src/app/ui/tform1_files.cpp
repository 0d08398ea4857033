#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include "app/ui/tform1.h"
#include "editor/core/color_cycle.h"
#include "editor/core/command_line.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/services.h"
#include "platform/ui/text_area.h"

namespace {

const QString kFileFilter = "Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*";
const QString kNotSaved = QString::fromUtf8("Le texte ne sera pas sauvegard\xC3\xA9");

int cycleIndexOf(const QLabel* caption) {
    const std::string text = caption->text().toStdString();
    const std::optional<int> index = cycleIndexFromCaption(text);
    if (!index) {
        throw std::runtime_error(notAnIntegerMessage(text));
    }
    return *index;
}

std::vector<std::string> utf8Arguments(const QStringList& arguments) {
    std::vector<std::string> result;
    for (const QString& argument : arguments) {
        result.push_back(argument.toStdString());
    }
    return result;
}

}  // namespace

void TForm1::LoadTextFile(const QString& path) {
    BusyCursor busy;
    mo->loadFile(path);
}

void TForm1::SaveTextFile(const QString& path) {
    BusyCursor busy;
    mo->saveFile(path);
}

// The settings store has restored the stored properties just before. The
// start file is read once the window is on screen: a large file then loads
// under a busy cursor in a window already shown, and takes half the memory
// it takes while the window is still being shown.
void TForm1::FormShow() {
    readCycleIndexes();
    QTimer::singleShot(0, this, [this] { guard([this] { loadStartFile(); }); });
}

// A command-line file that cannot be read must not take the place of the
// restored last file, which is tried next.
void TForm1::loadStartFile() {
    const QString restoredLastFile = OpenDialog1.FileName;
    if (!loadCommandLineFile()) {
        OpenDialog1.FileName = restoredLastFile;
        loadLastFile();
    }
}

void TForm1::readCycleIndexes() {
    Unit1::FontColorIndex = cycleIndexOf(CoulFont);
    Unit1::BackColorIndex = cycleIndexOf(CoulFd);
}

// True when the file named on the command line was loaded.
bool TForm1::loadCommandLineFile() {
    if (commandLineArguments_.isEmpty()) {
        return false;
    }
    const QString name = QString::fromStdString(commandLineFileName(
        utf8Arguments(commandLineArguments_), services().executablePath().toStdString()));
    if (name.isEmpty() || !QFileInfo::exists(name)) {
        return false;
    }
    Unit1::CurrentFileName = name;
    OpenDialog1.FileName = name;
    return tryLoadAtStart(name);
}

void TForm1::loadLastFile() {
    Unit1::CurrentFileName =
        OpenDialog1.FileName.isEmpty() ? services().defaultTextPath() : OpenDialog1.FileName;
    OpenDialog1.FileName = Unit1::CurrentFileName;
    if (QFileInfo::exists(Unit1::CurrentFileName)) {
        tryLoadAtStart(Unit1::CurrentFileName);
    }
}

bool TForm1::tryLoadAtStart(const QString& path) {
    try {
        LoadTextFile(path);
    } catch (const std::exception&) {
        mo->loadText({});
        mo->setModified(false);
        ShowNotice("Impossible d'ouvrir " + path);
        return false;
    }
    mo->setModified(false);
    setFileCaption(path);
    return true;
}

void TForm1::Ouvrirlefichier1Click() {
    const FileDialogRequest request{kFileFilter, OpenDialog1.FileName, {}, false};
    const std::optional<QString> chosen = services().openFileDialog(this, request);
    if (!chosen) {
        return;
    }
    LoadTextFile(*chosen);
    mo->setModified(false);
    Unit1::CurrentFileName = *chosen;
    OpenDialog1.FileName = *chosen;
    setFileCaption(*chosen);
}

void TForm1::Sauvegardersous1Click() {
    const FileDialogRequest request{kFileFilter, SaveDialog1.FileName, "TXT", true};
    const std::optional<QString> chosen = services().saveFileDialog(this, request);
    if (!chosen) {
        return;
    }
    SaveDialog1.FileName = *chosen;
    SaveTextFile(*chosen);
    setFileCaption(*chosen);
    mo->setModified(false);
    OpenDialog1.FileName = *chosen;
    Unit1::CurrentFileName = *chosen;
}

void TForm1::Sauvegarderletexte1Click() {
    if (!mo->isModified()) {
        return;
    }
    if (saveModifiedText()) {
        OpenDialog1.FileName = Unit1::CurrentFileName;
        mo->setModified(false);
    }
}

// Refusing the close when the text could not be written keeps it on screen,
// where "Sauvegarder sous..." can still save it.
void TForm1::FormCloseQuery(bool& canClose) {
    if (mo->isModified()) {
        canClose = saveModifiedText();
    }
}

bool TForm1::saveModifiedText() {
    try {
        SaveTextFile(Unit1::CurrentFileName);
    } catch (const std::exception&) {
        ShowNotice(kNotSaved);
        return false;
    }
    return true;
}
