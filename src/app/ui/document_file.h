#pragma once
// The document's file life: the file the text belongs to and whether it
// could be read, the load and the save with their messages, the recovery
// journal that keeps unsaved edits and its offer at the next start, and the
// saves the program makes by itself (at close, before Open, at the session's
// end). The main window keeps its menu, keys and dialogs, and calls this.
//
// Files: document_file.cpp (load, save, the file commands, the saves made
// by the program), document_file_start.cpp (the start file),
// document_file_journal.cpp (the journal and the recovery offer).
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>

namespace cipher {
class DecipherKey;
}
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

    // The whole text from and to a file; throw FileError on failure.
    void load(const QString& path);
    void save(const QString& path);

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

  signals:
    // The file became the current one: the open dialog's proposal follows
    // it, and the caption when `nameInCaption`.
    void fileAdopted(const QString& path, bool nameInCaption);

  private:
    // What a save the program makes by itself came to.
    enum class SelfSave { Written, Failed, Cancelled };

    void showNotice(const QString& text);
    bool askYesNo(const QString& text);
    // The one place that makes `path` the current file.
    void adopt(const QString& path, bool nameInCaption);
    // The text is now the file's: not modified, the journal rebased on it.
    void takeAsSaved(const QString& path, bool nameInCaption);
    bool tryLoadAtStart(const QString& path);
    // Saves the modified text to the current file as the program does by
    // itself: a deciphered text is enciphered again first, with the password
    // and version that deciphered it, unless the user, when one can be
    // asked, says to save it in clear or to cancel.
    SelfSave saveByItself(bool canAsk);
    // A copy of the text enciphered with key, saved to the current file;
    // the text shown and its history do not change.
    bool writeEnciphered(const cipher::DecipherKey& key);
    // Saves the text, or bytes, to the current file; on failure, false with
    // lastSaveError_ set.
    bool writeCurrentFile();
    bool writeCurrentFile(std::string_view bytes);
    void write(const QString& path, std::string_view bytes);

    void startJournal();
    void stopJournal();
    void flushJournal();
    void rebaseJournal();
    void dropJournal();
    void offerRecovery();
    void recover(const OrphanJournal& journal);

    Services& services_;
    TextArea& text_;
    QWidget& window_;
    QString fileName_;
    // The current file exists but could not be read: never a save target.
    bool unread_ = false;
    QString lastSaveError_;  // why the last save failed, for the notice
    std::unique_ptr<RecoveryJournal> journal_;
    QTimer* journalTimer_ = nullptr;
    bool journalFailureShown_ = false;
    bool closingForSignal_ = false;
};
