// The recovery journal rebuilds the text it recorded: random edits, undos,
// redos and full copies on a document, written as the journal writes them,
// replay to the document's text; a journal cut anywhere replays to the text
// as it was after one of its whole records.
#include "text/core/edit_journal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "text/core/text_document.h"

namespace {

// Writes the journal as the program does: the header at the load, each edit
// after it, a full copy now and then.
class Recorder : public text::EditObserver {
  public:
    void loaded(std::string_view bytes) override {
        base = std::string(bytes);
        journal = text::journalHeader(
            {"/home/a/notes.txt", true, 1, 2, text::textChecksum(bytes), bytes.size()});
    }
    void replaced(std::size_t position, std::size_t removed, std::string_view inserted) override {
        journal += text::journalEdit(position, removed, inserted);
    }
    void decipheredChanged(bool) override {}

    std::string base;
    std::string journal;
};

std::string randomBytes(std::mt19937& random) {
    static const std::string pieces[] = {"a", "\xE9", std::string(1, '\0'), "\r\n", "\n", "xyz"};
    std::string bytes;
    for (std::size_t n = random() % 6; n > 0; --n) {
        bytes += pieces[random() % std::size(pieces)];
    }
    return bytes;
}

void randomStep(text::TextDocument& document, Recorder& recorder, std::mt19937& random) {
    const std::size_t choice = random() % 20;
    if (choice < 3) {
        document.undo();
    } else if (choice < 5) {
        document.redo();
    } else if (choice == 5) {
        recorder.journal += text::journalFullCopy(document.text());
    } else {
        const std::size_t position = random() % (document.size() + 1);
        const std::size_t removed = random() % 4 == 0 ? random() % 8 : 0;
        document.replace(position, removed, randomBytes(random));
    }
}

TEST(EditJournal, ReplayOfRandomEditsGivesTheRecordedText) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        text::TextDocument document;
        Recorder recorder;
        document.setObserver(&recorder);
        document.load(seed % 2 ? "premi\xE8re ligne\r\ndeux\n" : "");
        for (int step = 0; step < 300; ++step) {
            randomStep(document, recorder, random);
        }
        const auto content = text::readJournal(recorder.journal);
        ASSERT_TRUE(content);
        EXPECT_EQ(content->base.document, "/home/a/notes.txt");
        EXPECT_EQ(content->base.checksum, text::textChecksum(recorder.base));
        EXPECT_EQ(text::replayJournal(*content, recorder.base), document.text());
    }
}

// Every prefix of a journal reads as the text after some whole record: the
// one the prefix ends with, or an earlier one; never a mixture.
TEST(EditJournal, AJournalCutShortReplaysToAnEarlierText) {
    std::mt19937 random(7);
    text::TextDocument document;
    Recorder recorder;
    document.setObserver(&recorder);
    document.load("base\r\n");
    std::vector<std::string> texts = {document.text()};
    std::vector<std::size_t> ends = {recorder.journal.size()};
    for (int step = 0; step < 40; ++step) {
        randomStep(document, recorder, random);
        texts.push_back(document.text());
        ends.push_back(recorder.journal.size());
    }
    for (std::size_t cut = 0; cut <= recorder.journal.size(); ++cut) {
        const auto content = text::readJournal(std::string_view(recorder.journal).substr(0, cut));
        if (cut < ends[0]) {
            EXPECT_FALSE(content) << cut;
            continue;
        }
        ASSERT_TRUE(content) << cut;
        std::size_t whole = 0;
        while (whole + 1 < ends.size() && ends[whole + 1] <= cut) {
            ++whole;
        }
        EXPECT_EQ(text::replayJournal(*content, recorder.base), texts[whole]) << cut;
        EXPECT_EQ(content->complete, cut == ends[whole]) << "a cut record is told, " << cut;
    }
}

// A header written before the file's identity was kept reads with none.
TEST(EditJournal, TheHeaderKeepsTheFilesIdentityAndOlderOnesReadWithout) {
    const text::JournalBase base{"/h/notes.txt", false, 16, 1700000000123456789, 7, 0, 1,
                                 2049,           393222};
    auto content = text::readJournal(text::journalHeader(base) + text::journalFullCopy("x"));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->base, base);

    // The older header by hand: tag, payload size, payload, FNV-1a check.
    const auto number = [](std::uint64_t value) {
        std::string bytes;
        for (int shift = 0; shift < 64; shift += 8) {
            bytes += static_cast<char>((value >> shift) & 0xFF);
        }
        return bytes;
    };
    const std::string payload = number(1) + "a" + number(1) + number(16) + number(5) +
                                number(text::textChecksum("abc")) + number(3);
    std::uint32_t check = 2166136261u;
    for (const char byte : "H" + payload) {
        check = (check ^ static_cast<unsigned char>(byte)) * 16777619u;
    }
    std::string older = "Scrivane journal 1\nH" + number(payload.size()) + payload;
    older += number(check).substr(0, 4);
    content = text::readJournal(older + text::journalEdit(0, 0, "x"));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->base,
              (text::JournalBase{"a", true, 16, 5, text::textChecksum("abc"), 3, 0, 0, 0}));
    EXPECT_EQ(text::replayJournal(*content, "abc"), "xabc");
}

// Nothing whole after the header: a damaged or cut only record is told
// apart from a journal that recorded the empty text.
TEST(EditJournal, AJournalWhoseOnlyRecordIsDamagedHasNothingWhole) {
    const std::string header = text::journalHeader({"a", false, 0, 0, text::textChecksum(""), 0});
    std::string journal = header + text::journalFullCopy("seize octets ici");
    journal[journal.size() - 6] ^= 0x01;
    for (const std::string& broken : {journal, journal.substr(0, journal.size() - 8)}) {
        const auto content = text::readJournal(broken);
        ASSERT_TRUE(content);
        EXPECT_EQ(content->records, 0u);
        EXPECT_FALSE(content->complete);
    }
    const auto whole = text::readJournal(header + text::journalFullCopy(""));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->records, 1u);
    EXPECT_TRUE(whole->complete);
}

TEST(EditJournal, DamageAndEditsThatDoNotFitAreRefused) {
    std::string journal = text::journalHeader({"a", false, 0, 0, text::textChecksum(""), 0}) +
                          text::journalEdit(0, 0, "abc") + text::journalEdit(1, 1, "X");
    auto content = text::readJournal(journal);
    ASSERT_TRUE(content);
    EXPECT_EQ(text::replayJournal(*content, ""), "aXc");
    journal[journal.size() - 5] ^= 0x55;  // the last record's inserted byte
    content = text::readJournal(journal);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->edits.size(), 1u) << "the damaged record and what follows are dropped";
    EXPECT_FALSE(text::readJournal("Scrivane journal 2\n"));
    content = text::readJournal(text::journalHeader({}) + text::journalEdit(5, 0, "x"));
    ASSERT_TRUE(content);
    EXPECT_FALSE(text::replayJournal(*content, "abc")) << "past the end of the base";
}

}  // namespace

// The base's checksum tells a file changed since: any one byte changed,
// whether in the whole words or in the tail, a byte added, or two bytes
// swapped.
TEST(EditJournal, ChecksumChangesWithAnyByteOfTheBase) {
    std::string base(77, 'a');
    for (std::size_t i = 0; i < base.size(); ++i) {
        base[i] = static_cast<char>('a' + i % 26);
    }
    const std::uint64_t original = text::textChecksum(base);
    for (std::size_t i = 0; i < base.size(); ++i) {
        std::string changed = base;
        changed[i] = static_cast<char>(changed[i] ^ 1);
        EXPECT_NE(text::textChecksum(changed), original) << "byte " << i;
        if (i + 1 < base.size()) {
            changed = base;
            std::swap(changed[i], changed[i + 1]);
            EXPECT_NE(text::textChecksum(changed), original) << "swap at " << i;
        }
    }
    EXPECT_NE(text::textChecksum(base + '\0'), original);
    EXPECT_NE(text::textChecksum(base.substr(1)), original);
    EXPECT_EQ(text::textChecksum(std::string(base)), original);
}
