// The file commands of the menu and the start: the window shows the
// dialogs, the document does the rest.
#include <QEvent>
#include <QTimer>

#include "app/ui/document_file.h"
#include "app/ui/tform1.h"
#include "platform/ui/services.h"
#include "text/ui/text_area.h"

namespace {

const QString kFileFilter = "Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*";

}  // namespace

const QString& TForm1::CurrentFileName() const {
    return document_->fileName();
}

void TForm1::LoadTextFile(const QString& path) {
    document_->load(path);
}

void TForm1::SaveTextFile(const QString& path) {
    document_->save(path);
}

// The settings store has restored the stored properties just before. The
// start file is read once the window is on screen: a large file then loads
// under a busy cursor in a window already shown, and takes half the memory
// it takes while the window is still being shown.
void TForm1::FormShow() {
    placeAgainWhenFramed();
    readCycleIndexes();
    QTimer::singleShot(0, this, [this] {
        guard([this] { document_->openAtStart(commandLineArguments_, OpenDialog1.FileName); });
    });
}

void TForm1::Ouvrirlefichier1Click() {
    const FileDialogRequest request{kFileFilter, OpenDialog1.FileName, {}, false};
    if (const std::optional<QString> chosen = services().openFileDialog(this, request)) {
        document_->open(*chosen);
    }
}

void TForm1::Sauvegardersous1Click() {
    const FileDialogRequest request{kFileFilter, SaveDialog1.FileName, "TXT", true};
    if (const std::optional<QString> chosen = services().saveFileDialog(this, request)) {
        SaveDialog1.FileName = *chosen;
        document_->saveAs(*chosen);
    }
}

void TForm1::Sauvegarderletexte1Click() {
    if (allows(MenuEntry::Sauvegarderletexte1)) {
        document_->saveModified();
    }
}

// The file is looked at again when the window gets the focus back, once the
// activation is over, so that a notice it shows does not come in its midst.
bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        QTimer::singleShot(0, this, [this] { guard([this] { document_->lookAgain(); }); });
    }
    return Form::event(event);
}

void TForm1::FormCloseQuery(bool& canClose) {
    canClose = document_->saveAtClose();
}
