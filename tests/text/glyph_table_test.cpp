// The frames of control bytes at a fractional scale factor: every side of
// every frame is the same whole number of device pixels thick, wherever
// the frame's cell begins.
#include "text/ui/glyph_table.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <set>

#include "fake_services.h"

namespace {

bool dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// How many dark pixels follow one another from (x, y), a step at a time.
int darkRun(const QImage& image, int x, int y, int dx, int dy) {
    int run = 0;
    while (x >= 0 && y >= 0 && x < image.width() && y < image.height() && dark(image, x, y)) {
        ++run;
        x += dx;
        y += dy;
    }
    return run;
}

TEST(GlyphTableTest, FrameSidesAreEvenWholeDevicePixelsAtScaleOneAndAHalf) {
    FakeServices services;  // the application
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    const GlyphTable glyphs(font);
    const double cellWidth = glyphs.advances().width[0x1B] / 64.0;
    const double lefts[] = {2.0, 31.3, 60.5, 89.7, 118.9, 148.2};
    QImage image(400, 60, QImage::Format_RGB32);
    image.setDevicePixelRatio(1.5);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(glyphs.font());
        for (const double left : lefts) {
            glyphs.drawBox(painter, QRectF(left, 4, cellWidth, glyphs.lineHeight()), 0x1B,
                           Qt::black);
        }
    }
    std::set<int> thicknesses;
    for (const double left : lefts) {
        // The frame's middle row and a column just inside its left side,
        // clear of the abbreviation, in device pixels.
        const int middleY = static_cast<int>((4 + glyphs.lineHeight() / 2.0) * 1.5);
        int x = static_cast<int>(left * 1.5);
        while (!dark(image, x, middleY)) {
            ++x;
        }
        const int leftSide = darkRun(image, x, middleY, 1, 0);
        int right = static_cast<int>((left + cellWidth) * 1.5) + 1;
        while (!dark(image, right, middleY)) {
            --right;
        }
        const int rightSide = darkRun(image, right, middleY, -1, 0);
        const int inside = x + leftSide + 1;
        int top = 0;
        while (!dark(image, inside, top)) {
            ++top;
        }
        const int topSide = darkRun(image, inside, top, 0, 1);
        int bottom = image.height() - 1;
        while (!dark(image, inside, bottom)) {
            --bottom;
        }
        const int bottomSide = darkRun(image, inside, bottom, 0, -1);
        EXPECT_EQ(leftSide, rightSide) << left;
        EXPECT_EQ(topSide, bottomSide) << left;
        EXPECT_EQ(leftSide, topSide) << left;
        thicknesses.insert(leftSide);
    }
    EXPECT_EQ(thicknesses.size(), 1u) << "the same at every place";
}

}  // namespace
