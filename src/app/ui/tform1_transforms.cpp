// Case conversion of the selection and ROT13 of the whole text.
#include "app/ui/tform1.h"
#include "editor/core/lower_capitals.h"
#include "editor/core/rott13.h"
#include "editor/core/u_conv.h"
#include "editor/ui/transform_selection.h"
#include "text/ui/text_area.h"

void TForm1::MinusculesenMajuscules1Click() {
    if (allows(MenuEntry::MinusculesenMajuscules1)) {
        TransformSelection(*mo, UpperNoAccent);
    }
}

void TForm1::Majusculesenminuscules1Click() {
    if (allows(MenuEntry::Majusculesenminuscules1)) {
        TransformSelection(*mo, LowerPlainCapitals);
    }
}

void TForm1::Rot13Whole() {
    const std::string text = mo->text();
    std::string result = Rot13Text(text);
    // A text without letters stays as it is, with no empty step to undo.
    if (result != text) {
        mo->replaceAllText(result);
    }
}
