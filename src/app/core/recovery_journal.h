#pragma once
// The recovery journal of the running program: while the text has unsaved
// changes, a file in the user's state folder from which the text can be
// rebuilt after a crash (text/core/edit_journal.h gives its bytes). The
// owner appends what is pending at most a second after an edit; the file
// holds a lock while the program runs, so a journal without one was left by
// a run that ended without closing.
//
// A deciphered text is never written: while the text shown is deciphered
// (the document tells, whatever path led there: a decryption, an undo or
// a redo) the journal holds nothing, and what it held is removed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/file_identity.h"
#include "platform/core/locked_file.h"
#include "text/core/edit_journal.h"
#include "text/core/text_document.h"

class RecoveryJournal : public text::EditObserver {
  public:
    // folder: the state folder (UTF-8), made if missing, readable by the
    // user alone. text: the document's whole text, for full copies.
    RecoveryJournal(std::string folder, std::function<std::string_view()> text);
    // A normal end: the journal is removed.
    ~RecoveryJournal() override;
    RecoveryJournal(const RecoveryJournal&) = delete;
    RecoveryJournal& operator=(const RecoveryJournal&) = delete;

    // Called once when an edit leaves something to write.
    void setPendingCallback(std::function<void()> callback) { onPending_ = std::move(callback); }
    // The file the text belongs to, named in the journal.
    void setDocument(const std::string& path) { document_ = path; }
    // The text is now what the file at path holds (it was just loaded or
    // saved): the journal is removed, and later edits are kept against it.
    void rebase(std::string_view text, const std::string& file);
    // Nothing to keep (the text was saved elsewhere, or dropped at a close).
    void discard();
    // The whole text is to be kept as it stands (a recovered text), its
    // file having been as `file` says when the text was last its own.
    void keepWholeText(const FileLook& file);
    // Writes and syncs what is pending; throws FileError when it cannot.
    void flush();
    bool hasPending() const { return pending_; }
    // The journal file, empty while there is none.
    const std::string& path() const { return path_; }

    void loaded(std::string_view bytes) override;
    void replaced(std::size_t position, std::size_t removed, std::string_view inserted) override;
    void decipheredChanged(bool deciphered) override;

  private:
    void markPending();
    void writeFresh(const std::string& bytes);
    void append(const std::string& bytes);
    void appendOrStartAfresh();
    void closeFile();

    std::string folder_;
    std::function<std::string_view()> text_;
    std::function<void()> onPending_;
    std::string document_;
    text::JournalBase base_;
    std::string edits_;      // records not yet written
    bool fullCopy_ = false;  // the next write starts a new journal with a full copy
    bool deciphered_ = false;
    bool pending_ = false;
    LockedAppendFile file_;      // the journal, held while this program runs
    std::uint64_t written_ = 0;  // bytes in the journal file
    std::size_t size_ = 0;       // of the text, followed edit by edit
    std::string path_;
};

// A journal left by a run that ended without closing.
struct OrphanJournal {
    std::string path;
    std::string document;        // the file its text belongs to
    std::int64_t lastWrite = 0;  // seconds since the epoch
    bool damaged = false;        // not one record after its header is whole
};

// The orphan journals in folder, the newest first; those of running
// programs are not among them.
std::vector<OrphanJournal> findOrphanJournals(const std::string& folder);

// What an orphan journal gives back.
struct RecoveredJournal {
    // The text it recorded; nothing when its base file changed since and it
    // holds no full copy, or when it cannot be read or nothing in it is whole.
    std::optional<std::string> text;
    bool baseChanged = false;  // why there is no text: the base file changed
    // False when a damaged or cut record ended it: the edits after it are lost.
    bool complete = true;
    // The document's file as the text last matched it: as the journal
    // recorded it for a full copy, as it is now for edits replayed on it.
    FileLook file;
};
RecoveredJournal recoverJournal(const std::string& journalPath);
