/*
 * Exposes a QLineEdit's displayed text to accessibility clients through Qt's text interface, for a
 * widget that is either the edit itself or a combo box holding it. interface_cast hands out the
 * text interface. Every offset-based method reads shownText, so offsets, character count and
 * rectangles match what is on screen, such as the mask characters of a password field. Selection
 * and caret calls go straight to the line edit, and only selection index 0 has any effect.
 * ComboBoxAccessible adds the drop-down list as its single child, present only while the list is
 * visible.
 */
#include "platform/ui/line_text_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

LineTextAccessible::LineTextAccessible(QWidget* widget, QLineEdit* edit, QAccessible::Role role)
    : QAccessibleWidget(widget, role), edit_(edit) {}

QString LineTextAccessible::shownText() const {
    return edit_->displayText();
}

// Without this branch, clients asking for the text interface would get only the base widget's
// answer and find no text to read.
void* LineTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// editable and readOnly both come from the same isReadOnly call, so they can never contradict each
// other.
QAccessible::State LineTextAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString LineTextAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return shownText();
    }
    return QAccessibleWidget::text(kind);
}

// A missing selection, or any index other than 0, reports the empty range 0..0 rather than leaving
// the outputs unset. The end is start plus length: 3 characters selected from offset 2 give 2..5.
void LineTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && edit()->hasSelectedText()) {
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + edit()->selectionLength();
    }
}

int LineTextAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

// The edit holds one selection only, so adding a selection replaces whatever was selected.
void LineTextAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineTextAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        edit()->deselect();
    }
}

// QLineEdit takes a start and a length, so the end offset is turned into a length: 4..9 becomes
// start 4, length 5.
void LineTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int LineTextAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void LineTextAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(position);
}

// A reversed range gives an empty string. mid clamps a range that runs past the end, so 3..100 on
// "abcdef" returns "def".
QString LineTextAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) {
        return {};
    }
    return shownText().mid(startOffset, endOffset - startOffset);
}

int LineTextAccessible::characterCount() const {
    return static_cast<int>(shownText().size());
}

// The fields are wide enough to show their text whole, so a character lies
// where the shown text before it ends.
QRect LineTextAccessible::characterRect(int offset) const {
    const QString shown = shownText();
    // Offsets outside the shown text, which includes every offset on an empty field, give an empty
    // rectangle.
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    QStyleOptionFrame option;
    option.initFrom(edit());
    const QRect contents =
        edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
    // x is the contents rectangle's left edge, plus the left text margin, plus the width of the
    // shown text before the offset. At offset 0 that width is 0, so the first character starts at
    // the margin. The rectangle spans the full contents height.
    const QFontMetrics metrics(edit()->font());
    const int left = contents.left() + edit()->textMargins().left() +
                     metrics.horizontalAdvance(shown.left(offset));
    const QRect place(left, contents.top(), metrics.horizontalAdvance(shown.at(offset)),
                      contents.height());
    // The rectangle is computed in the edit's own coordinates, and clients expect it in screen
    // coordinates.
    return place.translated(edit()->mapToGlobal(QPoint(0, 0)));
}

// A point outside the edit gives -1. Inside, the caret position at the point is capped at the last
// character, because cursorPositionAt can return the end of the text: 5 on a 5-character text
// becomes 4. On an empty text the cap yields -1.
int LineTextAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = edit()->mapFromGlobal(point);
    if (!edit()->rect().contains(local)) {
        return -1;
    }
    return std::min(edit()->cursorPositionAt(local), characterCount() - 1);
}

// Selecting the range is the only means used to bring it into view; it also replaces the user's
// selection.
void LineTextAccessible::scrollToSubstring(int startIndex, int endIndex) {
    setSelection(0, startIndex, endIndex);
}

// No attributes are reported, and the run is the empty range at the offset itself.
QString LineTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

// The widget is cast to QComboBox unchecked. The factory in screen_reader_tree.cpp builds this
// only for combo boxes whose lineEdit() is non-null.
ComboBoxAccessible::ComboBoxAccessible(QWidget* comboBox)
    : LineTextAccessible(comboBox, static_cast<QComboBox*>(comboBox)->lineEdit(),
                         QAccessible::ComboBox) {}

namespace {

// The list, while it is open.
QAbstractItemView* openList(const QWidget* comboBox) {
    // A list that exists but is hidden counts as absent, so the tree shows the list only while it
    // is open.
    QAbstractItemView* list = static_cast<const QComboBox*>(comboBox)->view();
    return list != nullptr && list->isVisible() ? list : nullptr;
}

}  // namespace

int ComboBoxAccessible::childCount() const {
    return openList(widget()) != nullptr ? 1 : 0;
}

QAccessibleInterface* ComboBoxAccessible::child(int index) const {
    QAbstractItemView* list = openList(widget());
    return index == 0 && list != nullptr ? QAccessible::queryAccessibleInterface(list) : nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QAbstractItemView* list = openList(widget());
    return list != nullptr && child != nullptr && child->object() == list ? 0 : -1;
}
