#pragma once
// The main window as screen readers see it: a window frame (not a dialog)
// whose children are the controls on screen; the hidden controls that only
// hold stored settings are left out.

// Makes every TForm1 answer so; once per process, before windows are made.
void installMainWindowAccessibility();
