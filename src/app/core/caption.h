#pragma once
// The main window's caption.
#include <string>

// The caption as designed, before any file is loaded.
inline constexpr const char* kDesignedCaption = "Scrivane v480";

// "Scrivane v480 - " and the file's name without its folder (UTF-8).
std::string fileCaption(const std::string& path);
