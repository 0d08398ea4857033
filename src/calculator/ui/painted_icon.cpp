/*
 * Wraps a painting function in a QIconEngine, so an icon is drawn on demand at the size asked for
 * rather than kept as stored pixmaps. Every pixmap request paints into a fresh transparent pixmap
 * through paint.
 */
#include "calculator/ui/painted_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace {

class PaintedIconEngine : public QIconEngine {
  public:
    explicit PaintedIconEngine(PicturePainter painter) : painter_(std::move(painter)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // Save and restore keep the picture's transform, pen and brush from leaking into the
        // caller's painter.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Only Disabled mode greys the picture; Active and Selected paint like Normal.
        painter_(*painter, QRectF(rect), mode != QIcon::Disabled);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The pixmap has size × scale device pixels, but its ratio makes it draw as size logical
        // pixels. At scale 2, a 14 × 13 icon gets 28 × 26 pixels painted from the same 14 × 13
        // rectangle.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // The copy shares nothing but a copy of the painting function.
    QIconEngine* clone() const override { return new PaintedIconEngine(painter_); }

  private:
    PicturePainter painter_;
};

}  // namespace

QIcon paintedIcon(PicturePainter painter) {
    return QIcon(new PaintedIconEngine(std::move(painter)));
}
