/*
 * Converts between Windows-1252 bytes with CR line endings and QString text with '\n' breaks.
 * Decoding maps each byte through the cp1252 table and turns CR and CR LF into one '\n'. Encoding
 * writes CR LF for every kind of break and '?' for each character that has no byte. enteringText
 * applies the same mapping to text kept in memory, and needsEnteringFix tells whether that mapping
 * would change anything.
 */
#include "platform/text_codec.h"

#include "platform/cp1252.h"

namespace {

bool isBreak(char16_t ch) {
    return ch == u'\n' || ch == u'\r' || ch == 0x2028 || ch == 0x2029;
}

// The byte of a UTF-16 unit, or -1; the common ranges skip the table search.
int byteOf(char16_t ch) {
    // ASCII and U+00A0–U+00FF have the same value as their Windows-1252 byte; only the other
    // characters need the table search.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        return ch;
    }
    return cp1252::fromUnicode(ch);
}

// Length of the break at i (2 for CR LF), 0 when there is none.
qsizetype breakLength(QStringView text, qsizetype i) {
    if (!isBreak(text[i].unicode())) {
        return 0;
    }
    // CR LF counts as one break; any other break character, including a lone CR, counts as one.
    const bool crlf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
    return crlf ? 2 : 1;
}

// Length of the character at i: 2 for a surrogate pair.
qsizetype characterLength(QStringView text, qsizetype i) {
    const bool pair =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    return pair ? 2 : 1;
}

}  // namespace

QString decodeDocument(std::string_view bytes) {
    const char16_t* table = cp1252::utf16Table();
    // Each byte gives at most one UTF-16 unit, so this size is an upper bound. The truncation at
    // the end removes what merged CR LF pairs saved: "a\r\nb" is 4 bytes but 3 units.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    char16_t* const begin = out;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = in + bytes.size();
    while (in != end) {
        const unsigned char byte = *in++;
        if (byte == '\r') {
            *out++ = u'\n';
            if (in != end && *in == '\n') {
                ++in;
            }
        } else {
            *out++ = table[byte];
        }
    }
    text.truncate(out - begin);
    return text;
}

std::string encodeDocument(QStringView text) {
    std::string bytes;
    // The extra sixteenth of the size is room for the CR that each break gains.
    bytes.reserve(static_cast<std::size_t>(text.size()) +
                  static_cast<std::size_t>(text.size()) / 16);
    qsizetype i = 0;
    while (i < text.size()) {
        if (const qsizetype length = breakLength(text, i)) {
            bytes += "\r\n";
            i += length;
            continue;
        }
        const int byte = byteOf(text[i].unicode());
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
        // An unmappable surrogate pair is skipped whole and becomes a single '?'.
        i += byte < 0 ? characterLength(text, i) : 1;
    }
    return bytes;
}

QString enteringText(QStringView text) {
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (const qsizetype length = breakLength(text, i)) {
            result += u'\n';
            i += length;
            continue;
        }
        const bool known = byteOf(text[i].unicode()) >= 0;
        result += known ? text[i] : QChar(u'?');
        // Unknown characters become '?' here as in encodeDocument, so the text in memory matches
        // what saving would write.
        i += known ? 1 : characterLength(text, i);
    }
    return result;
}

bool needsEnteringFix(QStringView text) {
    for (const QChar ch : text) {
        // Any break other than '\n' means a change, including the CR of a CR LF pair, because
        // enteringText turns the pair into one '\n'.
        if (byteOf(ch.unicode()) < 0 || (isBreak(ch.unicode()) && ch != u'\n')) {
            return true;
        }
    }
    return false;
}
