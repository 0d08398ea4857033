#pragma once
// Whole files as plain bytes. Paths are UTF-8; failures throw FileError
// (platform/file_error.h) carrying the system's description.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The whole content of the regular file at path; a file of more than
// largest bytes is refused.
std::string readFileBytes(const std::string& path, std::size_t largest = SIZE_MAX);

// Replaces the whole content of the file at path, or creates it. The bytes go
// to a temporary file in the same folder that is then renamed over the
// target, so a failure at any point leaves the previous file as it was. A
// symbolic link is written through to its target; the target keeps its
// permission bits. A file whose permission bits let nobody write is
// read-only, whoever runs the program.
void writeFileBytes(const std::string& path, std::string_view bytes);
