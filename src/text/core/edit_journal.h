#pragma once
// The recovery journal's bytes: enough to rebuild a text that was never
// saved, as the edits made to a known base text. A journal is a header
// naming the document and its base, then records appended as the text
// changes: an edit, or a full copy of the text that becomes the new base.
// Each record carries its own check, so a journal cut short by a crash reads
// up to its last whole record.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// The text an edit journal starts from: the file as it was loaded or saved
// (its size and modification time in nanoseconds, and a checksum of the
// text), or the empty text when `fromFile` is not set.
struct JournalBase {
    std::string document;  // the file the text belongs to, UTF-8
    bool fromFile = false;
    std::uint64_t fileSize = 0;
    std::int64_t fileTime = 0;
    std::uint64_t checksum = 0;  // of the base text, as textChecksum gives it
    std::uint64_t textSize = 0;
    // The document's file when the text was last loaded or saved, even when
    // the journal holds a full copy: 0 not recorded (an older journal), 1 a
    // file (device, inode, fileSize, fileTime), 2 no file.
    std::uint64_t fileState = 0;
    std::uint64_t fileDevice = 0;
    std::uint64_t fileInode = 0;
    bool operator==(const JournalBase&) const = default;
};

// A checksum of a text, cheap enough for hundreds of megabytes.
std::uint64_t textChecksum(std::string_view bytes);

// The records, each to be appended in this order.
std::string journalHeader(const JournalBase& base);
std::string journalFullCopy(std::string_view text);
std::string journalEdit(std::size_t position, std::size_t removed, std::string_view inserted);

struct JournalEdit {
    std::uint64_t position = 0;
    std::uint64_t removed = 0;
    std::string inserted;
};

// What a journal holds: its base, the last full copy if any, and the edits
// made after it.
struct JournalContent {
    JournalBase base;
    std::optional<std::string> fullCopy;
    std::vector<JournalEdit> edits;
    std::size_t records = 0;  // whole records after the header
    bool complete = true;     // false when a damaged or cut record ended it
};

// Nothing when the bytes do not start with a whole header.
std::optional<JournalContent> readJournal(std::string_view bytes);

// The text the journal recorded, from the base text (ignored after a full
// copy); nothing when an edit does not fit the text it applies to.
std::optional<std::string> replayJournal(const JournalContent& content, std::string_view baseText);

}  // namespace text
