#pragma once
// The file named on the command line.
#include <string>
#include <vector>

// The arguments after the program, joined with single spaces as the raw
// command line would hold them, with every double quote removed, every
// stand-alone occurrence of the program's path removed, and characters up to
// the space trimmed at both ends. Empty when no argument was given.
std::string commandLineFileName(const std::vector<std::string>& arguments,
                                const std::string& executablePath);
