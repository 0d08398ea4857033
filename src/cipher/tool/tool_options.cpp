/*
 * Parses scrivane-cipher's arguments into a ToolOptions, a UsageError or a HelpRequest.
 * parseCommandLine walks the arguments with a Parser whose cursor `next` it shares with valueOf,
 * so an option given as "--name value" consumes the following argument. take sorts each argument
 * in a fixed order: known options, then any other "--password" form, then unknown dashes, then the
 * mode word, then the single input path. Release names map to the dialog's version indices through
 * kReleases.
 */
#include "cipher/tool/tool_options.h"

#include <array>
#include <utility>

#include "cipher/core/any_version.h"

namespace cipher {

const char* const kToolUsage =
    "usage : scrivane-cipher encrypt|decrypt --version 450|470|475|secure [--password-file F] "
    "[--force] [FICHIER]\n"
    "Chiffre (encrypt) ou déchiffre (decrypt) FICHIER, ou l'entrée standard, vers la sortie\n"
    "standard, au format des textes chiffrés de Scrivane.\n"
    "  --version 450         Version 450\n"
    "  --version 470         Versions 470 à 472 (471 et 472 désignent la même)\n"
    "  --version 475         Version 475 et 480 (480 désigne la même)\n"
    "  --version secure      Version sécurisée ; un texte chiffré ainsi est reconnu au\n"
    "                        déchiffrement quelle que soit la version donnée.\n"
    "  --password-file F     le mot de passe est la première ligne de F (UTF-8) ;\n"
    "                        sans cette option, il est demandé au terminal, sans écho.\n"
    "  --force               écrit le texte déchiffré en version 450 à 480 même quand\n"
    "                        il ne ressemble pas à un texte.\n"
    "Le mot de passe ne se donne jamais sur la ligne de commande.\n";

namespace {

// Several releases share one index: 470, 471 and 472 give 1, 475 and 480 give 2, and "secure"
// gives kSecureVersion, the index the dialog compares its radio choice against.
constexpr std::array<std::pair<std::string_view, int>, 7> kReleases{{{"450", 0},
                                                                     {"470", 1},
                                                                     {"471", 1},
                                                                     {"472", 1},
                                                                     {"475", 2},
                                                                     {"480", 2},
                                                                     {"secure", kSecureVersion}}};

struct Parser {
    explicit Parser(std::span<const std::string_view> a) : args(a) {}

    std::span<const std::string_view> args;
    // Index of the next argument to read; parseCommandLine and valueOf both advance it.
    std::size_t next = 0;
    ToolOptions options;
    // Set once the mode or a --version has been read, so the missing one can be reported; a
    // repeated --version simply overwrites the earlier value.
    bool haveMode = false;
    bool haveVersion = false;

    // The value of an option, given as "--name value" or "--name=value".
    std::optional<std::string_view> valueOf(std::string_view arg, std::string_view name) {
        // With "--version=475" the value is the text after "="; otherwise the next argument is
        // taken whatever it looks like, so "--password-file --force" names a file called
        // "--force".
        if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
            return arg.substr(name.size() + 1);
        }
        if (next < args.size()) {
            return args[next++];
        }
        // An option given as the last argument has no value.
        return std::nullopt;
    }

    // Matches the bare name or the name followed by "=", so "--versionx" is not taken for
    // --version and ends up as an unknown option.
    static bool isOption(std::string_view arg, std::string_view name) {
        return arg == name ||
               (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
    }

    std::optional<UsageError> take(std::string_view arg) {
        if (isOption(arg, "--version")) {
            const auto value = valueOf(arg, "--version");
            const auto index = value ? versionIndex(*value) : std::nullopt;
            if (!index) {
                return UsageError{"--version attend 450, 470, 475 ou secure"};
            }
            options.version = *index;
            haveVersion = true;
        } else if (isOption(arg, "--password-file")) {
            const auto value = valueOf(arg, "--password-file");
            if (!value || value->empty()) {
                return UsageError{"--password-file attend un nom de fichier"};
            }
            options.passwordFile = std::string(*value);
        } else if (arg == "--force") {
            options.force = true;
        } else if (arg.starts_with("--password") || arg == "-p") {
            return UsageError{
                "le mot de passe ne se donne pas sur la ligne de commande : "
                "utilisez --password-file ou le terminal"};
        } else if (arg.size() > 1 && arg.starts_with('-')) {
            // A lone "-" is not an option: it falls through to the mode or the path.
            return UsageError{"option inconnue : " + std::string(arg)};
        } else if (!haveMode) {
            // The first argument that is not an option must be the mode; options may come before
            // it or between it and the path.
            return takeMode(arg);
        } else if (!options.inputPath) {
            options.inputPath = std::string(arg);
        } else {
            return UsageError{"un seul fichier à la fois"};
        }
        return std::nullopt;
    }

    std::optional<UsageError> takeMode(std::string_view arg) {
        if (arg != "encrypt" && arg != "decrypt") {
            return UsageError{"encrypt ou decrypt attendu, pas « " + std::string(arg) + " »"};
        }
        options.direction = arg == "encrypt" ? Direction::Encipher : Direction::Decipher;
        haveMode = true;
        return std::nullopt;
    }
};

}  // namespace

std::optional<int> versionIndex(std::string_view release) {
    // Linear search; an unlisted release such as "460" gives nothing.
    for (const auto& [name, index] : kReleases) {
        if (name == release) {
            return index;
        }
    }
    return std::nullopt;
}

ParsedCommandLine parseCommandLine(std::span<const std::string_view> args) {
    Parser parser(args);
    while (parser.next < args.size()) {
        const std::string_view arg = args[parser.next++];
        // Parsing stops at the first error, so "--bogus --help" reports the unknown option rather
        // than the help.
        if (arg == "--help" || arg == "-h") {
            return HelpRequest{};
        }
        if (auto error = parser.take(arg)) {
            return *error;
        }
    }
    // Checked only after every argument has been read, so the mode and --version may come in any
    // order.
    if (!parser.haveMode) {
        return UsageError{"encrypt ou decrypt attendu"};
    }
    if (!parser.haveVersion) {
        return UsageError{"--version attendu (450, 470, 475 ou secure)"};
    }
    // An explicit "-" is stored as no path, which the options read as standard input.
    if (parser.options.inputPath == "-") {
        parser.options.inputPath.reset();
    }
    return parser.options;
}

}  // namespace cipher
