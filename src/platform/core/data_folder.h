#pragma once
// Where an installed copy keeps the files it reads but never writes (the
// guide): share/scrivane beside the folder that holds the program.
#include <string>

// The folder, with its trailing separator, that an install puts beside the
// executable's own: /usr/bin/scrivane gives /usr/share/scrivane/. UTF-8.
std::string installedDataFolder(const std::string& executablePath);
