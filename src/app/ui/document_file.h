#pragma once
// The document's file life: the file the text belongs to and whether it
// could be read, the load and the save with their messages, the recovery
// journal that keeps unsaved edits and its offer at the next start, and the
// saves the program makes by itself (at close, before Open, at the session's
// end). The main window keeps its menu, keys and dialogs, and calls this.
//
// Files: document_file.cpp (load, save, the file commands, the saves made
// by the program), document_file_start.cpp (the start file),
// document_file_journal.cpp (the journal and the recovery offer),
// document_file_identity.cpp (the file changed by another program).
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/file_identity.h"
#include "text/core/file_form.h"

class QTimer;
class QWidget;
class RecoveryJournal;
class Services;
class TextArea;
struct OrphanJournal;

class DocumentFile : public QObject {
    Q_OBJECT
  public:
    // The text shown in `text`, in `window`, whose corner places the notices.
    DocumentFile(Services& services, TextArea& text, QWidget& window);
    ~DocumentFile() override;
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;

    // The file the text belongs to; never empty once the start file is open.
    const QString& fileName() const { return fileName_; }

    // The start: the command line's file, else the last file, else the
    // default file; then the recovery offer of a journal left by a crash.
    void openAtStart(const QStringList& arguments, const QString& lastFile);

    // The whole text from and to a file; throw FileError on failure. A load
    // takes the file's own form (text/core/file_form.h), and a save writes
    // in the form of the last file loaded, new files in the described one.
    void load(const QString& path);
    void save(const QString& path);
    const text::FileForm& form() const { return form_; }

    // "Ouvrir le fichier..." once a file is chosen: modified text is saved
    // first; nothing changes when it cannot be and the user keeps it, or
    // when the user cancels the save of a deciphered text.
    void open(const QString& path);
    // "Sauvegarder sous..." once a name is chosen; throws FileError. These
    // two save the text as shown, and a deciphered text is then an
    // ordinary one.
    void saveAs(const QString& path);
    // "Sauvegarder le fichier": a failure is said in a notice.
    void saveModified();
    // The save at close: false when it failed and the user kept the window,
    // or the user cancelled the save of a deciphered text. A granted close
    // drops the journal.
    bool saveAtClose();
    // The session may end without a close: the text is saved now, a
    // deciphered text enciphered again, since no one is asked.
    void saveForSession();
    // A signal asked for the close: a question waiting now was dismissed,
    // not answered.
    void setClosingForSignal() { closingForSignal_ = true; }
    // The window got the focus back: a file another program changed is
    // loaded again when the text has no changes, and said once otherwise.
    void lookAgain();

  signals:
    // The file became the current one: the open dialog's proposal follows
    // it, and the caption when `nameInCaption`.
    void fileAdopted(const QString& path, bool nameInCaption);

  private:
    void showNotice(const QString& text);
    bool askYesNo(const QString& text);
    // The one place that makes `path` the current file.
    void adopt(const QString& path, bool nameInCaption);
    // The text is now the file's: not modified, the journal rebased on it.
    void takeAsSaved(const QString& path, bool nameInCaption);
    bool tryLoadAtStart(const QString& path);
    enum class SaveOutcome { Saved, Failed, Cancelled };
    // Saves the text to its file, or beside it when another program changed
    // the file and the user keeps both (savedTo_ says where); `canAsk` when
    // someone is there to answer. enciphered: what is written in place of
    // the text, null for the text as shown. On failure, lastSaveError_ is
    // set.
    SaveOutcome saveText(bool canAsk, const std::string* enciphered = nullptr);
    // The save the program makes by itself: as saveText, but a deciphered
    // text is enciphered again first, with the password and version that
    // deciphered it, on a copy (the text shown and its history do not
    // change), unless the user, when one can be asked, says to save it in
    // clear or to cancel.
    SaveOutcome saveByItself(bool canAsk);
    // The modified text is saved by the program, or the user lets it go
    // after being told why it cannot be (`anyway` asks); false when it
    // stays.
    bool savedOrDropped(const QString& anyway);
    // Saves to the current file; on failure, false with lastSaveError_ set.
    bool writeCurrentFile(const std::string* enciphered = nullptr);
    // Writes bytes to path in the document's form.
    void write(const QString& path, std::string_view bytes);
    // The file as this look finds it becomes the one the text matches.
    void rememberFile();
    enum class ChangedFileChoice { Replace, KeepBoth, Cancel };
    ChangedFileChoice askAboutChangedFile();
    SaveOutcome writeKeptCopy(bool canTell, const std::string* enciphered);
    void reloadKeepingLine(const FileLook& now);

    void startJournal();
    void stopJournal();
    void flushJournal();
    void rebaseJournal();
    void dropJournal();
    void offerRecovery();
    void recover(const OrphanJournal& journal);
    // Says why, and removes the journal.
    void cannotRecover(const OrphanJournal& journal, const QString& why);

    Services& services_;
    TextArea& text_;
    QWidget& window_;
    QString fileName_;
    text::FileForm form_;
    // The current file exists but could not be read: never a save target.
    bool unread_ = false;
    QString lastSaveError_;  // why the last save failed, for the notice
    std::unique_ptr<RecoveryJournal> journal_;
    QTimer* journalTimer_ = nullptr;
    bool journalFailureShown_ = false;
    bool closingForSignal_ = false;
    FileLook known_;    // the file after the last load or save
    FileLook noticed_;  // the changed file already told about
    bool looking_ = false;
    QString savedTo_;  // where the last saveText wrote
};
