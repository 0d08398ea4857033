/*
 * Splits the spare extent in two; a screen of 1024 and a window of 800 give 112.
 */
#include "editor/core/window_centre.h"

int centredStart(int screenExtent, int windowExtent) {
    return (screenExtent - windowExtent) / 2;
}
