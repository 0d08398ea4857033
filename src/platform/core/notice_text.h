#pragma once
#include <string>

// The text of the general error box: a full stop is added when the last
// character sorts after "." (letters and digits do). UTF-8 in and out.
std::string withFinalStop(const std::string& message);
