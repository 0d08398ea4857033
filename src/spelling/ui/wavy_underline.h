#pragma once
// The red wavy line under a misspelled word.
class QPainter;

// From x1 to x2 (viewport pixels), its crests at y - 1 and troughs at y + 1.
void drawWavyUnderline(QPainter& painter, int x1, int x2, int y);
