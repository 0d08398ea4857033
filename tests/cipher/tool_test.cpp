/*
 * Checks the command-line tool from its parts to the built program. The first tests check on their
 * own how a password line becomes code page 1252 bytes, how a password file's first line is taken,
 * and how arguments are parsed or refused. The `Tool` fixture then runs `runCipherTool` on
 * in-memory streams, with a prompt callback that returns `typed`. Those tests compare standard
 * output with what the library gives and standard error with the tool's messages, and check the
 * exit status: 0 on success, 1 when a file or a decryption fails, 2 when the arguments or the
 * password are refused. The last two tests run the built program through a shell.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cipher/core/any_version.h"
#include "cipher/core/plain_check.h"
#include "cipher/core/recipe.h"
#include "cipher/core/secure.h"
#include "cipher/tool/cipher_tool.h"
#include "cipher/tool/password_bytes.h"
#include "cipher/tool/tool_options.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The least work the secure version's key allows, so the tests run fast.
constexpr cipher::secure::Limits kFast{1, 8};

// `passwordBytes` maps well-formed UTF-8 to code page 1252 bytes and keeps a line that is not
// UTF-8 byte for byte. It gives `std::nullopt` when a character has no byte in that code page.
TEST(ToolPassword, Utf8BecomesCodePage1252Bytes) {
    const struct {
        std::string line;
        std::optional<std::string> bytes;
    } cases[] = {
        {"caf\xC3\xA9", "caf\xE9"},  // UTF-8 "café"
        {"caf\xE9", "caf\xE9"},      // not UTF-8: already the bytes
        {"\xE2\x82\xAC"
         "5",
         "\x80"
         "5"},                 // the euro sign has byte 0x80
        {"\xC2\x81", "\x81"},  // an undefined byte survives
        {"abc", "abc"},
        {" pw ", " pw "},                     // never trimmed
        {"\xE6\x97\xA5", std::nullopt},       // a character the code page lacks
        {"a\xF0\x9F\x98\x80", std::nullopt},  // likewise past the basic plane
        {"\xC0\xA9", "\xC0\xA9"},             // an overlong form is not UTF-8
    };
    // The line goes into the failure message, so a failing case can be found among the others.
    for (const auto& c : cases) {
        EXPECT_EQ(cipher::passwordBytes(c.line), c.bytes) << c.line;
    }
}

// `firstLine` stops at CR LF or at a lone LF and drops a leading UTF-8 byte order mark. A file
// that starts with a break gives an empty password, which the tool later refuses with status 2.
TEST(ToolPassword, FirstLineOfAFile) {
    EXPECT_EQ(cipher::firstLine("secret\r\nrest"), "secret");
    EXPECT_EQ(cipher::firstLine("secret\nrest"), "secret");
    EXPECT_EQ(cipher::firstLine("secret"), "secret");
    EXPECT_EQ(cipher::firstLine("\xEF\xBB\xBFsecret\n"), "secret");
    EXPECT_EQ(cipher::firstLine("\nsecret"), "");
}

// Both `--version=470` and `--version 450` forms are parsed, and the input path may stand among
// the flags. Version 470 maps to index 1, and `force` is false unless `--force` is given.
TEST(ToolCommandLine, AcceptsModesVersionsAndFiles) {
    const std::vector<std::string_view> args{"decrypt",         "--version=470", "in.txt",
                                             "--password-file", "pw.txt",        "--force"};
    const auto parsed = cipher::parseCommandLine(args);
    const auto* options = std::get_if<cipher::ToolOptions>(&parsed);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->direction, cipher::Direction::Decipher);
    EXPECT_EQ(options->version, 1);
    EXPECT_EQ(options->inputPath, "in.txt");
    EXPECT_EQ(options->passwordFile, "pw.txt");
    EXPECT_TRUE(options->force);
    const std::vector<std::string_view> unforced{"decrypt", "--version=470"};
    EXPECT_FALSE(std::get<cipher::ToolOptions>(cipher::parseCommandLine(unforced)).force);
    // Several version numbers share an index, as 470 and 472 both give 1. An unknown number gives
    // `std::nullopt`, and "secure" gives `kSecureVersion`.
    EXPECT_EQ(cipher::versionIndex("450"), 0);
    EXPECT_EQ(cipher::versionIndex("472"), 1);
    EXPECT_EQ(cipher::versionIndex("480"), 2);
    EXPECT_EQ(cipher::versionIndex("460"), std::nullopt);
    EXPECT_EQ(cipher::versionIndex("secure"), cipher::kSecureVersion);
}

// Refused are: no arguments, a missing or unknown mode, a missing, valueless or unknown version, a
// password given on the command line in either form, an unknown flag, two input paths, and
// `--password-file` without its value.
TEST(ToolCommandLine, RefusesWhatItCannotUse) {
    const std::vector<std::vector<std::string_view>> refused{
        {},
        {"encrypt"},
        {"--version", "450"},
        {"crypt", "--version", "450"},
        {"encrypt", "--version", "999"},
        {"encrypt", "--version"},
        {"encrypt", "--version", "450", "--password", "secret"},
        {"encrypt", "--version", "450", "--password=secret"},
        {"encrypt", "--version", "450", "--bogus"},
        {"encrypt", "--version", "450", "a.txt", "b.txt"},
        {"encrypt", "--version", "450", "--password-file"},
    };
    for (const auto& args : refused) {
        // The argument count is printed to tell the cases apart, since each has a different
        // length.
        EXPECT_TRUE(std::holds_alternative<cipher::UsageError>(cipher::parseCommandLine(args)))
            << args.size();
    }
}

// A folder of its own and the streams of one run of the tool.
class Tool : public ::testing::Test {
  protected:
    // A random suffix gives each test its own folder under the system temporary directory.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("scrivane-cipher-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    // Removes the folder with every file a test wrote in it.
    void TearDown() override { fs::remove_all(dir_); }

    // Binary mode writes the content byte for byte, so CR LF and high bytes reach the tool as
    // given.
    std::string file(const std::string& name, const std::string& content) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // The three streams are reset on each call, so one test can run the tool several times and
    // read only the last run. `kFast` keeps the secure version's key work small.
    int run(std::vector<std::string_view> args, const std::string& input = "") {
        in.str(input);
        out.str("");
        err.str("");
        cipher::ToolIo io{in, out, err, [this] { return typed; }, kFast};
        return cipher::runCipherTool(args, io);
    }

    fs::path dir_;
    std::istringstream in;
    std::ostringstream out, err;
    // Stays `std::nullopt` unless a test sets it; the prompt then has no answer, as when no
    // terminal replies.
    std::optional<std::string> typed;  // what the user types at the prompt
};

TEST_F(Tool, EnciphersStandardInputWithAPasswordFile) {
    // A UTF-8 password with a CR LF break: the tool must keep only the first line and turn it into
    // code page bytes.
    const std::string pw = file("pw", "caf\xC3\xA9\r\n");
    EXPECT_EQ(run({"encrypt", "--version", "475", "--password-file", pw}, "Hello\r\nWorld"), 0);
    // The same text and the code page bytes of "café" as the library gives.
    EXPECT_EQ(out.str(), cipher::encipher("Hello\r\nWorld", "caf\xE9", 2));
    EXPECT_EQ(err.str(), "");
}

TEST_F(Tool, DeciphersAFileWithATypedPassword) {
    // The `s` literal keeps the embedded zero byte and the bytes after it in the string.
    const std::string text = "ligne 1\r\nligne \xE9\0\xFF"s;
    const std::string input = file("in", cipher::encipher(text, "pw", 0));
    typed = "pw";
    // Its zero byte is no text: written only when forced.
    EXPECT_EQ(run({"decrypt", "--version", "450", input, "--force"}), 0);
    EXPECT_EQ(out.str(), text);
}

// A wrong password or version, or a damaged text, in a legacy version: the
// dialog's rule refuses what does not look like text, and --force writes it.
TEST_F(Tool, LegacyDecryptionThatIsNoTextIsRefusedUnlessForced) {
    const std::string text = "Rendez-vous \xE0 midi\r\nau port.\r\n";
    const std::string enciphered = cipher::encipher(text, "juste", 2);
    std::string damaged = enciphered;
    // One inserted character after position 5 shifts every later four-character group.
    damaged.insert(5, "x");  // every later group shifts
    const std::string right = file("right", "juste");
    const std::string wrong = file("wrong", "faux");
    const struct {
        std::string input, passwordFile, version;
    } cases[] = {
        {enciphered, wrong, "475"},
        {enciphered, right, "450"},
        {damaged, right, "475"},
    };
    for (const auto& c : cases) {
        // The expected garbage is computed with the same password and version. The assertion makes
        // sure each case really fails `looksLikeText`, so it tests the refusal.
        const std::string garbage = cipher::decipher(
            c.input, c.passwordFile == right ? "juste" : "faux", *cipher::versionIndex(c.version));
        ASSERT_FALSE(cipher::looksLikeText(garbage)) << c.version;
        EXPECT_EQ(
            run({"decrypt", "--version", c.version, "--password-file", c.passwordFile}, c.input), 1)
            << c.version;
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(),
                  "scrivane-cipher : le texte déchiffré ne ressemble pas à un texte : mot de passe "
                  "ou version incorrects ? Rien n'est écrit ; --force l'écrit quand même.\n");
        // With `--force`, the same refused decryption is written in full and the run succeeds.
        EXPECT_EQ(
            run({"decrypt", "--force", "--version", c.version, "--password-file", c.passwordFile},
                c.input),
            0);
        EXPECT_EQ(out.str(), garbage);
        EXPECT_EQ(err.str(), "");
    }
    EXPECT_EQ(run({"decrypt", "--version", "475", "--password-file", right}, enciphered), 0);
    EXPECT_EQ(out.str(), text) << "a right decryption needs no force";
}

// Each case must fail before writing any output and must explain itself on standard error. An
// empty first line, a character outside the code page, an unanswered prompt or a missing version
// gives 2. A missing input file, a missing password file or a folder given as input gives 1.
TEST_F(Tool, RefusedPasswordsAndFailuresSayWhyAndFail) {
    const std::string empty = file("empty", "\nsecond line");
    const std::string wide = file("wide", "\xE6\x97\xA5\n");
    const std::string pw = file("pw", "pw");
    const std::string folder = dir_.string();
    const struct {
        std::vector<std::string_view> args;
        int status;
    } cases[] = {
        {{"encrypt", "--version", "450", "--password-file", empty}, 2},
        {{"encrypt", "--version", "450", "--password-file", wide}, 2},
        {{"encrypt", "--version", "450"}, 2},  // no terminal answered
        {{"encrypt", "--version", "450", "--password-file", pw, "/no/such/file"}, 1},
        {{"encrypt", "--version", "450", "--password-file", "/no/such/pw"}, 1},
        {{"encrypt", "--version", "450", "--password-file", pw, folder}, 1},
        {{"encrypt"}, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args, "text"), c.status) << c.args.size();
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str(), "");
    }
}

// The limits found in the enciphered text equal `kFast`, the ones passed through `ToolIo`.
TEST_F(Tool, SecureVersionRoundTripsAndIsRecognisedWhateverVersionIsGiven) {
    const std::string text = "ligne 1\r\nligne \xE9\0\xFF"s;
    const std::string pw = file("pw", "caf\xC3\xA9\n");
    EXPECT_EQ(run({"encrypt", "--version", "secure", "--password-file", pw}, text), 0);
    const std::string secured = out.str();
    ASSERT_TRUE(cipher::secure::isSecureText(secured));
    EXPECT_EQ(cipher::secure::textLimits(secured), kFast);
    EXPECT_EQ(cipher::secure::decipher(secured, "caf\xE9"), text);
    // A secure text is deciphered whichever `--version` is given, legacy numbers included.
    for (const std::string_view version : {"450", "475", "secure"}) {
        EXPECT_EQ(run({"decrypt", "--version", version, "--password-file", pw}, secured), 0);
        EXPECT_EQ(out.str(), text) << version;
        EXPECT_EQ(err.str(), "");
    }
}

TEST_F(Tool, SecureTextThatDoesNotOpenFailsAndWritesNothing) {
    const std::string secured = cipher::secure::encipher("texte", "juste", kFast);
    std::string changed = secured;
    // The byte is toggled between 'a' and 'b', so it changes whatever it held.
    changed[30] = changed[30] == 'a' ? 'b' : 'a';
    const std::string right = file("right", "juste");
    const std::string wrong = file("wrong", "faux");
    const struct {
        std::string input, passwordFile, version;
    } cases[] = {
        {secured, wrong, "secure"},
        {secured, wrong, "475"},
        {changed, right, "secure"},
        {"Scrivane:", right, "450"},
        {cipher::encipher("texte", "juste", 2), right, "secure"},  // no marker
    };
    // A wrong password, a changed byte, a bare "Scrivane:" or a legacy text given as secure all
    // get the same message and status 1.
    for (const auto& c : cases) {
        EXPECT_EQ(
            run({"decrypt", "--version", c.version, "--password-file", c.passwordFile}, c.input), 1)
            << c.version;
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(),
                  "scrivane-cipher : Mot de passe incorrect, ou texte chiffré altéré.\n");
    }
}

// The built program itself, through a shell: its exit status and bytes.
TEST_F(Tool, ProgramRoundTripsThroughPipes) {
    // The `s` literal keeps `\x00` and the byte after it.
    const std::string text = "Caf\xE9\r\nl\xE0-bas \x80\x00\xFF"s;
    const std::string input = file("in", text);
    const std::string pw = file("pw", "caf\xC3\xA9\n");
    const std::string tool = SCRIVANE_CIPHER_TOOL;
    const std::string packed = (dir_ / "packed").string();
    const std::string back = (dir_ / "back").string();
    // Paths are single-quoted for the shell. `&&` runs the decryption only when the encryption
    // exits with 0.
    const std::string command = tool + " encrypt --version 470 --password-file '" + pw + "' '" +
                                input + "' > '" + packed + "' && " + tool +
                                " decrypt --force --version 470 --password-file '" + pw + "' < '" +
                                packed + "' > '" + back + "'";
    const int status = std::system(command.c_str());
    // `WEXITSTATUS` is meaningful only when the shell exited normally.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream packedFile(packed, std::ios::binary), backFile(back, std::ios::binary);
    const std::string packedText{std::istreambuf_iterator<char>(packedFile), {}};
    const std::string backText{std::istreambuf_iterator<char>(backFile), {}};
    // Fixed vector, computed separately (see the recipe tests).
    EXPECT_EQ(packedText, R"(pY`_=<xnn<QVs];re_SM@K)");
    EXPECT_EQ(backText, text);
    // With no password file and standard input from /dev/null, the prompt gets no answer and the
    // program exits with 2.
    const int refused =
        std::system((tool + " encrypt --version 470 2>/dev/null </dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(refused));
    EXPECT_EQ(WEXITSTATUS(refused), 2);
}

// The built program with the real cost of the secure version: a round trip,
// then a wrong password that exits with status 1 and writes nothing.
TEST_F(Tool, ProgramSecureVersionRefusesAWrongPassword) {
    const std::string input = file("in", "Rendez-vous \xE0 midi\r\n");
    const std::string pw = file("pw", "juste\n");
    const std::string wrong = file("wrong", "faux\n");
    const std::string tool = SCRIVANE_CIPHER_TOOL;
    const std::string packed = (dir_ / "packed").string();
    const std::string back = (dir_ / "back").string();
    // Gives -1 when the command did not exit normally, so no status is taken from a signal.
    const auto status = [](const std::string& command) {
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    ASSERT_EQ(status(tool + " encrypt --version secure --password-file '" + pw + "' '" + input +
                     "' > '" + packed + "'"),
              0);
    EXPECT_EQ(status(tool + " decrypt --version 470 --password-file '" + pw + "' '" + packed +
                     "' > '" + back + "'"),
              0);
    std::ifstream packedFile(packed, std::ios::binary), backFile(back, std::ios::binary);
    const std::string packedText{std::istreambuf_iterator<char>(packedFile), {}};
    // Without a `ToolIo` from the test, the program uses `kDefaultLimits` and writes them into the
    // text.
    EXPECT_EQ(cipher::secure::textLimits(packedText), cipher::secure::kDefaultLimits);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(backFile), {}),
              "Rendez-vous \xE0 midi\r\n");
    // The shell truncates `back` before the program starts, so a zero size shows that the program
    // wrote nothing.
    EXPECT_EQ(status(tool + " decrypt --version secure --password-file '" + wrong + "' '" + packed +
                     "' > '" + back + "' 2>/dev/null"),
              1);
    EXPECT_EQ(fs::file_size(back), 0u);
}

}  // namespace
