#pragma once
// The name a screen reader speaks for a control, made from the caption
// shown on it or beside it: "&Quitter" is "Quitter", "Mot de passe :" is
// "Mot de passe", " Version de Chiffrement : " is "Version de Chiffrement".
#include <string>
#include <string_view>

// The caption in UTF-8 without its accelerator marks ("&&" stays one "&"),
// the blanks at both ends and a final colon.
std::string spokenName(std::string_view caption);
