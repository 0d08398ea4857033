#include "app/core/recovery_journal.h"

#include <algorithm>
#include <random>

#include "platform/core/byte_file.h"
#include "platform/core/file_error.h"
#include "platform/core/file_system.h"
#include "platform/core/system_reason.h"
#include "text/core/file_form.h"

namespace {

constexpr std::string_view kSuffix = ".journal";

[[noreturn]] void fail(const std::string& path, int error) {
    throw FileError("Impossible d'écrire le journal de récupération « " + path +
                    " » : " + systemReason(error));
}

std::string uniqueName(const std::string& folder, const char* suffix) {
    static std::mt19937 generator{std::random_device{}()};
    return folder + "/" + std::to_string(processId()) + "-" +
           std::to_string(generator() % 1000000000u) + suffix;
}

constexpr std::uint64_t kNotRecorded = 0;
constexpr std::uint64_t kRecordedFile = 1;
constexpr std::uint64_t kRecordedMissing = 2;

// A base for the text, the file at document as `file` found it: replayed
// on that file when it is one and a text is given, else on the empty text.
text::JournalBase baseOf(const std::string& document, const FileLook& file,
                         std::optional<std::string_view> text) {
    const bool isFile = file.kind == FileLook::Kind::File;
    text::JournalBase base{document,
                           isFile && text.has_value(),
                           isFile ? file.identity.size : 0,
                           isFile ? file.identity.modified : 0,
                           text::textChecksum({}),
                           0};
    if (base.fromFile) {
        base.checksum = text::textChecksum(*text);
        base.textSize = text->size();
    }
    base.fileState = isFile                                 ? kRecordedFile
                     : file.kind == FileLook::Kind::Missing ? kRecordedMissing
                                                            : kNotRecorded;
    base.fileDevice = file.identity.device;
    base.fileInode = file.identity.inode;
    return base;
}

FileLook lookOf(const text::JournalBase& base) {
    switch (base.fileState) {
        case kRecordedFile:
            return {FileLook::Kind::File,
                    {base.fileDevice, base.fileInode, base.fileSize, base.fileTime}};
        case kRecordedMissing:
            return {FileLook::Kind::Missing, {}};
        default:
            return {};
    }
}

bool endsWith(const std::string& name, std::string_view suffix) {
    return name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

RecoveryJournal::RecoveryJournal(std::string folder, std::function<std::string_view()> text)
    : folder_(std::move(folder)), text_(std::move(text)) {
    makePrivateFolder(folder_);
    base_.checksum = text::textChecksum({});
}

RecoveryJournal::~RecoveryJournal() {
    discard();
}

void RecoveryJournal::closeFile() {
    file_.close();
    if (!path_.empty()) {
        removeFile(path_);
        path_.clear();
    }
    written_ = 0;
}

void RecoveryJournal::keepWholeText(const FileLook& file) {
    discard();
    base_ = baseOf(document_, file, {});
    fullCopy_ = true;
    markPending();
}

void RecoveryJournal::discard() {
    closeFile();
    edits_.clear();
    pending_ = false;
    fullCopy_ = false;
}

void RecoveryJournal::rebase(std::string_view text, const std::string& file) {
    discard();
    base_ = baseOf(file, lookAtFile(file), text);
    fullCopy_ = !base_.fromFile;
}

void RecoveryJournal::loaded(std::string_view bytes) {
    discard();
    size_ = bytes.size();
    deciphered_ = false;
    base_ = {document_, false, 0, 0, text::textChecksum({}), 0};
    // Only the empty text needs no copy to be rebuilt; the owner rebases a
    // text loaded from a file.
    fullCopy_ = !bytes.empty();
}

void RecoveryJournal::replaced(std::size_t position, std::size_t removed,
                               std::string_view inserted) {
    size_ = size_ - removed + inserted.size();
    if (deciphered_) {
        return;
    }
    if (!fullCopy_) {
        edits_ += text::journalEdit(position, removed, inserted);
        // Edits that outweigh the text are better replaced by a copy of it.
        if (written_ + edits_.size() > 2 * size_ + (std::size_t{1} << 20)) {
            fullCopy_ = true;
            edits_.clear();
        }
    }
    markPending();
}

void RecoveryJournal::decipheredChanged(bool deciphered) {
    discard();
    deciphered_ = deciphered;
    // An enciphered text has no base the journal knows.
    fullCopy_ = !deciphered;
}

void RecoveryJournal::markPending() {
    if (!pending_) {
        pending_ = true;
        if (onPending_) {
            onPending_();
        }
    }
}

void RecoveryJournal::flush() {
    if (!pending_ || deciphered_) {
        return;
    }
    pending_ = false;
    text::JournalBase header = base_;
    if (!header.fromFile) {
        header.document = document_;
    }
    if (fullCopy_) {
        // The file is still named as it was, to tell at recovery whether
        // another program changed it since.
        header = baseOf(document_, base_.document == document_ ? lookOf(base_) : FileLook{}, {});
        writeFresh(text::journalHeader(header) + text::journalFullCopy(text_()));
        fullCopy_ = false;
    } else if (!file_.isOpen()) {
        writeFresh(text::journalHeader(header) + edits_);
    } else {
        appendOrStartAfresh();
    }
    edits_.clear();
}

// A new journal, complete and synced before it takes the old one's place,
// so that a crash leaves one or the other whole.
void RecoveryJournal::writeFresh(const std::string& bytes) {
    const std::string fresh = uniqueName(folder_, ".new");
    LockedAppendFile file;
    if (const int error = file.create(fresh); error != 0) {
        fail(fresh, error);
    }
    try {
        if (const int error = file.append(bytes); error != 0) {
            fail(fresh, error);
        }
        const std::string target = path_.empty() ? uniqueName(folder_, ".journal") : path_;
        if (const int error = renameFile(fresh, target); error != 0) {
            fail(target, error);
        }
        file_ = std::move(file);
        path_ = target;
        written_ = bytes.size();
    } catch (...) {
        file.close();
        removeFile(fresh);
        throw;
    }
}

// A write cut short (a full disk) may leave a torn record, after which no
// record could be read: the next write replaces the journal by a whole one.
void RecoveryJournal::appendOrStartAfresh() {
    try {
        append(edits_);
    } catch (const FileError&) {
        fullCopy_ = true;
        edits_.clear();
        throw;
    }
}

void RecoveryJournal::append(const std::string& bytes) {
    if (const int error = file_.append(bytes); error != 0) {
        fail(path_, error);
    }
    written_ += bytes.size();
}

std::vector<OrphanJournal> findOrphanJournals(const std::string& folder) {
    std::vector<OrphanJournal> found;
    for (const FolderEntry& entry : listFolder(folder)) {
        const std::string path = folder + "/" + entry.name;
        if (!endsWith(entry.name, kSuffix) || !entry.status.regular || isLockHeld(path)) {
            continue;
        }
        try {
            const auto content = text::readJournal(readFileBytes(path, text::kLargestText * 3));
            if (content) {
                found.push_back({path, content->base.document, entry.status.modifiedSeconds,
                                 content->records == 0});
            }
        } catch (const FileError&) {
        }
    }
    std::sort(found.begin(), found.end(), [](const OrphanJournal& a, const OrphanJournal& b) {
        return a.lastWrite > b.lastWrite;
    });
    return found;
}

RecoveredJournal recoverJournal(const std::string& journalPath) {
    RecoveredJournal recovered;
    try {
        const auto content = text::readJournal(readFileBytes(journalPath, text::kLargestText * 3));
        // A journal with nothing whole after its header would give the
        // empty text, which it never recorded.
        if (!content || content->records == 0) {
            return recovered;
        }
        recovered.complete = content->complete;
        recovered.file = lookOf(content->base);
        std::string base;
        // A base that changed since, or went, would mix two texts: nothing rather.
        recovered.baseChanged = !content->fullCopy;
        if (!content->fullCopy && content->base.fromFile) {
            recovered.file = lookAtFile(content->base.document);
            // The text was the file read in its own form.
            base = text::decodeFile(readFileBytes(content->base.document, text::kLargestText)).text;
        }
        if (!content->fullCopy && text::textChecksum(base) != content->base.checksum) {
            return recovered;
        }
        recovered.baseChanged = false;
        recovered.text = text::replayJournal(*content, base);
    } catch (const FileError&) {
    }
    return recovered;
}
