#include "platform/ui/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <algorithm>

namespace {

constexpr const char* kNoneStoredAllowed = "noneStoredAllowed";

}  // namespace

void checkButton(QButtonGroup& group, int index) {
    const QList<QAbstractButton*> buttons = group.buttons();
    if (index >= 0 && index < buttons.size()) {
        buttons[index]->setChecked(true);  // the others clear
        return;
    }
    // An exclusive group refuses to clear its last checked button.
    const bool exclusive = group.exclusive();
    group.setExclusive(false);
    for (QAbstractButton* button : buttons) {
        button->setChecked(false);
    }
    group.setExclusive(exclusive);
}

void allowNoneStored(QButtonGroup& group) {
    group.setProperty(kNoneStoredAllowed, true);
}

bool noneStoredAllowed(const QButtonGroup& group) {
    return group.property(kNoneStoredAllowed).toBool();
}

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), columns_(columns) {
    for (const QString& text : items) {
        items_.push_back(new QRadioButton(text, this));
        group_->addButton(items_.back());
    }
    // However the selection changes: a click, an arrow key, a restored index.
    connect(group_, &QButtonGroup::buttonToggled, this, [this] { keepTabStopOnChecked(); });
    keepTabStopOnChecked();
}

// Only one button of the group is a tab stop, so that Tab lands where the
// choice is rather than on whichever button comes first.
void RadioGroup::keepTabStopOnChecked() {
    if (items_.empty()) {
        return;
    }
    const QAbstractButton* checked = group_->checkedButton();
    const QAbstractButton* stop = checked != nullptr ? checked : items_.front();
    for (QRadioButton* item : items_) {
        item->setFocusPolicy(item == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

int RadioGroup::ItemIndex() const {
    return group_->buttons().indexOf(group_->checkedButton());
}

void RadioGroup::setItemIndex(int index) {
    checkButton(*group_, index);
}

// Items fill the columns row by row, in equal cells inside the frame.
void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    const QRect inside = contentsRect();
    const int count = static_cast<int>(items_.size());
    const int rows = std::max((count + columns_ - 1) / columns_, 1);
    const int cellWidth = inside.width() / columns_;
    const int cellHeight = inside.height() / rows;
    for (int i = 0; i < count; ++i) {
        items_[i]->setGeometry(inside.left() + (i % columns_) * cellWidth,
                               inside.top() + (i / columns_) * cellHeight, cellWidth, cellHeight);
    }
}
