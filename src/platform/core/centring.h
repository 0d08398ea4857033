#pragma once
// Centring a window in an area (the screen, or the main window), one axis at
// a time, for every window and box of the program.

// Where a window of `windowExtent` starts, along one axis, to sit in the
// middle of the area that starts at `areaStart`: the fraction dropped,
// before the area's start when the window is larger than the area.
int centredStart(int areaStart, int areaExtent, int windowExtent);
