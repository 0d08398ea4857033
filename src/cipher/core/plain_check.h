#pragma once
// Whether deciphered bytes can be a text someone wrote: a wrong password or
// version in a legacy version gives bytes spread evenly over 0..255, about
// one in nine of them a control byte.
#include <string_view>

namespace cipher {

// False when bytes hold a zero byte, or when more than 1 % of them are
// control bytes (1 to 31 and 127) other than tab, CR and LF.
bool looksLikeText(std::string_view bytes);

}  // namespace cipher
