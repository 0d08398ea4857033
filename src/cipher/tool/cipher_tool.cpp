#include "cipher/tool/cipher_tool.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>
#include <variant>

#include "cipher/core/recipe.h"
#include "cipher/tool/password_bytes.h"
#include "cipher/tool/tool_options.h"
#include "platform/core/byte_file.h"
#include "platform/core/file_error.h"

namespace cipher {

namespace {

constexpr int kDone = 0;
constexpr int kFileFailure = 1;
constexpr int kUsage = 2;

// Why a stream failed, when the system said.
std::string reason() {
    return errno != 0 ? std::string(" : ") + std::strerror(errno) : "";
}

std::optional<std::string> readAll(std::istream& in) {
    std::ostringstream content;
    content << in.rdbuf();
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

// The password's bytes, or the exit status that refuses it.
std::variant<std::string, int> password(const ToolOptions& options, ToolIo& io) {
    std::optional<std::string> line;
    if (options.passwordFile) {
        const auto content = readFile(*options.passwordFile, io.err);
        if (!content) {
            return kFileFailure;
        }
        line = std::string(firstLine(*content));
    } else if (!(line = io.askPassword())) {
        io.err << "scrivane-cipher : pas de terminal pour demander le mot de passe ; "
                  "utilisez --password-file\n";
        return kUsage;
    }
    const auto bytes = passwordBytes(*line);
    if (!bytes) {
        io.err << "scrivane-cipher : le mot de passe contient un caractère hors du jeu "
                  "Windows-1252 ; il ne peut pas servir de clé\n";
        return kUsage;
    }
    if (bytes->empty()) {
        io.err << "scrivane-cipher : mot de passe vide refusé\n";
        return kUsage;
    }
    return *bytes;
}

int run(const ToolOptions& options, ToolIo& io) {
    const auto key = password(options, io);
    if (const int* status = std::get_if<int>(&key)) {
        return *status;
    }
    std::optional<std::string> input =
        options.inputPath ? readFile(*options.inputPath, io.err) : readAll(io.in);
    if (!input) {
        if (!options.inputPath) {
            io.err << "scrivane-cipher : impossible de lire l'entrée standard\n";
        }
        return kFileFailure;
    }
    const std::string& pw = std::get<std::string>(key);
    const std::string result = options.direction == Direction::Encipher
                                   ? encipher(*input, pw, options.version)
                                   : decipher(*input, pw, options.version);
    errno = 0;
    io.out.write(result.data(), static_cast<std::streamsize>(result.size()));
    io.out.flush();
    if (!io.out) {
        io.err << "scrivane-cipher : impossible d'écrire la sortie" << reason() << "\n";
        return kFileFailure;
    }
    return kDone;
}

}  // namespace

int runCipherTool(std::span<const std::string_view> args, ToolIo& io) {
    const ParsedCommandLine parsed = parseCommandLine(args);
    if (std::holds_alternative<HelpRequest>(parsed)) {
        io.out << kToolUsage;
        return kDone;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        io.err << "scrivane-cipher : " << error->message << "\n" << kToolUsage;
        return kUsage;
    }
    return run(std::get<ToolOptions>(parsed), io);
}

}  // namespace cipher
