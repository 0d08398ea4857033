#include "app/core/recovery_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "platform/core/byte_file.h"
#include "platform/core/file_error.h"
#include "platform/core/system_reason.h"
#include "text/core/file_form.h"

namespace {

constexpr std::string_view kSuffix = ".journal";

[[noreturn]] void fail(const std::string& path, int error) {
    throw FileError("Impossible d'écrire le journal de récupération « " + path +
                    " » : " + systemReason(error));
}

void writeAll(int fd, std::string_view bytes, const std::string& path) {
    if (const int error = writeFully(fd, bytes); error != 0) {
        fail(path, error);
    }
}

std::string uniqueName(const std::string& folder, const char* suffix) {
    static std::mt19937 generator{std::random_device{}()};
    return folder + "/" + std::to_string(::getpid()) + "-" +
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

// Whether a running program holds the journal's lock.
bool isHeld(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return true;
    }
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

}  // namespace

RecoveryJournal::RecoveryJournal(std::string folder, std::function<std::string_view()> text)
    : folder_(std::move(folder)), text_(std::move(text)) {
    ::mkdir(folder_.c_str(), 0700);
    base_.checksum = text::textChecksum({});
}

RecoveryJournal::~RecoveryJournal() {
    discard();
}

void RecoveryJournal::closeFile() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!path_.empty()) {
        ::unlink(path_.c_str());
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
    } else if (fd_ < 0) {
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
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        fail(fresh, errno);
    }
    try {
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            fail(fresh, errno);
        }
        writeAll(fd, bytes, fresh);
        if (::fdatasync(fd) != 0) {
            fail(fresh, errno);
        }
        const std::string target = path_.empty() ? uniqueName(folder_, ".journal") : path_;
        if (::rename(fresh.c_str(), target.c_str()) != 0) {
            fail(target, errno);
        }
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
        path_ = target;
        written_ = bytes.size();
    } catch (...) {
        ::close(fd);
        ::unlink(fresh.c_str());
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
    writeAll(fd_, bytes, path_);
    if (::fdatasync(fd_) != 0) {
        fail(path_, errno);
    }
    written_ += bytes.size();
}

std::vector<OrphanJournal> findOrphanJournals(const std::string& folder) {
    std::vector<OrphanJournal> found;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return found;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string path = folder + "/" + entry->d_name;
        struct stat info {};
        if (!endsWith(entry->d_name, kSuffix) || ::stat(path.c_str(), &info) != 0 ||
            !S_ISREG(info.st_mode) || isHeld(path)) {
            continue;
        }
        try {
            const auto content = text::readJournal(readFileBytes(path, text::kLargestText * 3));
            if (content) {
                found.push_back(
                    {path, content->base.document, info.st_mtim.tv_sec, content->records == 0});
            }
        } catch (const FileError&) {
        }
    }
    ::closedir(listing);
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
