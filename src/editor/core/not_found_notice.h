#pragma once
// The notice of a search that found nothing: Expression non trouvée : "abc".
#include <string>
#include <string_view>

// Code page 1252 bytes, the find text quoted as it is.
std::string NotFoundNotice(std::string_view findText);
