#pragma once
// A file name in the settings file. Names are bytes: any but NUL, line
// feeds and bytes that are not UTF-8 among them, which a line of the file
// cannot hold as they are.
#include <string>
#include <string_view>

namespace settings {

// As it is when it reads back the same (UTF-8 text without control
// characters, not blank at either end); otherwise "file://" and the name
// with every byte outside printable ASCII, and "%", written as %XX.
std::string storedFileName(std::string_view name);

// The name a stored text gives back; a text not made by storedFileName
// (an older settings file) is the name as it is.
std::string fileNameFromStored(std::string_view text);

}  // namespace settings
