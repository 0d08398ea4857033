// A recovery journal left in the state folder by anyone: read, replayed and
// offered as the next start does it. The first byte chooses the input's
// form: the journal's bytes as they are, or records built from the input
// with their checks right (and then perhaps cut short), so that the
// fuzzer reaches past the checks into what the records say.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/recovery_journal.h"
#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "fuzz_input.h"
#include "text/core/edit_journal.h"
#include "text/core/file_form.h"

namespace {

// The journal's record check, so that a record of any tag and payload can
// be made whole.
std::string wholeRecord(char tag, std::string_view payload) {
    std::uint32_t check = 2166136261u;
    check = (check ^ static_cast<unsigned char>(tag)) * 16777619u;
    for (const char byte : payload) {
        check = (check ^ static_cast<unsigned char>(byte)) * 16777619u;
    }
    std::string out(1, tag);
    for (int shift = 0; shift < 64; shift += 8) {
        out += static_cast<char>((std::uint64_t{payload.size()} >> shift) & 0xFF);
    }
    out.append(payload);
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>((check >> shift) & 0xFF);
    }
    return out;
}

// A header naming the base file, then one record per piece of the input.
std::string builtJournal(FuzzInput& input, const std::string& baseFile, std::string_view base) {
    const unsigned char flags = input.byte();
    text::JournalBase header{baseFile, (flags & 1) != 0,         base.size(),
                             0,        text::textChecksum(base), base.size()};
    header.fileState = flags % 3;
    if (flags & 2) {
        header.checksum ^= 1;  // the base file changed since
    }
    std::string journal = text::journalHeader(header);
    while (!input.empty()) {
        const unsigned char kind = input.byte();
        if (kind % 3 == 0) {
            journal += text::journalFullCopy(input.piece());
        } else if (kind % 3 == 1) {
            const unsigned position = input.number16();
            const unsigned removed = input.byte();
            journal += text::journalEdit(position, removed, input.piece());
        } else {
            journal += wholeRecord(static_cast<char>(input.byte()), input.piece());
        }
    }
    if (flags & 4) {
        journal.resize(journal.size() - (flags >> 3) % journal.size());
    }
    return journal;
}

// What the journal reads as, written again record by record.
std::string rewritten(const text::JournalContent& content) {
    std::string bytes = text::journalHeader(content.base);
    if (content.fullCopy) {
        bytes += text::journalFullCopy(*content.fullCopy);
    }
    for (const text::JournalEdit& edit : content.edits) {
        bytes += text::journalEdit(edit.position, edit.removed, edit.inserted);
    }
    return bytes;
}

bool sameContent(const text::JournalContent& a, const text::JournalContent& b) {
    if (!(a.base == b.base) || a.fullCopy != b.fullCopy || a.edits.size() != b.edits.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.edits.size(); ++i) {
        if (a.edits[i].position != b.edits[i].position ||
            a.edits[i].removed != b.edits[i].removed ||
            a.edits[i].inserted != b.edits[i].inserted) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzFolder folder;
    FuzzInput input(data, size);
    const bool built = input.byte() % 2 == 1;
    const std::string baseFile = folder.file("notes.txt");
    const std::string_view baseBytes = built ? input.piece() : std::string_view();
    FuzzFolder::write(baseFile, baseBytes);
    // The text the base file gives, read in its own form.
    const std::string base = text::decodeFile(std::string(baseBytes)).text;
    const std::string journal =
        built ? builtJournal(input, baseFile, base) : std::string(input.rest());

    const auto content = text::readJournal(journal);
    if (content) {
        const auto again = text::readJournal(rewritten(*content));
        require(again && sameContent(*again, *content), "a journal read and rewritten reads alike");
        (void)text::replayJournal(*content, base);
    }

    const std::string journalFile = folder.file("1-1.journal");
    FuzzFolder::write(journalFile, journal);
    const auto orphans = findOrphanJournals(folder.path());
    require(orphans.size() == (content ? 1u : 0u), "a journal is offered when it can be read");
    const RecoveredJournal recovered = recoverJournal(journalFile);
    require(!recovered.text || (content && content->records > 0),
            "only a journal with a whole record gives a text");
    if (built && content && content->records > 0) {
        // A journal that did not start from a file starts from no text.
        const std::string_view used = content->base.fromFile ? std::string_view(base) : "";
        const bool sameBase = content->base.checksum == text::textChecksum(used);
        require(
            recovered.text == (content->fullCopy || sameBase ? text::replayJournal(*content, used)
                                                             : std::nullopt),
            "the recovered text is the journal's replay over its unchanged base");
        require(recovered.baseChanged == (!content->fullCopy && !sameBase),
                "a changed base is told as such");
    }
    return 0;
}
