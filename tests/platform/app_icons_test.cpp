/*
 * Checks the window icons returned by iconFor. Each of the five kinds must offer square sizes 16,
 * 32, 48 and 256, be partly painted and partly clear at 32 pixels, and differ from every other
 * kind. The program's icon must also be the application's window icon. Each fixture first calls
 * testApplication, because pixmaps and QApplication::windowIcon need a running application.
 */
#include "platform/ui/app_icons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <array>

#include "test_application.h"

namespace {

constexpr std::array kIcons = {WindowIcon::Program, WindowIcon::Cipher, WindowIcon::Dates,
                               WindowIcon::Calculator, WindowIcon::Passwords};

// Converting to one fixed format lets two icons be compared pixel by pixel, and their alpha be
// counted, whatever format the icon draws in.
QImage picture(const QIcon& icon, int size) {
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels that are not fully transparent: a drawing, not an empty square.
int paintedPixels(const QImage& image) {
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return painted;
}

class AppIconsTest : public ::testing::Test {
  protected:
    AppIconsTest() { testApplication(); }
};

TEST_F(AppIconsTest, EachIconIsDrawnAtTheSizesDesktopsAskFor) {
    for (const WindowIcon which : kIcons) {
        const QIcon icon = iconFor(which);
        ASSERT_FALSE(icon.isNull()) << static_cast<int>(which);
        const QList<QSize> sizes = icon.availableSizes();
        for (const int side : {16, 32, 48, 256}) {
            EXPECT_TRUE(sizes.contains(QSize(side, side)))
                << static_cast<int>(which) << " " << side;
        }
        // A quarter of the square painted at least, and some of it left clear.
        const int painted = paintedPixels(picture(icon, 32));
        // At 32 pixels, more than 256 of the 1024 pixels must have some alpha, and fewer than all
        // 1024.
        EXPECT_GT(painted, 32 * 32 / 4) << static_cast<int>(which);
        EXPECT_LT(painted, 32 * 32) << static_cast<int>(which);
    }
}

TEST_F(AppIconsTest, EveryWindowHasAnIconOfItsOwn) {
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
        for (std::size_t j = i + 1; j < kIcons.size(); ++j) {
            // Each unordered pair is compared once, so five kinds give ten comparisons.
            EXPECT_NE(picture(iconFor(kIcons[i]), 32), picture(iconFor(kIcons[j]), 32))
                << i << " and " << j;
        }
    }
}

TEST_F(AppIconsTest, TheApplicationShowsTheProgramIcon) {
    EXPECT_EQ(picture(QApplication::windowIcon(), 32), picture(iconFor(WindowIcon::Program), 32));
}

}  // namespace
