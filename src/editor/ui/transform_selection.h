#pragma once
// The case commands: the selection converted in place as one edit, the
// modified flag set, and the same range selected again.
#include <string>

class TextArea;

// Does nothing when the text or the selection is empty.
void TransformSelection(TextArea& area, void (*transform)(std::string&));
