// The cipher tool's command line, password and standard input, all from
// the input: pieces are arguments up to an empty one, then the password
// typed at the terminal, then the standard input. The tool ends with 0, 1
// or 2 and writes nothing unless it succeeds; what it enciphers deciphers
// back. Arguments that name files are only parsed, so the run never
// reads the machine's files.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cipher/core/any_version.h"
#include "cipher/core/secure.h"
#include "cipher/tool/cipher_tool.h"
#include "cipher/tool/password_bytes.h"
#include "cipher/tool/tool_options.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

namespace {

constexpr cipher::secure::Limits kCheapest{1, 8};

struct Run {
    int status = 0;
    std::string out;
};

Run runTool(const std::vector<std::string_view>& args, const std::optional<std::string>& password,
            const std::string& in) {
    std::istringstream input(in);
    std::ostringstream out;
    std::ostringstream err;
    cipher::ToolIo io{input, out, err, [&] { return password; }, kCheapest};
    const int status = cipher::runCipherTool(args, io);
    return {status, out.str()};
}

// Whether the parsed options may run here: no file named, and no secure
// text that claims more than a little work for its key.
bool runnable(const cipher::ParsedCommandLine& parsed, std::string_view in) {
    const auto* options = std::get_if<cipher::ToolOptions>(&parsed);
    if (options == nullptr) {
        return true;
    }
    if (options->inputPath || options->passwordFile) {
        return false;
    }
    const auto limits = cipher::secure::textLimits(in);
    return !limits || (limits->operations <= 2 && limits->memoryKiB <= 64);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    std::vector<std::string_view> args;
    for (std::string_view arg = input.piece(); !arg.empty() && args.size() < 8;
         arg = input.piece()) {
        args.push_back(arg);
    }
    const std::string_view typed = input.piece();
    const std::optional<std::string> password =
        typed == "-" ? std::nullopt : std::optional<std::string>(typed);
    const std::string in(input.rest());
    (void)cipher::firstLine(in);

    const cipher::ParsedCommandLine parsed = cipher::parseCommandLine(args);
    if (const auto* options = std::get_if<cipher::ToolOptions>(&parsed)) {
        require(options->version >= 0 && options->version <= cipher::kSecureVersion,
                "a version index the tool knows");
    }
    if (!runnable(parsed, in)) {
        return 0;
    }
    const Run run = runTool(args, password, in);
    require(run.status >= 0 && run.status <= 2, "the tool ends with 0, 1 or 2");
    require(run.status == 0 || run.out.empty(), "nothing is written unless all went well");
    const auto* options = std::get_if<cipher::ToolOptions>(&parsed);
    if (run.status != 0 || options == nullptr ||
        options->direction != cipher::Direction::Encipher) {
        return 0;
    }
    // Forced, since a legacy decryption that does not look like text is
    // otherwise refused, and the input may be any bytes.
    std::vector<std::string_view> back(args.begin(), args.end());
    for (std::string_view& arg : back) {
        arg = arg == "encrypt" ? std::string_view("decrypt") : arg;
    }
    back.push_back("--force");
    const Run deciphered = runTool(back, password, run.out);
    require(deciphered.status == 0 && deciphered.out == in, "what is enciphered deciphers back");
    return 0;
}
