#pragma once
// The mark of a text that came from a decryption: such a text must never
// reach the disk but by the user's own save. The mark carries what
// enciphers the text again, opaque here (the cipher makes it); the states
// of the undo history that show the text share it, and it goes, wiped,
// with the last of them.
#include <memory>

namespace cipher {
class DecipherKey;
}

namespace text {

// Null for a text that is not deciphered.
using DecipheredMark = std::shared_ptr<const cipher::DecipherKey>;

}  // namespace text
