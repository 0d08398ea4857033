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

// Replaces the whole content of the file at path, or creates it, keeping
// the file's identity. The bytes go to a temporary file in the same folder,
// born with the final file's permission bits and given its owner, group and
// extended attributes (access control lists among them), synced, then
// renamed over the target, and the folder synced: a failure at any point
// leaves the previous file as it was. When a rename would break a hard link,
// or the folder lets no file be created, or the owner cannot be kept, the
// file is written in place after a synced copy of it is made in
// backupFolder (removed once the write is synced; while a failed write
// leaves the file cut short, that copy holds its last whole text and the
// next saves keep it rather than copy the file again). Temporaries left by an
// earlier save that never finished are removed. A symbolic link is written
// through to its target. A file whose permission bits let nobody write is
// read-only, whoever runs the program.
void writeFileBytes(const std::string& path, std::string_view bytes,
                    const std::string& backupFolder = {});

// For tests: called with the temporary's descriptor once it exists, before
// any byte is written to it; null for none.
// Writes every byte to fd, again after an interruption: 0, or the error
// number of the failure (ENOSPC for a write that makes no progress).
int writeFully(int fd, std::string_view bytes);

void setTemporaryCreatedHook(void (*hook)(int fd));
