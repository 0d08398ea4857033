#pragma once
// Centring the main window on the screen.

// Where a window of `windowExtent` starts, along one axis, to sit in the
// middle of `screenExtent`: the fraction dropped, negative when the window is
// larger than the screen.
int centredStart(int screenExtent, int windowExtent);
