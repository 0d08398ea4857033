#pragma once
// The system's reason for a failed call, in French, whatever the locale the
// program was started in.
#include <string>

// The French description of an errno value; the system's own text for a
// value without one here. UTF-8, no full stop.
std::string systemReason(int error);
