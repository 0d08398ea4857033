// scrivane-cipher: enciphers or deciphers a file in the editor's format.
#include <iostream>
#include <string_view>
#include <vector>

#include "cipher/tool/cipher_tool.h"
#include "platform/core/hidden_line.h"
#include "platform/core/private_memory.h"

int main(int argc, char** argv) {
    keepMemoryPrivate();  // before any password or text is in memory
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    cipher::ToolIo io{std::cin, std::cout, std::cerr,
                      [] { return readHiddenLine("Mot de passe : "); }};
    return cipher::runCipherTool(args, io);
}
