#pragma once
// The key characters that drive the calculator and the buttons they find.
#include <string_view>

namespace calculator {

constexpr char kBackspace = 8;
constexpr char kReturn = 13;
constexpr char kEscape = 27;
constexpr char kCopyKey = 3;    // Ctrl+C
constexpr char kPasteKey = 22;  // Ctrl+V

// The key character of button kind n (1 to 22) is KeyChars[n - 1].
constexpr std::string_view KeyChars{"0123456789_./*-+Q%R=\bC", 22};

constexpr int kButtonKinds = 28;

// The button kind a typed character finds, or 0: ",", "." and the decimal
// separator find the separator button, CR "=", ESC "C"; letters in either case.
int FindKeyButton(char key, char decimalSeparator);

// Letters a to z in upper case; every other character as it is.
char UpperKey(char key);

// The separator the calculator uses for the user's regional one (UTF-8):
// that character when it is one printable ASCII character that is neither a
// letter, a digit, nor a key of its own, else ",".
char ChooseDecimalSeparator(std::string_view regional);

}  // namespace calculator
