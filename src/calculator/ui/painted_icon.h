#pragma once
// An icon drawn by the program at whatever size and pixel ratio it is asked
// for, so it stays crisp at any screen scale; greyed when disabled.
#include <QIcon>
#include <functional>

class QPainter;
class QRectF;

// Paints the picture into the rectangle; `enabled` false asks for the
// greyed image.
using PicturePainter = std::function<void(QPainter&, const QRectF&, bool enabled)>;

QIcon paintedIcon(PicturePainter painter);
