/*
 * Writes and reads the recovery journal as framed records. Each number is eight bytes, least
 * significant first, and each byte string is its length followed by its bytes. Each record is a
 * tag byte, the payload size, the payload and a four-byte check over tag and payload.
 * journalHeader puts the magic text before the header record, and journalFullCopy and journalEdit
 * make the records appended after it. readJournal checks the magic and the header, then walks the
 * records with Reader until one is cut short or fails its check. replayJournal applies the
 * collected edits to the last full copy, or else to the caller's base text.
 */
#include "text/core/edit_journal.h"

#include <bit>
#include <cstring>

namespace text {

namespace {

constexpr std::string_view kMagic = "Scrivane journal 1\n";
constexpr char kHeader = 'H';
constexpr char kFull = 'F';
constexpr char kEdit = 'E';

// Little-endian, eight bytes whatever the value: 0x0102 becomes 02 01 followed by six zero bytes.
void putNumber(std::string& out, std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

void putBytes(std::string& out, std::string_view bytes) {
    putNumber(out, bytes.size());
    out.append(bytes);
}

// A 32-bit xor-then-multiply hash over the tag and then each payload byte, so a changed tag fails
// the check as a changed payload does.
std::uint32_t recordCheck(char tag, std::string_view payload) {
    std::uint32_t hash = 2166136261u;
    hash = (hash ^ static_cast<unsigned char>(tag)) * 16777619u;
    for (const char byte : payload) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    }
    return hash;
}

// tag, payload size, payload, check of tag and payload.
std::string record(char tag, std::string_view payload) {
    std::string out(1, tag);
    putNumber(out, payload.size());
    out.append(payload);
    const std::uint32_t check = recordCheck(tag, payload);
    // The check is stored in four bytes, least significant first, matching the read in nextRecord.
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>((check >> shift) & 0xFF);
    }
    return out;
}

// Reads from the front of bytes, failing softly at the end.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    // Rebuilds the value from byte 7 down to byte 0, so byte 0 ends least significant, the inverse
    // of putNumber; fewer than eight bytes left fails without consuming any.
    bool number(std::uint64_t& value) {
        if (bytes_.size() < 8) {
            return false;
        }
        value = 0;
        for (int index = 7; index >= 0; --index) {
            value = (value << 8) | static_cast<unsigned char>(bytes_[index]);
        }
        bytes_.remove_prefix(8);
        return true;
    }
    bool bytes(std::size_t count, std::string_view& out) {
        if (bytes_.size() < count) {
            return false;
        }
        out = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return true;
    }
    bool text(std::string& out) {
        std::uint64_t size = 0;
        std::string_view view;
        if (!number(size) || !bytes(size, view)) {
            return false;
        }
        out.assign(view);
        return true;
    }
    bool empty() const { return bytes_.empty(); }

  private:
    std::string_view bytes_;
};

// Fails when any part of the record is short, so a record cut by a crash is never returned; a
// whole record whose check does not match also fails.
bool nextRecord(Reader& reader, char& tag, std::string_view& payload) {
    std::string_view tagByte;
    std::string_view check;
    std::uint64_t size = 0;
    if (!reader.bytes(1, tagByte) || !reader.number(size) || !reader.bytes(size, payload) ||
        !reader.bytes(4, check)) {
        return false;
    }
    tag = tagByte[0];
    std::uint32_t stored = 0;
    for (int index = 3; index >= 0; --index) {
        stored = (stored << 8) | static_cast<unsigned char>(check[index]);
    }
    return stored == recordCheck(tag, payload);
}

bool readBase(std::string_view payload, JournalBase& base) {
    Reader reader(payload);
    std::uint64_t fromFile = 0;
    std::uint64_t time = 0;
    // The field order must match journalHeader's.
    const bool whole = reader.text(base.document) && reader.number(fromFile) &&
                       reader.number(base.fileSize) && reader.number(time) &&
                       reader.number(base.checksum) && reader.number(base.textSize);
    base.fromFile = fromFile != 0;
    base.fileTime = static_cast<std::int64_t>(time);
    // Written since: an older journal ends before them.
    if (whole && !(reader.number(base.fileState) && reader.number(base.fileDevice) &&
                   reader.number(base.fileInode))) {
        base.fileState = base.fileDevice = base.fileInode = 0;
    }
    return whole;
}

bool readEdit(std::string_view payload, JournalEdit& edit) {
    Reader reader(payload);
    // reader.empty() rejects an edit payload with bytes left over after the inserted text.
    return reader.number(edit.position) && reader.number(edit.removed) &&
           reader.text(edit.inserted) && reader.empty();
}

}  // namespace

// Four lanes over whole 64-bit words, each step a bijection of its lane
// (xor, rotate, odd multiply), so that the loop runs near memory speed at
// a load; it tells a base file changed since, not a forged one.
std::uint64_t textChecksum(std::string_view bytes) {
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
    std::uint64_t lanes[4] = {kOdd, kOdd + 1, kOdd + 2, kOdd + 3};
    const char* data = bytes.data();
    std::size_t index = 0;
    // Whole 32-byte blocks, one 8-byte word per lane; memcpy reads words at any alignment. A
    // 70-byte text takes two blocks (64 bytes), and the last 6 bytes go through the loop below.
    for (; index + sizeof lanes <= bytes.size(); index += sizeof lanes) {
        for (std::size_t lane = 0; lane < 4; ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + index + lane * sizeof word, sizeof word);
            lanes[lane] = std::rotl(lanes[lane] ^ word, 29) * kOdd;
        }
    }
    // Tail bytes fold into lane 0 one at a time.
    for (; index < bytes.size(); ++index) {
        lanes[0] = std::rotl(lanes[0] ^ static_cast<unsigned char>(data[index]), 29) * kOdd;
    }
    // Starting from the size separates texts whose lanes would otherwise end equal, such as ones
    // differing only in trailing zero bytes that a block never covered.
    std::uint64_t hash = bytes.size();
    for (const std::uint64_t lane : lanes) {
        hash = std::rotl(hash ^ lane, 29) * kOdd;
    }
    return hash ^ (hash >> 32);
}

std::string journalHeader(const JournalBase& base) {
    std::string payload;
    putBytes(payload, base.document);
    putNumber(payload, base.fromFile ? 1 : 0);
    putNumber(payload, base.fileSize);
    putNumber(payload, static_cast<std::uint64_t>(base.fileTime));
    putNumber(payload, base.checksum);
    putNumber(payload, base.textSize);
    putNumber(payload, base.fileState);
    putNumber(payload, base.fileDevice);
    putNumber(payload, base.fileInode);
    // Only the header carries the magic, so it must be the first thing written to the journal.
    return std::string(kMagic) + record(kHeader, payload);
}

std::string journalFullCopy(std::string_view text) {
    return record(kFull, text);
}

std::string journalEdit(std::size_t position, std::size_t removed, std::string_view inserted) {
    std::string payload;
    putNumber(payload, position);
    putNumber(payload, removed);
    putBytes(payload, inserted);
    return record(kEdit, payload);
}

std::optional<JournalContent> readJournal(std::string_view bytes) {
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        return std::nullopt;
    }
    Reader reader(bytes.substr(kMagic.size()));
    JournalContent content;
    char tag = 0;
    std::string_view payload;
    if (!nextRecord(reader, tag, payload) || tag != kHeader || !readBase(payload, content.base)) {
        return std::nullopt;
    }
    // A record cut short or damaged ends the journal: what follows it could
    // not be placed.
    while (!reader.empty()) {
        JournalEdit edit;
        if (!nextRecord(reader, tag, payload) ||
            (tag != kFull && (tag != kEdit || !readEdit(payload, edit)))) {
            content.complete = false;
            break;
        }
        ++content.records;
        if (tag == kFull) {
            // A full copy is the new base, so the edits before it no longer apply.
            content.fullCopy.emplace(payload);
            content.edits.clear();
        } else {
            content.edits.push_back(std::move(edit));
        }
    }
    return content;
}

std::optional<std::string> replayJournal(const JournalContent& content, std::string_view baseText) {
    std::string text(content.fullCopy ? std::string_view(*content.fullCopy) : baseText);
    for (const JournalEdit& edit : content.edits) {
        // Written as a subtraction so that position + removed cannot overflow: with a 10-byte
        // text, position 8 and removed 5, 5 > 2 rejects the edit.
        if (edit.position > text.size() || edit.removed > text.size() - edit.position) {
            return std::nullopt;
        }
        text.replace(edit.position, edit.removed, edit.inserted);
    }
    return text;
}

}  // namespace text
