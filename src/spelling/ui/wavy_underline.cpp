/*
 * Draws a red, one-pixel, antialiased wave from x1 to x2 as quadratic arcs each kHalfWave pixels
 * wide, alternately above and below y, restoring the painter's state afterwards.
 */
#include "spelling/ui/wavy_underline.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kHalfWave = 2;  // pixels from a crest to the next trough

}  // namespace

void drawWavyUnderline(QPainter& painter, int x1, int x2, int y) {
    if (x2 <= x1) {
        return;
    }
    QPainterPath path(QPointF(x1, y));
    bool up = true;
    for (int x = x1; x < x2; x += kHalfWave) {
        // The last arc is cut at x2: x1 = 0, x2 = 5 gives arcs 0–2, 2–4 and 4–5.
        const int next = std::min(x + kHalfWave, x2);
        path.quadTo(QPointF((x + next) / 2.0, up ? y - 2 : y + 2), QPointF(next, y));
        up = !up;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(Qt::red), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}
