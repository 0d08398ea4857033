/*
 * Converts between raw file-name bytes and QString without loss. Valid UTF-8 decodes to
 * characters, every other byte becomes one code unit in U+DC80..U+DCFF, and localPath reverses
 * both cases.
 */
#include "platform/ui/path_bytes.h"

#include "platform/core/utf8.h"

namespace {

constexpr char16_t kByteEscape = 0xDC00;

bool isEscapedByte(char16_t unit) {
    return unit >= kByteEscape + 0x80 && unit <= kByteEscape + 0xFF;
}

}  // namespace

QString fromLocalPath(std::string_view bytes) {
    QString path;
    path.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t at = 0; at < bytes.size();) {
        if (const std::optional<char32_t> ch = utf8::decodeAt(bytes, at)) {
            // fromUcs4 with a count of 1 yields a surrogate pair for characters above U+FFFF,
            // which localPath rejoins.
            path += QString::fromUcs4(&*ch, 1);
        } else {
            path +=
                QChar(static_cast<char16_t>(kByteEscape + static_cast<unsigned char>(bytes[at])));
            ++at;
        }
    }
    return path;
}

std::string localPath(const QString& path) {
    std::string bytes;
    for (qsizetype at = 0; at < path.size(); ++at) {
        const char16_t unit = path[at].unicode();
        if (QChar::isHighSurrogate(unit) && at + 1 < path.size() &&
            QChar::isLowSurrogate(path[at + 1].unicode())) {
            // A surrogate pair re-encodes as one 4-byte UTF-8 sequence. A lone surrogate outside
            // the escape range falls through to utf8::append as a single unit.
            utf8::append(bytes, QChar::surrogateToUcs4(unit, path[at + 1].unicode()));
            ++at;
        } else if (isEscapedByte(unit)) {
            // U+DCE9 gives back the byte 0xE9.
            bytes += static_cast<char>(unit - kByteEscape);
        } else {
            utf8::append(bytes, unit);
        }
    }
    return bytes;
}
