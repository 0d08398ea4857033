#include "cipher/radio_group.h"

#include <QRadioButton>
#include <algorithm>

namespace {

// Room the frame and its caption take around the items.
constexpr int kFrameMargin = 8;
constexpr int kCaptionHeight = 14;

}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), columns_(columns) {
    for (const QString& text : items) {
        items_.push_back(new QRadioButton(text, this));
    }
}

int RadioGroup::ItemIndex() const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void RadioGroup::setItemIndex(int index) {
    if (index >= 0 && index < count()) {
        items_[static_cast<std::size_t>(index)]->setChecked(true);  // the others clear
        return;
    }
    // Radio buttons refuse to clear themselves while exclusive.
    for (QRadioButton* button : items_) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

// Items fill the columns row by row, in equal cells under the caption.
void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    const int count = static_cast<int>(items_.size());
    const int rows = (count + columns_ - 1) / columns_;
    const int cellWidth = (width() - 2 * kFrameMargin) / columns_;
    const int cellHeight = (height() - kCaptionHeight - kFrameMargin) / std::max(rows, 1);
    for (int i = 0; i < count; ++i) {
        items_[i]->setGeometry(kFrameMargin + (i % columns_) * cellWidth,
                               kCaptionHeight + (i / columns_) * cellHeight, cellWidth, cellHeight);
    }
}
