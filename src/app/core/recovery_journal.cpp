#include "app/core/recovery_journal.h"

#include <algorithm>
#include <random>

#include "platform/core/byte_file.h"
#include "platform/core/file_error.h"
#include "platform/core/file_system.h"
#include "platform/core/system_reason.h"
#include "text/core/line_breaks.h"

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

std::int64_t nanoseconds(const FileStatus& status) {
    return status.modifiedSeconds * 1000000000 + status.modifiedNanoseconds;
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

void RecoveryJournal::keepWholeText() {
    discard();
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
    const std::optional<FileStatus> status = fileStatus(file);
    const bool known = status.has_value();
    const FileStatus found = status.value_or(FileStatus{});
    base_ = {file, known, found.size, nanoseconds(found), text::textChecksum(text), text.size()};
    fullCopy_ = !known;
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
        header = {document_, false, 0, 0, text::textChecksum({}), 0};
        writeFresh(text::journalHeader(header) + text::journalFullCopy(text_()));
        fullCopy_ = false;
    } else if (!file_.isOpen()) {
        writeFresh(text::journalHeader(header) + edits_);
    } else {
        append(edits_);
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
                found.push_back({path, content->base.document, entry.status.modifiedSeconds});
            }
        } catch (const FileError&) {
        }
    }
    std::sort(found.begin(), found.end(), [](const OrphanJournal& a, const OrphanJournal& b) {
        return a.lastWrite > b.lastWrite;
    });
    return found;
}

std::optional<std::string> recoverJournal(const std::string& journalPath) {
    try {
        const auto content = text::readJournal(readFileBytes(journalPath, text::kLargestText * 3));
        if (!content) {
            return std::nullopt;
        }
        std::string base;
        if (!content->fullCopy && content->base.fromFile) {
            base = readFileBytes(content->base.document, text::kLargestText);
            if (!text::hasOnlyCrlfBreaks(base)) {
                base = text::withCrlfBreaks(base);
            }
        }
        // A base that changed since would mix two texts: nothing rather.
        if (!content->fullCopy && text::textChecksum(base) != content->base.checksum) {
            return std::nullopt;
        }
        return text::replayJournal(*content, base);
    } catch (const FileError&) {
        return std::nullopt;
    }
}
