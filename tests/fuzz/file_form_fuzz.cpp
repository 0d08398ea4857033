// Any file opened as a text: its form (encoding and breaks) recognised, its
// bytes decoded to the text's code page 1252 and CR LF, and the text
// written back in that form. The text has only CR LF breaks, a file whose
// breaks are all of its form's kind is written back byte for byte, and a
// text written in UTF-8 reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "text/core/file_form.h"
#include "text/core/line_breaks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const text::FormFound found = text::recogniseForm(bytes);
    const text::DecodedFile decoded = text::decodeFile(bytes);
    require(decoded.found.form == found.form &&
                decoded.found.hasUnshownCharacters == found.hasUnshownCharacters,
            "decoding finds the form recognised");
    require(text::hasOnlyCrlfBreaks(decoded.text), "the text has only CR LF breaks");

    const bool regularBreaks =
        found.form.breaks == text::FileBreaks::Lf || text::hasOnlyCrlfBreaks(bytes);
    const std::string written = text::encodeFile(decoded.text, found.form);
    require(!regularBreaks || written == bytes, "a file is written back in its form as it was");
    // A code page 1252 text whose bytes happen to be UTF-8 reads as UTF-8:
    // recognition cannot tell, so only the UTF-8 forms are read back.
    if (found.form.encoding != text::FileEncoding::Cp1252) {
        require(text::decodeFile(written).text == decoded.text,
                "a UTF-8 file written reads as the text");
    }
    return 0;
}
