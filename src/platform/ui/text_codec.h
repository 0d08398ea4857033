#pragma once
// The one crossing between the program's text (code page 1252 bytes, CR LF)
// and Qt's Unicode text.
#include <QString>
#include <QStringView>
#include <functional>
#include <string>
#include <string_view>

// Bytes to document text: each byte through the code page table; CR LF, a
// lone CR and a lone LF each become one '\n'.
QString decodeDocument(std::string_view bytes);

// The same, a piece of about chunkBytes at a time, so a large document
// never exists twice as a whole; a CR LF pair is never cut in two.
void decodeDocumentInChunks(std::string_view bytes, std::size_t chunkBytes,
                            const std::function<void(const QString&)>& take);

// Document text to bytes: every line break ('\n', '\r', U+2028, U+2029; CR LF
// counts as one) becomes CR LF; a character without a byte becomes '?'.
std::string encodeDocument(QStringView text);

// Text entering the document from the keyboard, the clipboard or an input
// method: characters without a byte become '?' (one per character, even
// outside the basic plane); line breaks become '\n'.
QString enteringText(QStringView text);

// True when the text holds a character that enteringText would change.
bool needsEnteringFix(QStringView text);

// A one-line field (find text, password, a date typed into the text):
// bytes shown through the code page table, and the field's text as bytes,
// each character without one (a surrogate pair counting as one) as '?'.
QString fieldText(std::string_view bytes);
std::string fieldBytes(QStringView text);

// True when every character of the text has a byte.
bool fitsCodePage(QStringView text);
