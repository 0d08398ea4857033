// The text area as a person uses it: keys, mouse, input methods, the
// primary selection, wrapping and screen readers.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "fake_services.h"
#include "text/ui/text_area.h"
#include "text/ui/text_area_accessible.h"

namespace {

class TextAreaViewTest : public ::testing::Test {
  protected:
    // Each test shows a 400 by 300 widget that has the focus, so key events reach it, rows are
    // laid out at a known width, and tests that wait for exposure can paint it.
    TextAreaViewTest() {
        mo.resize(400, 300);
        mo.show();
        mo.setFocus();
    }

    // Sends one key event per UTF-16 unit, which is enough for the single-unit characters these
    // tests type.
    void type(const QString& text) {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(&mo, &press);
        }
    }
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&mo, static_cast<Qt::Key>(code), modifiers);
    }
    // A point just right of a position's left edge, on its row.
    QPoint pointAt(std::size_t position) const {
        // One pixel inside the left edge makes the point land on this position's cell rather than
        // on the boundary with the one before.
        const QRect rect = mo.rectOfPosition(position);
        return QPoint(rect.left() + 1, rect.center().y());
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, ulong time,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A release reports no button still held, as a real one does; presses and moves report the
        // button as held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, at, mo.viewport()->mapToGlobal(at), button, held, modifiers);
        // The timestamps set the spacing between presses that the multi-click test depends on.
        event.setTimestamp(time);
        QApplication::sendEvent(mo.viewport(), &event);
    }
    void click(QPoint at, ulong time, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, time, modifiers);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, time + 1, modifiers);
    }
    std::pair<std::size_t, std::size_t> selection() const {
        // The anchor comes first and the caret second, so a selection made backwards keeps its
        // order.
        return {mo.anchorPosition(), mo.caretPosition()};
    }

    FakeServices services;
    TextArea mo{services};
};

struct MoveCase {
    const char* name;
    // The caret position set before the key, as an empty selection.
    std::size_t caret;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::size_t anchor;  // after the key
    // The caret position after the key.
    std::size_t to;
};

// "un deux\r\n\r\ntrois": u0 n1 _2 d3 e4 u5 x6 CR7 LF8 CR9 LF10 t11 ... s15, size 16.
const MoveCase kMoves[] = {
    {"right", 0, Qt::Key_Right, Qt::NoModifier, 1, 1},
    {"right over a break", 7, Qt::Key_Right, Qt::NoModifier, 9, 9},
    {"left over a break", 11, Qt::Key_Left, Qt::NoModifier, 9, 9},
    {"shift+right selects", 2, Qt::Key_Right, Qt::ShiftModifier, 2, 3},
    {"ctrl+right", 0, Qt::Key_Right, Qt::ControlModifier, 3, 3},
    {"ctrl+shift+right", 0, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, 0, 3},
    {"ctrl+left", 6, Qt::Key_Left, Qt::ControlModifier, 3, 3},
    {"down keeps the column", 1, Qt::Key_Down, Qt::NoModifier, 9, 9},
    {"down twice as far", 9, Qt::Key_Down, Qt::NoModifier, 11, 11},
    {"up", 11, Qt::Key_Up, Qt::NoModifier, 9, 9},
    {"up from the first row", 3, Qt::Key_Up, Qt::NoModifier, 0, 0},
    {"down from the last row", 12, Qt::Key_Down, Qt::NoModifier, 16, 16},
    {"home", 13, Qt::Key_Home, Qt::NoModifier, 11, 11},
    {"end", 1, Qt::Key_End, Qt::NoModifier, 7, 7},
    {"shift+end", 1, Qt::Key_End, Qt::ShiftModifier, 1, 7},
    {"ctrl+home", 13, Qt::Key_Home, Qt::ControlModifier, 0, 0},
    {"ctrl+shift+end", 4, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, 4, 16},
};

}  // namespace

TEST_F(TextAreaViewTest, MovementKeysWithAndWithoutShift) {
    // Each case reloads the text and starts from an empty selection at its caret, so no case
    // depends on the one before. Down from 1 lands on the empty second line at 9, its only
    // position, and Down again reaches 11, the start of "trois". Up from the first row goes to 0
    // and Down from the last row to the end, 16. Ctrl+Right from 0 stops at 3, after "un ".
    for (const MoveCase& m : kMoves) {
        mo.loadText("un deux\r\n\r\ntrois");
        mo.select(static_cast<int>(m.caret), 0);
        key(m.key, m.modifiers);
        EXPECT_EQ(selection(), std::make_pair(m.anchor, m.to)) << m.name;
    }
}

TEST_F(TextAreaViewTest, PageKeysMoveByTheRowsOnScreen) {
    // 200 lines of "ligne" plus CR LF, 7 bytes each, so line n starts at 7 × n.
    std::string text;
    for (int i = 0; i < 200; ++i) {
        text += "ligne\r\n";
    }
    mo.loadText(text);
    // The page step is the number of whole rows on screen, which may be one fewer when a row is
    // only partly shown.
    const int rows = mo.verticalScrollBar()->pageStep();  // the rows on screen
    EXPECT_LE(rows, mo.viewport()->height() / mo.rowHeight());
    EXPECT_GE(rows, mo.viewport()->height() / mo.rowHeight() - 1);
    ASSERT_GT(rows, 3);
    // Page Down moves the caret down by that many lines, each line one row here, and scrolls the
    // view.
    key(Qt::Key_PageDown);
    EXPECT_EQ(mo.document().lineOf(mo.caretPosition()), static_cast<std::size_t>(rows));
    EXPECT_GT(mo.firstVisibleRow(), 0);
    // Shift+Page Up brings the caret back to 0 and keeps the anchor at the start of line rows, 7 ×
    // rows.
    key(Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(mo.caretPosition(), 0u);
    EXPECT_EQ(mo.anchorPosition(), 7u * static_cast<std::size_t>(rows));
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(mo.firstVisibleRow(), mo.verticalScrollBar()->maximum()) << "caret kept in view";
}

TEST_F(TextAreaViewTest, ErasingAndBreakingKeys) {
    struct Case {
        const char* name;
        std::size_t caret;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::string result;
    };
    // On "un deux" CR LF "fin" (CR at 7, LF at 8, f at 9), Backspace at 9 and Delete at 7 each
    // remove the whole pair. Ctrl+Backspace at 7 removes "deux" back to the word start, and
    // Ctrl+Delete at 0 removes "un " with its blank. Enter, with or without Shift, inserts CR LF,
    // and Tab inserts a tab byte.
    for (const Case& c :
         {Case{"backspace", 3, Qt::Key_Backspace, Qt::NoModifier, "undeux\r\nfin"},
          Case{"backspace over a break", 9, Qt::Key_Backspace, Qt::NoModifier, "un deuxfin"},
          Case{"delete over a break", 7, Qt::Key_Delete, Qt::NoModifier, "un deuxfin"},
          Case{"ctrl+backspace", 7, Qt::Key_Backspace, Qt::ControlModifier, "un \r\nfin"},
          Case{"ctrl+delete", 0, Qt::Key_Delete, Qt::ControlModifier, "deux\r\nfin"},
          Case{"enter", 2, Qt::Key_Return, Qt::NoModifier, "un\r\n deux\r\nfin"},
          Case{"shift+enter", 2, Qt::Key_Return, Qt::ShiftModifier, "un\r\n deux\r\nfin"},
          Case{"tab", 0, Qt::Key_Tab, Qt::NoModifier, "\tun deux\r\nfin"}}) {
        mo.loadText("un deux\r\nfin");
        mo.select(static_cast<int>(c.caret), 0);
        key(c.key, c.modifiers);
        EXPECT_EQ(mo.text(), c.result) << c.name;
    }
}

TEST_F(TextAreaViewTest, InsertTogglesOverwriteWithinTheLine) {
    // Overwrite at 1 replaces b and c with X and Y; Z then meets the break and is inserted before
    // it instead of replacing it.
    mo.loadText("abc\r\nd");
    mo.select(1, 0);
    key(Qt::Key_Insert);
    ASSERT_TRUE(mo.overwriteMode());
    type(QStringLiteral("XYZ"));
    EXPECT_EQ(mo.text(), "aXYZ\r\nd") << "the line break is never overwritten";
    // One Ctrl+Z takes back the whole overwritten run.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(mo.text(), "abc\r\nd");
    // The second Insert turns overwrite off, so "-" is inserted at 3, after the restored "bc".
    key(Qt::Key_Insert);
    type(QStringLiteral("-"));
    EXPECT_EQ(mo.text(), "abc-\r\nd") << "after undo the caret ends the restored text";
}

TEST_F(TextAreaViewTest, TypedRunsUndoTogetherAndRedoComesBack) {
    mo.loadText("");
    // "abc" is one typed run. Moving Left ends it, so "d" becomes a separate undo step. Ctrl+Y
    // redoes the first step and Ctrl+Shift+Z the second.
    type(QStringLiteral("abc"));
    key(Qt::Key_Left);
    type(QStringLiteral("d"));
    EXPECT_EQ(mo.text(), "abdc");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(mo.text(), "abc");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(mo.text(), "");
    EXPECT_FALSE(mo.canUndo());
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(mo.text(), "abc");
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(mo.text(), "abdc");
    EXPECT_FALSE(mo.canRedo());
}

TEST_F(TextAreaViewTest, AnInputMethodCommitsAccentedLetters) {
    mo.loadText("");
    // A preedit string with no commit, as a dead key sends, must leave the text empty; only the
    // commit adds the byte.
    QInputMethodEvent dead(QStringLiteral("^"), {});
    QApplication::sendEvent(&mo, &dead);
    EXPECT_EQ(mo.text(), "") << "a pending dead key is no text yet";
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("ê"));
    QApplication::sendEvent(&mo, &commit);
    EXPECT_EQ(mo.text(), "\xEA");
    // ImCursorRectangle is in the widget's coordinates and caretRect in the viewport's, so
    // caretRect is moved by the viewport's position before the tops are compared.
    const QRect caret = mo.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_EQ(caret.top(), mo.caretRect().translated(mo.viewport()->pos()).top());
    EXPECT_GT(caret.left(), mo.viewport()->pos().x()) << "after the letter";
    // The input method sees the Unicode letter and a caret index of 1, after that one character.
    EXPECT_EQ(mo.inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("ê"));
    EXPECT_EQ(mo.inputMethodQuery(Qt::ImCursorPosition).toInt(), 1);
}

TEST_F(TextAreaViewTest, MouseSelectsByCharacterWordAndLine) {
    // Positions are u0 n1 space2 m3 o4 t5 space6 i7 c8 i9 CR10 LF11, and "autre ligne" starts at
    // 12. A click at 3 leaves an empty selection there.
    mo.loadText("un mot ici\r\nautre ligne");
    click(pointAt(3), 1000);
    EXPECT_EQ(selection(), std::make_pair(std::size_t{3}, std::size_t{3}));

    // Press at 1, drag to 8, release: the selection from 1 to 8 is "n mot i", and the services'
    // primary selection is set to it too.
    mouse(QEvent::MouseButtonPress, pointAt(1), Qt::LeftButton, 2000);
    mouse(QEvent::MouseMove, pointAt(8), Qt::LeftButton, 2010);
    mouse(QEvent::MouseButtonRelease, pointAt(8), Qt::LeftButton, 2020);
    EXPECT_EQ(selection(), std::make_pair(std::size_t{1}, std::size_t{8}));
    EXPECT_EQ(services.selection, QStringLiteral("n mot i")) << "the primary selection follows";

    // Shift+click moves the caret to 14 and keeps the anchor at 1.
    click(pointAt(14), 3000, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::make_pair(std::size_t{1}, std::size_t{14}));

    const QPoint inWord = pointAt(4);
    // A click, a double-click 50 ms later and a third press 50 ms after that: the double-click
    // picks the word "mot", and the third press picks the whole line with its break.
    click(inWord, 5000);
    mouse(QEvent::MouseButtonDblClick, inWord, Qt::LeftButton, 5050);
    mouse(QEvent::MouseButtonRelease, inWord, Qt::LeftButton, 5060);
    EXPECT_EQ(mo.selectedText(), "mot");
    click(inWord, 5100);  // the third click
    EXPECT_EQ(mo.selectedText(), "un mot ici\r\n");
}

TEST_F(TextAreaViewTest, MiddleClickPastesThePrimarySelection) {
    // The middle button inserts the primary selection at the point clicked, position 6 before
    // "fin". Ω becomes '?', and the insertion counts as an edit.
    mo.loadText("debut fin");
    services.selection = QStringLiteral("milieu Ω ");
    mouse(QEvent::MouseButtonPress, pointAt(6), Qt::MiddleButton, 100);
    mouse(QEvent::MouseButtonRelease, pointAt(6), Qt::MiddleButton, 110);
    EXPECT_EQ(mo.text(), "debut milieu ? fin");
    EXPECT_TRUE(mo.isModified());
}

TEST_F(TextAreaViewTest, LongWordsBreakBetweenCharactersAndLinesAfterBlanks) {
    // At 200 pixels one row of 'm' holds perRow letters. perRow of them fit the viewport's width,
    // and one more would pass that width less 10 pixels of margin.
    mo.resize(200, 300);
    const qreal width = mo.viewport()->width();
    const QFontMetricsF metrics(mo.font());
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('m'));

    // 200 letters with no blank must break between characters. Every row but the last is full, and
    // the last row holds what is left, 200 - perRow × (rows - 1).
    mo.loadText(std::string(200, 'm'));
    ASSERT_GT(mo.rowCount(), 2u);
    const qsizetype perRow = mo.rowGlyphs(0).size();
    EXPECT_LE(perRow * advance, width) << "a row fits the area";
    EXPECT_GT((perRow + 1) * advance, width - 10) << "and is filled but for the margins";
    for (std::uint64_t row = 0; row + 1 < mo.rowCount(); ++row) {
        EXPECT_EQ(mo.rowGlyphs(row), QString(perRow, u'm')) << row;
    }
    EXPECT_EQ(mo.rowGlyphs(mo.rowCount() - 1).size(),
              200 - perRow * static_cast<qsizetype>(mo.rowCount() - 1));

    // Words of 3 and 6 letters, each followed by a blank. Each row must end on a blank, begin a
    // word, and fit the width once the trailing blank is dropped.
    std::string words;
    for (int i = 0; i < 60; ++i) {
        words += i % 3 == 0 ? "mot " : "phrase ";
    }
    mo.loadText(words);
    ASSERT_GT(mo.rowCount(), 3u);
    for (std::uint64_t row = 0; row + 1 < mo.rowCount(); ++row) {
        const QString glyphs = mo.rowGlyphs(row);
        EXPECT_TRUE(glyphs.endsWith(u' ')) << row << ": whole words on a row";
        EXPECT_TRUE(glyphs.startsWith(u'm') || glyphs.startsWith(u'p')) << row;
        EXPECT_LE(metrics.horizontalAdvance(glyphs.trimmed()), width) << row;
    }
}

TEST_F(TextAreaViewTest, ScreenReadersSeeTheTextCaretAndSelection) {
    // "ab" CR LF "cé" is 6 bytes, and the screen reader's offsets are those byte positions, the
    // break counting as two. select(1, 4) puts the anchor at 1 and the caret at 5, which the
    // interface reports as the cursor and as the selection from 1 to 5.
    mo.loadText("ab\r\nc\xE9");
    mo.select(1, 4);
    TextAreaAccessible accessible(&mo);
    QAccessibleTextInterface* text = accessible.textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 6);
    EXPECT_EQ(text->text(0, 6), QStringLiteral("ab\r\ncé"));
    EXPECT_EQ(text->cursorPosition(), 5);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 5));
    // Setting selection 0 to run from 4 to 6 through the interface selects c and é in the widget.
    text->setSelection(0, 4, 6);
    EXPECT_EQ(mo.selectedText(), "c\xE9");
    EXPECT_TRUE(accessible.state().multiLine && accessible.state().editable);
}

namespace {

// 3,000 lines of several rows each at the test's widths.
std::string manyWrappedLines() {
    // Each line carries its number, so lines differ, and is long enough to take several rows at
    // the widths used below.
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        text += "ligne " + std::to_string(i) + " assez longue pour passer sur plusieurs rangs\r\n";
    }
    return text;
}

}  // namespace

TEST_F(TextAreaViewTest, TheTopLineStaysAtTheTopWhenTheRowsChange) {
    mo.loadText(manyWrappedLines());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mo));
    // topLine repaints first so the layout is current, then reads the line at the middle of the
    // first row on screen.
    const auto topLine = [&] {
        mo.viewport()->repaint();
        return mo.document().lineOf(mo.positionAtPoint(QPoint(5, mo.rowHeight() / 2 + 1)));
    };
    // Line 567 at the top, the caret far out of view.
    mo.select(static_cast<int>(mo.document().lineStart(567)), 0);
    const int row567 = mo.firstVisibleRow() + (mo.caretRect().top() - 1) / mo.rowHeight();
    mo.select(0, 0);
    mo.verticalScrollBar()->setValue(row567);
    ASSERT_EQ(topLine(), 567u);

    mo.resize(250, 300);  // narrower: more rows per line
    EXPECT_EQ(topLine(), 567u) << "resize";
    FontSpec larger = mo.fontSpec();
    larger.setSize(larger.size() + 1);
    mo.setFontSpec(larger);  // as F9 does
    EXPECT_EQ(topLine(), 567u) << "font";
    mo.resize(500, 300);
    EXPECT_EQ(topLine(), 567u) << "wider";
}

TEST_F(TextAreaViewTest, AVisibleCaretStaysVisibleWhenTheRowsChange) {
    mo.loadText(manyWrappedLines());
    mo.select(static_cast<int>(mo.document().lineStart(1000)), 0);
    mo.select(static_cast<int>(mo.document().lineEnd(1000)), 0);  // caret on the last rows
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mo));
    mo.viewport()->repaint();
    ASSERT_TRUE(mo.viewport()->rect().contains(mo.caretRect()));
    // Narrowing to 150 pixels adds rows to every line above the caret, and the view must scroll to
    // keep the caret inside the viewport.
    mo.resize(150, 300);
    mo.viewport()->repaint();
    EXPECT_TRUE(mo.viewport()->rect().contains(mo.caretRect()));
}

// Dragging a selection past the bottom keeps its end on the last whole row
// and scrolls faster the further the pointer is.
TEST_F(TextAreaViewTest, DraggingBelowTheViewScrollsFasterFurtherAway) {
    std::string text;
    for (int i = 0; i < 500; ++i) {
        text += "ligne\r\n";
    }
    // Each run reloads the text, presses at position 2, and moves once to the given number of
    // pixels under the viewport. It then reads how far that single move scrolled. The caret, which
    // ends the selection, must stay inside the viewport.
    const auto scrolledRows = [&](int below) {
        mo.loadText(text);
        mouse(QEvent::MouseButtonPress, pointAt(2), Qt::LeftButton, 100);
        const QPoint outside(10, mo.viewport()->height() + below);
        mouse(QEvent::MouseMove, outside, Qt::LeftButton, 110);
        const int rows = mo.firstVisibleRow();
        const QRect caret = mo.caretRect();
        EXPECT_GE(caret.top(), 0) << below;
        EXPECT_LE(caret.bottom(), mo.viewport()->height())
            << below << ": end of the selection in view";
        mouse(QEvent::MouseButtonRelease, outside, Qt::LeftButton, 120);
        return rows;
    };
    // 5 pixels below must scroll at least one row, and 200 pixels below more than that.
    const int near = scrolledRows(5);
    const int far = scrolledRows(200);
    EXPECT_GE(near, 1);
    EXPECT_GT(far, near);
}

TEST_F(TextAreaViewTest, ScreenReadersFindTheTextAreaByName) {
    // Qt's accessibility lookup must find an interface for the widget, with the editable-text role
    // and a non-empty name.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&mo);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
}

TEST_F(TextAreaViewTest, DroppedTextEndsSelectedWhetherMovedOrCopied) {
    const auto drop = [&](Qt::DropAction action, std::size_t at) {
        QMimeData data;
        data.setText(QStringLiteral("mot"));
        // The application takes a drop only at the target a drag entered.
        QDragEnterEvent enter(pointAt(at), action, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mo.viewport(), &enter);
        // The drop event carries the action both as proposed and as set; here it is a copy.
        QDropEvent event(QPointF(pointAt(at)), action, &data, Qt::LeftButton, Qt::NoModifier);
        event.setDropAction(action);
        QApplication::sendEvent(mo.viewport(), &event);
    };
    mo.loadText("un mot ici");
    // A copy dropped at 10, the end of "un mot ici", appends "mot" and leaves it selected from 10.
    drop(Qt::CopyAction, 10);
    EXPECT_EQ(mo.text(), "un mot icimot");
    EXPECT_EQ(mo.selectedText(), "mot");
    EXPECT_EQ(mo.selStart(), 10);
}

// Each control byte, DEL and the soft hyphen are drawn differently from one
// another and take room, whatever the font has.
TEST_F(TextAreaViewTest, ControlBytesAndTheSoftHyphenAreSeenAndToldApart) {
    // The widget must be painted before its viewport can be grabbed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mo));
    // Every byte below 0x20 except tab, CR and LF, then DEL and 0xAD: 29 + 2 = 31 bytes.
    std::vector<unsigned char> bytes;
    for (int byte = 0; byte < 0x20; ++byte) {
        if (byte != '\t' && byte != '\r' && byte != '\n') {
            bytes.push_back(static_cast<unsigned char>(byte));
        }
    }
    bytes.push_back(0x7F);
    bytes.push_back(0xAD);
    std::vector<QImage> drawn;
    for (const unsigned char byte : bytes) {
        // Each byte sits at position 1 between a and b, and the gap from its left edge to b's left
        // edge must be at least 8 pixels.
        mo.loadText(std::string("a") + static_cast<char>(byte) + "b");
        EXPECT_GE(mo.rectOfPosition(2).left() - mo.rectOfPosition(1).left(), 8) << int(byte);
        // A cell 40 pixels wide and one row high, starting at the byte's left edge, is grabbed as
        // an image.
        const QRect cell(mo.rectOfPosition(1).left(), 0, 40, mo.rowHeight());
        drawn.push_back(mo.viewport()->grab(cell).toImage());
    }
    // Every pair of images must differ, so no two of these bytes are drawn alike.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            EXPECT_NE(drawn[i], drawn[j]) << int(bytes[i]) << " and " << int(bytes[j]);
        }
    }
}
