// The recovery journal as a crashed run leaves it: a child process edits and
// ends without closing; the journal it left rebuilds its text, or nothing
// when that would mix two texts, and never holds a deciphered text.
#include "app/core/recovery_journal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "cipher/core/decipher_key.h"
#include "text/core/text_document.h"

namespace fs = std::filesystem;

namespace {

text::DecipheredMark aKey() {
    return std::make_shared<const cipher::DecipherKey>("pw", 3);
}

class JournalTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "scrivane-journal-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        state_ = (dir_ / "state").string();
        file_ = (dir_ / "notes.txt").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    static void put(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string contentOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Runs the session in a child that then ends at once, as a crash does.
    void crashAfter(const std::function<void(text::TextDocument&, RecoveryJournal&)>& session) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            text::TextDocument document;
            RecoveryJournal journal(state_, [&] { return document.contiguous(); });
            journal.setDocument(file_);
            document.setObserver(&journal);
            session(document, journal);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // Loads the file as the window does, then rebases the journal on it.
    void loadFile(text::TextDocument& document, RecoveryJournal& journal) {
        document.load(contentOf(file_));
        journal.rebase(document.contiguous(), file_);
    }

    fs::path dir_;
    std::string state_;
    std::string file_;
};

TEST_F(JournalTest, EditsFlushedBeforeACrashAreRecoveredOthersNot) {
    put(file_, "ligne\nune\n");
    crashAfter([&](text::TextDocument& document, RecoveryJournal& journal) {
        loadFile(document, journal);
        document.replace(0, 0, "Bonjour ");
        document.replace(document.size(), 0, "fin\n");
        document.undo();
        journal.flush();
        document.replace(0, 0, "perdu");
    });
    const auto orphans = findOrphanJournals(state_);
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].document, file_);
    EXPECT_EQ(recoverJournal(orphans[0].path), "Bonjour ligne\r\nune\r\n");
    struct stat info {};
    ::stat(orphans[0].path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ::stat(state_.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    put(file_, "ligne\nune\nchang\xE9\n");
    EXPECT_EQ(recoverJournal(orphans[0].path), std::nullopt) << "the base changed since";
}

// A text not loaded from a file, and the text after an encryption, have no
// base: the journal holds a full copy.
TEST_F(JournalTest, WithoutABaseFileTheJournalHoldsAFullCopy) {
    crashAfter([&](text::TextDocument& document, RecoveryJournal& journal) {
        document.load("d\xE9j\xE0 l\xE0");
        document.replace(0, 0, "x");
        journal.flush();
        document.replace(0, 0, "y");
        journal.flush();
    });
    const auto orphans = findOrphanJournals(state_);
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(recoverJournal(orphans[0].path), "yxd\xE9j\xE0 l\xE0");
}

TEST_F(JournalTest, ADecipheredTextNeverReachesTheJournal) {
    put(file_, "chiffr\xE9");
    const std::string secret =
        "le secret d\xE9"
        "chiffr\xE9";
    crashAfter([&](text::TextDocument& document, RecoveryJournal& journal) {
        loadFile(document, journal);
        document.replace(0, 0, "a");
        journal.flush();
        EXPECT_FALSE(journal.path().empty());
        document.setDeciphered(aKey());
        document.replace(0, document.size(), secret);
        document.replace(0, 0, "tap\xE9 ");
        journal.flush();
        EXPECT_TRUE(journal.path().empty()) << "what it held is removed";
        if (::testing::Test::HasFailure()) {
            ::_exit(1);
        }
    });
    EXPECT_TRUE(findOrphanJournals(state_).empty());
    for (const auto& entry : fs::directory_iterator(state_)) {
        EXPECT_EQ(contentOf(entry.path().string()).find("secret"), std::string::npos);
    }
}

TEST_F(JournalTest, EncryptionStartsAFullCopyOfTheEncipheredText) {
    crashAfter([&](text::TextDocument& document, RecoveryJournal& journal) {
        document.load("");
        document.setDeciphered(aKey());
        document.replace(0, 0, "secret");
        document.setDeciphered(nullptr);
        document.replace(0, document.size(), "X;;Yz");
        journal.flush();
    });
    const auto orphans = findOrphanJournals(state_);
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(recoverJournal(orphans[0].path), "X;;Yz");
}

// Decipher, encipher again, then undo: the deciphered text is back on
// screen, and the journal must let go of it as at the decryption; a redo
// to the enciphered text is kept again, as a full copy.
TEST_F(JournalTest, UndoBackToADecipheredTextEmptiesTheJournal) {
    put(file_, "X;;Yz");
    crashAfter([&](text::TextDocument& document, RecoveryJournal& journal) {
        loadFile(document, journal);
        document.setDeciphered(aKey());
        document.replace(0, document.size(), "le secret");
        document.setDeciphered(nullptr);
        document.replace(0, document.size(), "Q;;Rz");
        journal.flush();
        EXPECT_FALSE(journal.path().empty());
        document.undo();
        journal.flush();
        EXPECT_TRUE(journal.path().empty());
        document.redo();
        journal.flush();
        document.undo();
        document.replace(0, 0, "tap\xE9 ");  // typed into the deciphered text
        journal.flush();
        if (::testing::Test::HasFailure()) {
            ::_exit(1);
        }
    });
    EXPECT_TRUE(findOrphanJournals(state_).empty());
    for (const auto& entry : fs::directory_iterator(state_)) {
        EXPECT_EQ(contentOf(entry.path().string()).find("secret"), std::string::npos);
    }
}

// A journal of a running program is not an orphan; a normal end removes it,
// and so does a save.
TEST_F(JournalTest, ARunningProgramsJournalIsHeldAndRemovedAtItsEnd) {
    put(file_, "base");
    {
        text::TextDocument document;
        RecoveryJournal journal(state_, [&] { return document.contiguous(); });
        journal.setDocument(file_);
        document.setObserver(&journal);
        loadFile(document, journal);
        document.replace(0, 0, "a");
        EXPECT_TRUE(journal.hasPending());
        journal.flush();
        EXPECT_TRUE(fs::exists(journal.path()));
        EXPECT_TRUE(findOrphanJournals(state_).empty());
        const std::string written = journal.path();
        journal.rebase(document.contiguous(), file_);
        EXPECT_FALSE(fs::exists(written));
        document.replace(0, 0, "b");
        journal.flush();
        document.setObserver(nullptr);
    }
    EXPECT_TRUE(fs::is_empty(state_));
}

}  // namespace
