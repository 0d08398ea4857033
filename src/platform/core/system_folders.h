#pragma once
// Folders that hold the system's programs: a program installed there keeps
// its settings and its default text in the user's own folders, even when it
// could write beside itself (as root can).
#include <string>

// True for /bin, /usr/bin, /usr/local/bin and installBinFolder (the install
// prefix's bin folder the program was built for), however the path is
// written (a trailing separator, "." or ".." steps).
bool isSystemProgramFolder(const std::string& folder, const std::string& installBinFolder);
