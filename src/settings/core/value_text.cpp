/*
 * Turns a published property's value into the text stored in the settings file and back, choosing
 * the conversion by the property's kind. valueText and applyValueText switch over the same kinds
 * and pass each one to a matching pair of helpers. A char is kept as one code page 1252 byte and
 * shown as UTF-8, a wide char as one code point, an enumeration by its identifier, and a set as a
 * bracketed list of names, or of bit numbers when the type has no identifiers.
 */
#include "settings/core/value_text.h"

#include <cstdint>

#include "platform/core/cp1252.h"
#include "platform/core/integer_text.h"
#include "platform/core/utf8.h"
#include "settings/core/float_text.h"
#include "settings/core/text_rules.h"

namespace settings {
namespace {

// A set is read and written as a 32-bit word, so only members 0 to 31 can be stored.
constexpr int kSetBits = 32;

std::string charText(std::int64_t code) {
    // Code 0 and any code above one byte give empty text; for example, 0x41 gives "A".
    if (code <= 0 || code > 0xFF)
        return "";
    return cp1252::toUtf8(std::string(1, static_cast<char>(code)));
}

std::string wideCharText(std::int64_t code) {
    // Only 1 to 0x10FFFF, the Unicode range, is encoded.
    if (code <= 0 || code > 0x10FFFF)
        return "";
    return utf8::encode(static_cast<char32_t>(code));
}

std::string enumText(const PropInfo& prop) {
    const std::int64_t ordinal = prop.GetOrdinal();
    // An ordinal with no identifier gives empty text, not a number.
    if (ordinal < 0 || ordinal >= static_cast<std::int64_t>(prop.Identifiers.size()))
        return "";
    return prop.Identifiers[static_cast<std::size_t>(ordinal)];
}

std::string memberName(const PropInfo& prop, int ordinal) {
    // A set type with no identifiers, or a bit beyond its list, is written as the bit number; with
    // identifiers {"a","b"}, bit 5 gives "5".
    if (prop.Identifiers.empty())
        return std::to_string(ordinal);
    if (ordinal < static_cast<int>(prop.Identifiers.size())) {
        return prop.Identifiers[static_cast<std::size_t>(ordinal)];
    }
    return std::to_string(ordinal);
}

std::string setText(const PropInfo& prop) {
    const auto bits = static_cast<std::uint32_t>(prop.GetOrdinal());
    std::string text = "[";
    for (int ordinal = 0; ordinal < kSetBits; ++ordinal) {
        if ((bits & (1u << ordinal)) == 0)
            continue;
        // More than the opening bracket means a member has already been written, so a comma goes
        // before the next one. With identifiers {"Bold","Italic","Under"}, bits 0b101 give
        // "[Bold,Under]".
        if (text.size() > 1)
            text += ",";
        text += memberName(prop, ordinal);
    }
    return text + "]";
}

// The ordinal a set word names, or -1.
int memberOrdinal(const PropInfo& prop, std::string_view word) {
    // Without identifiers, a word counts only as a decimal 0 to 31, the reverse of memberName.
    if (prop.Identifiers.empty()) {
        const auto number = readDecimal32(word);
        return number && *number >= 0 && *number < kSetBits ? *number : -1;
    }
    // Only the first 32 identifiers can match, because only they have a bit.
    for (std::size_t i = 0; i < prop.Identifiers.size() && i < kSetBits; ++i) {
        if (sameName(prop.Identifiers[i], word))
            return static_cast<int>(i);
    }
    return -1;
}

void applySet(const PropInfo& prop, std::string_view text) {
    std::uint32_t bits = 0;
    std::size_t at = 0;
    // Splits on blanks, commas and brackets and skips the empty words this makes. Tracing "[Bold,
    // Under]": the words are "", "Bold", "", "Under", giving bits 0b101. Unknown words are
    // dropped, and the set is always replaced, even when no word matched.
    while (at < text.size()) {
        const std::size_t end = text.find_first_of(" ,[]", at);
        const std::string_view word =
            text.substr(at, end == std::string_view::npos ? end : end - at);
        const int ordinal = word.empty() ? -1 : memberOrdinal(prop, word);
        if (ordinal >= 0)
            bits |= 1u << ordinal;
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    prop.SetOrdinal(bits);
}

void applyEnum(const PropInfo& prop, std::string_view text) {
    for (std::size_t i = 0; i < prop.Identifiers.size(); ++i) {
        // A case-insensitive match on an identifier picks the ordinal; text that matches none
        // leaves the value unchanged.
        if (sameName(prop.Identifiers[i], text)) {
            prop.SetOrdinal(static_cast<std::int64_t>(i));
            return;
        }
    }
}

void applyChar(const PropInfo& prop, std::string_view text) {
    std::size_t pos = 0;
    // Only the first code point counts; the rest of the text is ignored.
    const auto code = utf8::decodeAt(text, pos);
    if (!code)
        return;
    const std::string byte = cp1252::fromUtf8(utf8::encode(*code));
    // A character with no code page 1252 byte gives empty text and leaves the value unchanged.
    if (!byte.empty())
        prop.SetOrdinal(static_cast<unsigned char>(byte[0]));
}

void applyWideChar(const PropInfo& prop, std::string_view text) {
    std::size_t pos = 0;
    // Any code point that decodes is taken, with no range check beyond the decoder's.
    if (const auto code = utf8::decodeAt(text, pos))
        prop.SetOrdinal(*code);
}

// A value beyond the property's type would become an infinity there.
void applyFloat(const PropInfo& prop, std::string_view text, std::string_view separator) {
    if (const auto value = parseFloatText(text, separator);
        value && fitsFloatType(*value, prop.FloatType))
        prop.SetFloat(*value);
}

}  // namespace

std::string valueText(const PropInfo& prop) {
    switch (prop.Kind) {
        case TTypeKind::tkInteger:
            // A 32-bit integer property is written through an int32 cast, so a wider ordinal is
            // cut to its low 32 bits.
            return std::to_string(static_cast<std::int32_t>(prop.GetOrdinal()));
        case TTypeKind::tkInt64:
            return std::to_string(prop.GetOrdinal());
        case TTypeKind::tkChar:
            return charText(prop.GetOrdinal());
        case TTypeKind::tkWChar:
            return wideCharText(prop.GetOrdinal());
        case TTypeKind::tkEnumeration:
            return enumText(prop);
        case TTypeKind::tkFloat:
            return formatGeneral(prop.GetFloat(), prop.FloatType);
        case TTypeKind::tkString:
        case TTypeKind::tkLString:
        case TTypeKind::tkVariant:
            return prop.GetString();
        case TTypeKind::tkSet:
            return setText(prop);
        case TTypeKind::tkClass:
        case TTypeKind::tkMethod:
        case TTypeKind::tkWString:
            return "";
    }
    // Reached only for a kind value outside the listed enumerators.
    return "";
}

void applyValueText(const PropInfo& prop, const std::string& text,
                    std::string_view decimalSeparator) {
    switch (prop.Kind) {
        case TTypeKind::tkInteger:
            // Text that does not read as a decimal sets 0 instead of keeping the old value.
            prop.SetOrdinal(readDecimal32(text).value_or(0));
            return;
        case TTypeKind::tkInt64:
            prop.SetOrdinal(readDecimal64(text).value_or(0));
            return;
        case TTypeKind::tkChar:
            applyChar(prop, text);
            return;
        case TTypeKind::tkWChar:
            applyWideChar(prop, text);
            return;
        case TTypeKind::tkEnumeration:
            applyEnum(prop, text);
            return;
        case TTypeKind::tkFloat:
            applyFloat(prop, text, decimalSeparator);
            return;
        case TTypeKind::tkString:
        case TTypeKind::tkLString:
        case TTypeKind::tkVariant:
            prop.SetString(text);
            return;
        case TTypeKind::tkSet:
            applySet(prop, text);
            return;
        case TTypeKind::tkClass:
        case TTypeKind::tkMethod:
        case TTypeKind::tkWString:
            return;
    }
}

}  // namespace settings
