#pragma once
// ROT13 of code page 1252 text: plain letters only; applied twice it gives
// back the text it started from.
#include <string>
#include <string_view>

std::string Rot13Text(std::string_view text);
