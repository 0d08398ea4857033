/*
 * Runs the command-line tool and returns its exit status. It parses the arguments, takes the
 * password from a file's first line or from the terminal, reads input from a file or standard
 * input, and enciphers or deciphers it with any version. Every string holding the password, the
 * input or the result is guarded by WipeOnExit, and an exception escaping run becomes status 1
 * after its message.
 */
#include "cipher/tool/cipher_tool.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <sstream>
#include <variant>

#include "cipher/core/any_version.h"
#include "cipher/core/plain_check.h"
#include "cipher/core/wipe.h"
#include "cipher/tool/password_bytes.h"
#include "cipher/tool/tool_options.h"
#include "platform/core/byte_file.h"
#include "platform/core/file_error.h"

namespace cipher {

namespace {

// File failures and texts that do not open share status 1; only usage problems give 2.
constexpr int kDone = 0;
constexpr int kFileFailure = 1;
constexpr int kNotOpened = 1;
constexpr int kUsage = 2;

// Why a stream failed, when the system said.
std::string reason() {
    // run clears errno just before writing, so this reports only an error raised by that write.
    return errno != 0 ? std::string(" : ") + std::strerror(errno) : "";
}

std::optional<std::string> readAll(std::istream& in) {
    std::ostringstream content;
    content << in.rdbuf();
    // Only a bad input stream counts as a failure here.
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(content).str();
}

std::optional<std::string> readFile(const std::string& path, std::ostream& err) {
    try {
        return readFileBytes(path);
    } catch (const FileError& e) {
        err << "scrivane-cipher : " << e.what() << "\n";
        return std::nullopt;
    }
}

// The password's bytes, or the exit status that refuses it. Every copy on
// the way is wiped.
std::variant<std::string, int> password(const ToolOptions& options, ToolIo& io) {
    std::optional<std::string> line;
    if (options.passwordFile) {
        // readFile has already printed the reason when it gives nothing.
        auto content = readFile(*options.passwordFile, io.err);
        if (!content) {
            return kFileFailure;
        }
        // The whole file content is wiped on exit; only its first line is kept as the password.
        const WipeOnExit wipedContent(*content);
        line = std::string(firstLine(*content));
    } else if (!(line = io.askPassword())) {
        io.err << "scrivane-cipher : pas de terminal pour demander le mot de passe ; "
                  "utilisez --password-file\n";
        return kUsage;
    }
    const WipeOnExit wipedLine(*line);
    // passwordBytes gives nothing when a character has no Windows-1252 byte, and that is refused
    // rather than guessed.
    auto bytes = passwordBytes(*line);
    if (!bytes) {
        io.err << "scrivane-cipher : le mot de passe contient un caractère hors du jeu "
                  "Windows-1252 ; il ne peut pas servir de clé\n";
        return kUsage;
    }
    const WipeOnExit wipedBytes(*bytes);
    // An empty password is checked after conversion, so it is refused whether it came from a file
    // or the terminal.
    if (bytes->empty()) {
        io.err << "scrivane-cipher : mot de passe vide refusé\n";
        return kUsage;
    }
    // The moved-from string is still wiped by wipedBytes.
    return std::move(*bytes);
}

// The enciphered or deciphered input, or nothing, said on the error
// stream, when a secure text does not open or a legacy decryption does not
// look like text (unless forced).
std::optional<std::string> transform(const ToolOptions& options, const std::string& input,
                                     const std::string& password, const ToolIo& io) {
    if (options.direction == Direction::Encipher) {
        // Enciphering has no failure of its own here; any exception propagates to runCipherTool.
        return encipherAny(input, password, options.version, io.secureLimits);
    }
    auto plain = decipherAny(input, password, options.version);
    if (!plain) {
        io.err << "scrivane-cipher : Mot de passe incorrect, ou texte chiffré altéré.\n";
        return std::nullopt;
    }
    // A short text can stay in the string's own buffer after the move, so that copy is wiped as
    // well.
    const WipeOnExit leftover(plain->text);  // a short text stays behind a move
    // Only a decryption decipherAny marks as unchecked is judged by looksLikeText, and --force
    // skips even that.
    if (plain->unchecked && !options.force && !looksLikeText(plain->text)) {
        io.err << "scrivane-cipher : le texte déchiffré ne ressemble pas à un texte : mot de "
                  "passe ou version incorrects ? Rien n'est écrit ; --force l'écrit quand même.\n";
        return std::nullopt;
    }
    return std::move(plain->text);
}

int run(const ToolOptions& options, ToolIo& io) {
    auto key = password(options, io);
    // An int alternative means the password was refused and its message was already printed.
    if (const int* status = std::get_if<int>(&key)) {
        return *status;
    }
    std::string& pw = std::get<std::string>(key);
    const WipeOnExit wipedPassword(pw);
    std::optional<std::string> input =
        options.inputPath ? readFile(*options.inputPath, io.err) : readAll(io.in);
    if (!input) {
        if (!options.inputPath) {
            io.err << "scrivane-cipher : impossible de lire l'entrée standard\n";
        }
        return kFileFailure;
    }
    const WipeOnExit wipedInput(*input);  // the plain text, when enciphering
    std::optional<std::string> result = transform(options, *input, pw, io);
    if (!result) {
        return kNotOpened;
    }
    const WipeOnExit wipedResult(*result);  // the plain text, when deciphering
    // errno is reset here so that reason() reflects only this write.
    errno = 0;
    io.out.write(result->data(), static_cast<std::streamsize>(result->size()));
    io.out.flush();
    // The stream state is tested after the flush, so a failure while flushing buffered output is
    // caught too.
    if (!io.out) {
        io.err << "scrivane-cipher : impossible d'écrire la sortie" << reason() << "\n";
        return kFileFailure;
    }
    return kDone;
}

}  // namespace

int runCipherTool(std::span<const std::string_view> args, ToolIo& io) {
    const ParsedCommandLine parsed = parseCommandLine(args);
    // A help request prints usage and exits 0, before any password is asked.
    if (std::holds_alternative<HelpRequest>(parsed)) {
        io.out << kToolUsage;
        return kDone;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        io.err << "scrivane-cipher : " << error->message << "\n" << kToolUsage;
        return kUsage;
    }
    try {
        return run(std::get<ToolOptions>(parsed), io);
    } catch (const std::exception& error) {  // no memory for the secure key
        io.err << "scrivane-cipher : " << error.what() << "\n";
        return kFileFailure;
    }
}

}  // namespace cipher
