#pragma once
// Whether the document's file is still the one the text was loaded from or
// saved to.
#include "platform/core/file_identity.h"

enum class FileChange {
    Same,     // as it was, or nothing can be told
    Changed,  // another program wrote it, replaced it or made it
    Gone,     // deleted or moved away
};

// remembered: the look after the last load or save; now: a new look.
FileChange fileChange(const FileLook& remembered, const FileLook& now);
