#pragma once
// The one crossing between the program's text (code page 1252 bytes, CR LF)
// and Qt's Unicode text.
#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

// Bytes to document text: each byte through the code page table; CR LF, a
// lone CR and a lone LF each become one '\n'.
QString decodeDocument(std::string_view bytes);

// Document text to bytes: every line break ('\n', '\r', U+2028, U+2029; CR LF
// counts as one) becomes CR LF; a character without a byte becomes '?'.
std::string encodeDocument(QStringView text);

// A one-line field (find text, password, a date typed into the text):
// bytes shown through the code page table, and the field's text as bytes,
// each character without one (a surrogate pair counting as one) as '?'.
QString fieldText(std::string_view bytes);
std::string fieldBytes(QStringView text);

// True when every character of the text has a byte.
bool fitsCodePage(QStringView text);
