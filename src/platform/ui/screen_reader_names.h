#pragma once
// Screen readers speak each control by the caption on it, or on the label
// that leads to it, in spoken form: without accelerator marks, end blanks
// or final colon. A picture button is spoken by its tooltip.
class QWidget;

// Names every control of the window, not those of its own windows, that
// has no name yet; a window names the controls that have no caption and no
// label itself.
void nameForScreenReaders(QWidget& window);
