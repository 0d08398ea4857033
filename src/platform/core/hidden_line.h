#pragma once
// A line typed at the controlling terminal without echo, so the text itself
// can come through standard input.
#include <optional>
#include <string>
#include <string_view>

// Shows prompt on the terminal and reads one line, echo off; nothing when
// there is no terminal or it could not be read.
std::optional<std::string> readHiddenLine(std::string_view prompt);
