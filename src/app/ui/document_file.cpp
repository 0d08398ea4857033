#include "app/ui/document_file.h"

#include "app/core/file_change.h"
#include "app/core/recovery_journal.h"

#include <QFileInfo>
#include <utility>

#include "cipher/core/decipher_key.h"
#include "platform/core/byte_file.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/path_bytes.h"
#include "platform/ui/services.h"
#include "text/core/text_document.h"
#include "text/ui/text_area.h"

namespace {

const QString kNotSaved = QStringLiteral("Le texte ne sera pas sauvegardé");
const QString kCloseAnyway = QStringLiteral("Fermer quand même ?");
const QString kOpenAnyway = QStringLiteral("Ouvrir quand même ?");
const QString kUnshown = QStringLiteral(
    "« %1 » contient des caractères que Scrivane ne sait pas afficher : il est affiché octet par "
    "octet et sera sauvegardé tel quel.");
const QString kNeverRead =
    QStringLiteral("Impossible d'écrire « %1 » : ce fichier n'a pas pu être lu");
const QString kDeciphered =
    QStringLiteral("Le texte de « %1 » a été déchiffré. Le rechiffrer avant de le sauvegarder ?");
// In this order: the last is what Escape presses.
const QStringList kDecipheredAnswers{QStringLiteral("&Rechiffrer"), QStringLiteral("En &clair"),
                                     QStringLiteral("Annuler")};
enum DecipheredAnswer { kRechiffrer, kEnClair, kAnnuler };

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
    text::DecodedFile file;
    {
        BusyCursor busy;
        file = text::decodeFile(readFileBytes(localPath(path), text::kLargestText));
        text_.loadText(std::move(file.text));
    }
    form_ = file.found.form;
    if (file.found.hasUnshownCharacters) {
        showNotice(kUnshown.arg(QFileInfo(path).fileName()));
    }
}

// A text in the described form is written from where it lies, without a
// copy; a file that must be written in place leaves its backup copy in the
// state folder.
void DocumentFile::save(const QString& path) {
    write(path, text_.textView());
}

void DocumentFile::write(const QString& path, std::string_view bytes) {
    BusyCursor busy;
    const std::string backupFolder = localPath(services_.stateFolder());
    if (text::isTextForm(form_)) {
        writeFileBytes(localPath(path), bytes, backupFolder);
    } else {
        writeFileBytes(localPath(path), text::encodeFile(bytes, form_), backupFolder);
    }
}

void DocumentFile::adopt(const QString& path, bool nameInCaption) {
    fileName_ = path;
    unread_ = false;
    rememberFile();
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
    if (text_.isModified() && !savedOrDropped(kOpenAnyway)) {
        return;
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
    const SaveOutcome outcome = saveText(true);
    if (outcome == SaveOutcome::Failed) {
        showNotice(kNotSaved + "\n\n" + lastSaveError_);
    } else if (outcome == SaveOutcome::Saved) {
        text_.endDeciphered();  // written as shown, as the user asked
        takeAsSaved(savedTo_, savedTo_ != fileName_);
    }
}

// The modified text is saved, or the user lets it go after being told why
// it cannot be; false when it stays (a cancel, or "Non").
bool DocumentFile::savedOrDropped(const QString& anyway) {
    const SaveOutcome outcome = saveByItself(!closingForSignal_);
    if (outcome == SaveOutcome::Failed) {
        return askYesNo(kNotSaved + "\n\n" + lastSaveError_ + "\n\n" + anyway);
    }
    return outcome == SaveOutcome::Saved;
}

// A text that cannot be written would be lost with the window: the user
// chooses, and the default keeps the window with its text, where
// "Sauvegarder sous..." can still save it.
bool DocumentFile::saveAtClose() {
    const bool canClose = !text_.isModified() || savedOrDropped(kCloseAnyway);
    if (canClose) {
        dropJournal();
    }
    return canClose;
}

// What the close would write is written now, and the text counts as saved.
// Nobody is there to answer: a file changed by another program is kept.
void DocumentFile::saveForSession() {
    if (text_.isModified() && saveByItself(false) == SaveOutcome::Saved) {
        takeAsSaved(savedTo_, savedTo_ != fileName_);
    }
}

// The question comes before any other the save may ask.
DocumentFile::SaveOutcome DocumentFile::saveByItself(bool canAsk) {
    // A copy: the question's box lets events run.
    const text::DecipheredMark mark = text_.document().decipheredMark();
    if (!mark) {
        return saveText(canAsk);
    }
    const int answer =
        canAsk ? services_.askChoice(&window_, kDeciphered.arg(QFileInfo(fileName_).fileName()),
                                     kDecipheredAnswers, noticeCorner(window_), kRechiffrer)
               : kRechiffrer;
    if (answer == kAnnuler) {
        return SaveOutcome::Cancelled;
    }
    if (answer == kEnClair) {
        return saveText(canAsk);
    }
    std::string enciphered;
    try {
        const BusyCursor busy;
        enciphered = mark->encipher(text_.textView());
    } catch (const std::exception& error) {  // no memory for the secure key
        lastSaveError_ = QString::fromUtf8(error.what());
        return SaveOutcome::Failed;
    }
    return saveText(canAsk, &enciphered);
}

DocumentFile::SaveOutcome DocumentFile::saveText(bool canAsk, const std::string* enciphered) {
    savedTo_ = fileName_;
    const FileLook now = lookAtFile(localPath(fileName_));
    if (!unread_ && fileChange(known_, now) == FileChange::Changed) {
        noticed_ = now;  // the question says as much as the notice
        const ChangedFileChoice choice =
            canAsk ? askAboutChangedFile() : ChangedFileChoice::KeepBoth;
        if (choice == ChangedFileChoice::Cancel) {
            return SaveOutcome::Cancelled;
        }
        if (choice == ChangedFileChoice::KeepBoth) {
            return writeKeptCopy(canAsk, enciphered);
        }
    }
    return writeCurrentFile(enciphered) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

bool DocumentFile::writeCurrentFile(const std::string* enciphered) {
    if (unread_) {
        lastSaveError_ = kNeverRead.arg(fileName_);
        return false;
    }
    try {
        write(fileName_, enciphered != nullptr ? *enciphered : text_.textView());
    } catch (const std::exception& error) {
        lastSaveError_ = QString::fromUtf8(error.what());
        return false;
    }
    rememberFile();  // our own write is no other program's
    return true;
}
