#pragma once

// What a search looks for and which way it goes; both dialogs start with
// Down set and the other two clear.
struct SearchOptions {
    bool down = true;
    bool matchCase = false;
    bool wholeWord = false;
};
