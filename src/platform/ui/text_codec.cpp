#include "platform/ui/text_codec.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/cp1252.h"

namespace {

bool isBreak(char16_t ch) {
    return ch == u'\n' || ch == u'\r' || ch == 0x2028 || ch == 0x2029;
}

int byteOf(char16_t ch) {
    return cp1252::byteTable()[ch];
}

// Length of the break at i (2 for CR LF), 0 when there is none.
qsizetype breakLength(QStringView text, qsizetype i) {
    if (!isBreak(text[i].unicode())) {
        return 0;
    }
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

namespace {

// Bytes of the character or line break at i, written at out; returns the
// number of UTF-16 units used.
qsizetype encodeSlow(QStringView text, qsizetype i, char*& out) {
    if (const qsizetype length = breakLength(text, i)) {
        *out++ = '\r';
        *out++ = '\n';
        return length;
    }
    const int byte = byteOf(text[i].unicode());
    *out++ = byte < 0 ? '?' : static_cast<char>(byte);
    return byte < 0 ? characterLength(text, i) : 1;
}

}  // namespace

// Two passes: the first bounds the size (a one-unit break grows by a byte),
// the second writes each character through the table, calling out only
// for line breaks and characters without a byte.
std::string encodeDocument(QStringView text) {
    const qsizetype breaks =
        std::count_if(text.begin(), text.end(), [](QChar ch) { return isBreak(ch.unicode()); });
    std::string bytes(static_cast<std::size_t>(text.size() + breaks), '\0');
    char* out = bytes.data();
    const char16_t* units = text.utf16();
    const std::int16_t* table = cp1252::byteTable();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const std::int16_t byte = table[units[i]];
        if (byte >= 0 && byte != '\n' && byte != '\r') {
            *out++ = static_cast<char>(byte);
            ++i;
        } else {
            i += encodeSlow(text, i, out);
        }
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

QString fieldText(std::string_view bytes) {
    const char16_t* table = cp1252::utf16Table();
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        text += QChar(table[static_cast<unsigned char>(byte)]);
    }
    return text;
}

std::string fieldBytes(QStringView text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        const int byte = byteOf(text[i].unicode());
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
        i += byte < 0 ? characterLength(text, i) : 1;
    }
    return bytes;
}

bool fitsCodePage(QStringView text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar ch) { return byteOf(ch.unicode()) >= 0; });
}
