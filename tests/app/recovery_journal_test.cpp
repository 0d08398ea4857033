// The recovery journal as a crashed run leaves it: a child process edits and
// ends without closing; the journal it left rebuilds its text, or nothing
// when that would mix two texts, and never holds a deciphered text.
#include "app/core/recovery_journal.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "cipher/core/decipher_key.h"
#include "platform/core/file_error.h"
#include "text/core/file_form.h"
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
        document.load(text::decodeFile(contentOf(file_)).text);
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
    EXPECT_EQ(recoverJournal(orphans[0].path).text, "Bonjour ligne\r\nune\r\n");
    struct stat info {};
    ::stat(orphans[0].path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ::stat(state_.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    put(file_, "ligne\nune\nchang\xE9\n");
    EXPECT_EQ(recoverJournal(orphans[0].path).text, std::nullopt) << "the base changed since";
}

// The text is the file read in its own form, and so is the base the
// journal's edits are replayed on.
TEST_F(JournalTest, AUtf8FileIsRecoveredFromItsOwnForm) {
    put(file_, "Cet été\nà la mer\n");
    crashAfter([&](text::TextDocument& document, RecoveryJournal& journal) {
        loadFile(document, journal);
        document.replace(0, 0, "\xC0 lire : ");
        journal.flush();
    });
    const auto orphans = findOrphanJournals(state_);
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(recoverJournal(orphans[0].path).text, "\xC0 lire : Cet \xE9t\xE9\r\n\xE0 la mer\r\n");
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
    EXPECT_EQ(recoverJournal(orphans[0].path).text, "yxd\xE9j\xE0 l\xE0");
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
    EXPECT_EQ(recoverJournal(orphans[0].path).text, "X;;Yz");
}

// A journal whose only record fails its check, or is cut inside, gives
// nothing back: never an empty text to be saved over its file.
TEST_F(JournalTest, AJournalWithNothingWholeGivesNothingBack) {
    put(file_, "seize octets ici");
    crashAfter([&](text::TextDocument& document, RecoveryJournal& journal) {
        document.load("tout le texte tap\xE9");
        document.replace(0, 0, "x");  // a full copy, the journal's only record
        journal.flush();
    });
    auto orphans = findOrphanJournals(state_);
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_FALSE(orphans[0].damaged);
    const std::string whole = contentOf(orphans[0].path);
    for (const bool cut : {false, true}) {
        std::string broken = whole;
        if (cut) {
            broken.resize(broken.size() - 10);
        } else {
            broken[broken.size() - 8] ^= 0x20;  // a byte of the full copy
        }
        put(orphans[0].path, broken);
        orphans = findOrphanJournals(state_);
        ASSERT_EQ(orphans.size(), 1u);
        EXPECT_TRUE(orphans[0].damaged) << cut;
        const RecoveredJournal recovered = recoverJournal(orphans[0].path);
        EXPECT_EQ(recovered.text, std::nullopt) << cut;
        EXPECT_FALSE(recovered.baseChanged) << cut;
    }
    EXPECT_EQ(contentOf(file_), "seize octets ici");
}

// Edits after the last whole record are lost, and the recovery says so.
TEST_F(JournalTest, AJournalCutShortRecoversWhatIsWholeAndSaysSo) {
    crashAfter([&](text::TextDocument& document, RecoveryJournal& journal) {
        document.load("");
        document.replace(0, 0, "garde");
        journal.flush();
        document.replace(5, 0, " perdu");
        journal.flush();
    });
    const auto orphans = findOrphanJournals(state_);
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_TRUE(recoverJournal(orphans[0].path).complete);
    const std::string whole = contentOf(orphans[0].path);
    put(orphans[0].path, whole.substr(0, whole.size() - 3));
    const RecoveredJournal recovered = recoverJournal(orphans[0].path);
    EXPECT_EQ(recovered.text, "garde");
    EXPECT_FALSE(recovered.complete);
}

// A write cut short by a full disk (here the file size limit) leaves a torn
// record; the next write starts the journal afresh, whole, so that nothing
// after the tear is lost.
TEST_F(JournalTest, AfterAWriteCutShortTheJournalStartsAfreshWhole) {
    const std::string paste(20000, 'p');
    crashAfter([&](text::TextDocument& document, RecoveryJournal& journal) {
        document.load("");
        document.replace(0, 0, "\xE9t\xE9 ");
        journal.flush();
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        limited.rlim_cur = fs::file_size(journal.path()) + 100;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        document.replace(document.size(), 0, paste);
        bool failed = false;
        try {
            journal.flush();
        } catch (const FileError&) {
            failed = true;
        }
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        if (!failed || fs::file_size(journal.path()) != limited.rlim_cur) {
            ::_exit(1);  // the write was to be cut short, a record torn
        }
        document.replace(document.size(), 0, " fin");
        journal.flush();
    });
    const auto orphans = findOrphanJournals(state_);
    ASSERT_EQ(orphans.size(), 1u);
    const RecoveredJournal recovered = recoverJournal(orphans[0].path);
    EXPECT_EQ(recovered.text, std::string("\xE9t\xE9 ") + paste + " fin");
    EXPECT_TRUE(recovered.complete);
}

// A full copy still names the file as it was when the text was last its
// own, so that a recovery can tell another program changed it since; edits
// replayed on the file match it as it is.
TEST_F(JournalTest, TheRecoveredFileIsAsTheTextLastMatchedIt) {
    put(file_, "base");
    const FileLook loaded = lookAtFile(file_);
    crashAfter([&](text::TextDocument& document, RecoveryJournal& journal) {
        loadFile(document, journal);
        document.setDeciphered(aKey());  // a cipher round trip starts a full copy
        document.setDeciphered(nullptr);
        document.replace(0, 0, "copie ");
        journal.flush();
    });
    put(file_, "version de l'autre");
    auto orphans = findOrphanJournals(state_);
    ASSERT_EQ(orphans.size(), 1u);
    RecoveredJournal recovered = recoverJournal(orphans[0].path);
    EXPECT_EQ(recovered.text, "copie base");
    EXPECT_EQ(recovered.file, loaded);
    EXPECT_NE(recovered.file, lookAtFile(file_));
    fs::remove(orphans[0].path);

    crashAfter([&](text::TextDocument& document, RecoveryJournal& journal) {
        loadFile(document, journal);
        document.replace(0, 0, "+");
        journal.flush();
    });
    orphans = findOrphanJournals(state_);
    ASSERT_EQ(orphans.size(), 1u);
    recovered = recoverJournal(orphans[0].path);
    EXPECT_EQ(recovered.text, "+version de l'autre");
    EXPECT_EQ(recovered.file, lookAtFile(file_));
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
