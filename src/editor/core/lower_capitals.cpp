/*
 * Adding 32 turns each of A-Z into its lower-case letter; every other byte stays as it is.
 */
#include "editor/core/lower_capitals.h"

void LowerPlainCapitals(std::string& buffer) {
    for (char& c : buffer) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + 32);
        }
    }
}
