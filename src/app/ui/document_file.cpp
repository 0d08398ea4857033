#include "app/ui/document_file.h"

#include "app/core/recovery_journal.h"

#include <QFile>
#include <QFileInfo>

#include "cipher/core/decipher_key.h"
#include "platform/core/byte_file.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/services.h"
#include "text/core/text_document.h"
#include "text/ui/text_area.h"

namespace {

const QString kNotSaved = QStringLiteral("Le texte ne sera pas sauvegardé");
const QString kCloseAnyway = QStringLiteral("Le texte ne sera pas sauvegardé. Fermer quand même ?");
const QString kOpenAnyway = QStringLiteral("Le texte ne sera pas sauvegardé. Ouvrir quand même ?");
const QString kNeverRead =
    QStringLiteral("Impossible d'écrire « %1 » : ce fichier n'a pas pu être lu");
const QString kDeciphered =
    QStringLiteral("Le texte de « %1 » a été déchiffré. Le rechiffrer avant de le sauvegarder ?");
// In this order: the first is the default, the last what Escape presses.
const QStringList kDecipheredAnswers{QStringLiteral("&Rechiffrer"), QStringLiteral("En &clair"),
                                     QStringLiteral("Annuler")};
enum DecipheredAnswer { kRechiffrer, kEnClair, kAnnuler };

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

DocumentFile::DocumentFile(Services& services, TextArea& text, QWidget& window)
    : services_(services), text_(text), window_(window) {
    startJournal();
}

DocumentFile::~DocumentFile() {
    stopJournal();
}

void DocumentFile::showNotice(const QString& text) {
    services_.showNotice(&window_, text, noticeCorner(window_));
}

bool DocumentFile::askYesNo(const QString& text) {
    return services_.askYesNo(&window_, text, noticeCorner(window_));
}

void DocumentFile::load(const QString& path) {
    BusyCursor busy;
    text_.loadText(readFileBytes(localPath(path), text::kLargestText));
}

// The text is written from where it lies, without a copy; a file that
// must be written in place leaves its backup copy in the state folder.
void DocumentFile::save(const QString& path) {
    write(path, text_.textView());
}

void DocumentFile::write(const QString& path, std::string_view bytes) {
    BusyCursor busy;
    writeFileBytes(localPath(path), bytes, localPath(services_.stateFolder()));
}

void DocumentFile::adopt(const QString& path, bool nameInCaption) {
    fileName_ = path;
    unread_ = false;
    if (journal_) {
        journal_->setDocument(localPath(path));
    }
    emit fileAdopted(path, nameInCaption);
}

void DocumentFile::takeAsSaved(const QString& path, bool nameInCaption) {
    text_.setModified(false);
    adopt(path, nameInCaption);
    rebaseJournal();
}

// Modified text is saved first, as at the close; a text that cannot be
// saved is dropped only when the user says so.
void DocumentFile::open(const QString& path) {
    if (text_.isModified()) {
        const SelfSave saved = saveByItself(true);
        if (saved == SelfSave::Cancelled || (saved == SelfSave::Failed && !askYesNo(kOpenAnyway))) {
            return;
        }
    }
    load(path);
    takeAsSaved(path, true);
}

void DocumentFile::saveAs(const QString& path) {
    save(path);
    text_.endDeciphered();
    takeAsSaved(path, true);
}

void DocumentFile::saveModified() {
    if (!writeCurrentFile()) {
        showNotice(kNotSaved + "\n\n" + lastSaveError_);
        return;
    }
    text_.endDeciphered();
    takeAsSaved(fileName_, false);
}

// A text that cannot be written would be lost with the window: the user
// chooses, and the default keeps the window with its text, where
// "Sauvegarder sous..." can still save it.
// A close signal leaves no one to ask.
bool DocumentFile::saveAtClose() {
    bool canClose = true;
    if (text_.isModified()) {
        const SelfSave saved = saveByItself(!closingForSignal_);
        if (saved == SelfSave::Cancelled) {
            return false;
        }
        if (saved == SelfSave::Failed) {
            canClose = askYesNo(kCloseAnyway);
        }
    }
    if (canClose) {
        dropJournal();
    }
    return canClose;
}

// What the close would write is written now, and the text counts as saved.
void DocumentFile::saveForSession() {
    if (text_.isModified() && saveByItself(false) == SelfSave::Written) {
        takeAsSaved(fileName_, false);
    }
}

DocumentFile::SelfSave DocumentFile::saveByItself(bool canAsk) {
    // A copy: the answer's box lets events run.
    const text::DecipheredMark mark = text_.document().decipheredMark();
    int answer = kEnClair;
    if (mark) {
        answer =
            canAsk ? services_.askChoice(&window_, kDeciphered.arg(QFileInfo(fileName_).fileName()),
                                         kDecipheredAnswers, noticeCorner(window_))
                   : kRechiffrer;
    }
    if (answer == kAnnuler) {
        return SelfSave::Cancelled;
    }
    const bool written = answer == kRechiffrer ? writeEnciphered(*mark) : writeCurrentFile();
    return written ? SelfSave::Written : SelfSave::Failed;
}

bool DocumentFile::writeEnciphered(const cipher::DecipherKey& key) {
    std::string enciphered;
    try {
        const BusyCursor busy;
        enciphered = key.encipher(text_.textView());
    } catch (const std::exception& error) {  // no memory for the secure key
        lastSaveError_ = QString::fromUtf8(error.what());
        return false;
    }
    return writeCurrentFile(enciphered);
}

bool DocumentFile::writeCurrentFile() {
    return writeCurrentFile(text_.textView());
}

bool DocumentFile::writeCurrentFile(std::string_view bytes) {
    if (unread_) {
        lastSaveError_ = kNeverRead.arg(fileName_);
        return false;
    }
    try {
        write(fileName_, bytes);
    } catch (const std::exception& error) {
        lastSaveError_ = QString::fromUtf8(error.what());
        return false;
    }
    return true;
}
