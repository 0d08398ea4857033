/*
 * Builds the program's modal message boxes on QMessageBox, each with the fixed caption, a
 * plain-text body and, until replaced, a single OK button. Boxes that take a position use
 * PlacedBox, which places itself in showEvent, once the box has a size. noticePosition turns a
 * negative coordinate into centring on that axis of the box's screen. askYesNoBox and askChoiceBox
 * swap the standard buttons for their own and map the clicked button back to a bool or an index.
 * showErrorBox leaves placement to Qt.
 */
#include "platform/ui/message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <vector>

#include "platform/core/centring.h"
#include "platform/ui/window_geometry.h"

namespace {

const QString kCaption = QStringLiteral("Scrivane");

// A message box that places its frame once its size is known: until the
// window system frames it, as if framed like its owner, then by its own
// frame.
class PlacedBox : public QMessageBox {
  public:
    PlacedBox(QWidget* owner, QPoint topLeft) : QMessageBox(owner), topLeft_(topLeft) {}

  protected:
    void showEvent(QShowEvent* event) override {
        // The base show runs first, so the box is laid out and sized before its position is
        // computed.
        QMessageBox::showEvent(event);
        // Falls back to the primary screen. With no screen at all, the box stays where Qt put it.
        QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return;
        }
        if (parentWidget() != nullptr) {
            guessFrameFrom(*this, *parentWidget()->window());
        }
        const QRect area = screen->geometry();
        const QPoint wanted = topLeft_;
        applyOuterRect(
            *this,
            [wanted, area](const QSize& outer) {
                // The lambda receives the outer size, frame included, so centring accounts for the
                // frame. For example, wanted (-1, 300) centres x and keeps y at 300.
                return QRect(noticePosition(wanted, outer, area), outer);
            },
            false);
    }

  private:
    QPoint topLeft_;
};

void prepare(QMessageBox& box, const QString& text, QMessageBox::Icon icon) {
    box.setWindowTitle(kCaption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(icon);
    box.setStandardButtons(QMessageBox::Ok);
}

}  // namespace

QPoint noticePosition(QPoint wanted, QSize size, const QRect& screen) {
    const int centredX = centredStart(screen.x(), screen.width(), size.width());
    const int centredY = centredStart(screen.y(), screen.height(), size.height());
    return {wanted.x() < 0 ? centredX : wanted.x(), wanted.y() < 0 ? centredY : wanted.y()};
}

void showNoticeBox(QWidget* owner, const QString& text, QPoint topLeft) {
    PlacedBox box(owner, topLeft);
    prepare(box, text, QMessageBox::NoIcon);
    box.exec();
}

bool askYesNoBox(QWidget* owner, const QString& text, QPoint topLeft) {
    PlacedBox box(owner, topLeft);
    prepare(box, text, QMessageBox::Question);
    // Clears the OK button that prepare added, so only the two custom buttons remain.
    box.setStandardButtons(QMessageBox::NoButton);
    QPushButton* yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    // No is both the default and the escape button, so Enter and Escape both answer no.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // Anything other than a click on yes, including Escape, returns false.
    return box.clickedButton() == yes;
}

int askChoiceBox(QWidget* owner, const QString& text, const QStringList& buttons, QPoint topLeft,
                 int defaultButton) {
    PlacedBox box(owner, topLeft);
    prepare(box, text, QMessageBox::Question);
    box.setStandardButtons(QMessageBox::NoButton);
    std::vector<QPushButton*> added;
    for (const QString& caption : buttons) {
        added.push_back(box.addButton(caption, QMessageBox::ActionRole));
    }
    if (!added.empty()) {
        // Any out-of-range defaultButton, including the -1 default, falls back to the last button.
        const bool inRange = defaultButton >= 0 && defaultButton < static_cast<int>(added.size());
        box.setDefaultButton(inRange ? added[static_cast<std::size_t>(defaultButton)]
                                     : added.back());
        box.setEscapeButton(added.back());
    }
    box.exec();
    // If the clicked button is not one of those added, the last index is returned. With three
    // buttons, Escape gives 2; with no buttons, the result is -1.
    const auto chosen = std::find(added.begin(), added.end(), box.clickedButton());
    return chosen == added.end() ? static_cast<int>(added.size()) - 1
                                 : static_cast<int>(chosen - added.begin());
}

void showErrorBox(QWidget* owner, const QString& text) {
    QMessageBox box(owner);
    prepare(box, text, QMessageBox::Critical);
    box.exec();
}

QPoint noticeCorner(const QWidget& window) {
    constexpr int kOffset = 40;
    return window.frameGeometry().topLeft() + QPoint(kOffset, kOffset);
}
