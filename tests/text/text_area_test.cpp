/*
 * Drives a TextArea built on FakeServices through its public calls and synthetic Qt events, then
 * checks the bytes it holds. Loading, typing, pasting, dropping and input-method commits all end
 * as single-byte text whose line breaks are CR LF, with one '?' for each character that has no
 * byte. Positions and lengths count bytes, and a break counts as two. The tests also follow the
 * undo history, the modified flag, the size limit and its notices, the clipboard as the services
 * keep it, and how a FontSpec and a background colour reach the widget's font and palette.
 */
#include "text/ui/text_area.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <vector>

#include "byte_texts.h"
#include "fake_services.h"

namespace {

// Lets a test drop data as a drag and drop would.
class DroppableTextArea : public TextArea {
  public:
    using TextArea::insertFromMimeData;
    using TextArea::TextArea;
};

// Each test gets a fresh pair; services is declared before mo, so it is built first and destroyed
// last, around the widget made from it.
class TextAreaTest : public ::testing::Test {
  protected:
    FakeServices services;
    DroppableTextArea mo{services};

    // One key event per character, carrying the character as a keyboard
    // layout would, so letters outside Latin-1 can be typed too.
    void typeText(const QString& text) {
        // A high surrogate and the low one after it go out as one event, so an emoji is one typed
        // character; adding length - 1 to i skips the second unit.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
            QApplication::sendEvent(&mo, &press);
            i += length - 1;
        }
    }
};

}  // namespace

// loadText takes raw bytes and text() returns them with breaks as CR LF; 256 + 2 is the length
// once each of the two break bytes has grown into a pair.
TEST_F(TextAreaTest, EveryByteValueSurvivesLoadAndText) {
    mo.loadText(allBytes());
    EXPECT_EQ(mo.text(), withEveryBreakCrlf(allBytes()));
    EXPECT_EQ(mo.textLength(), 256 + 2);
    // Each byte on its own between two letters, so no neighbour can hide it.
    for (int byte = 0; byte < 256; ++byte) {
        // CR and LF are skipped because a lone one comes back as a CR LF pair, not as it was
        // loaded.
        if (byte == '\r' || byte == '\n') {
            continue;
        }
        const std::string bytes = std::string("a") + static_cast<char>(byte) + "b";
        mo.loadText(bytes);
        EXPECT_EQ(mo.text(), bytes) << byte;
    }
}

TEST_F(TextAreaTest, EachKindOfLineBreakBecomesCrLf) {
    struct Case {
        std::string loaded;
        std::string text;
        int lines;
    };
    // LF followed by CR is two breaks, not one pair, so "a, LF, CR, b" gains two pairs and has 3
    // lines. A trailing break adds no empty line ("a" with CR LF has 1 line), and empty text has 0
    // lines.
    for (const Case& c :
         {Case{"a\r\nb", "a\r\nb", 2}, Case{"a\rb", "a\r\nb", 2}, Case{"a\nb", "a\r\nb", 2},
          Case{"a\r\r\nb", "a\r\n\r\nb", 3}, Case{"a\n\rb", "a\r\n\r\nb", 3},
          Case{"a\r\n", "a\r\n", 1}, Case{"\r", "\r\n", 1}, Case{"", "", 0}, Case{"x", "x", 1}}) {
        mo.loadText(c.loaded);
        EXPECT_EQ(mo.text(), c.text);
        EXPECT_EQ(mo.textLength(), static_cast<int>(c.text.size()));
        EXPECT_EQ(mo.lineCount(), c.lines);
    }
}

// undoEdit with nothing to undo leaves the loaded text as it is.
TEST_F(TextAreaTest, LoadingClearsTheModifiedFlagAndLeavesNothingToUndo) {
    typeText(QStringLiteral("abc"));
    EXPECT_TRUE(mo.isModified());
    mo.loadText("nouveau");
    EXPECT_FALSE(mo.isModified());
    EXPECT_FALSE(mo.canUndo());
    mo.undoEdit();
    EXPECT_EQ(mo.text(), "nouveau");
}

// é and € have bytes and keep them, 0xE9 and 0x80. Ω and the emoji, sent as one surrogate pair,
// each become a single '?'. rowGlyphs shows each stored byte as its character again.
TEST_F(TextAreaTest, TypedCharactersWithoutAByteBecomeQuestionMarks) {
    typeText(QStringLiteral("é€Ω") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("x"));
    EXPECT_EQ(mo.text(), "\xE9\x80??x");
    EXPECT_EQ(mo.rowGlyphs(0), QStringLiteral("é€??x"));  // as on screen
}

// Shift does not change what Enter does: the break is stored as CR LF and starts a second line.
TEST_F(TextAreaTest, ShiftEnterIsAnOrdinaryLineBreak) {
    typeText(QStringLiteral("a"));
    QTest::keyClick(&mo, Qt::Key_Return, Qt::ShiftModifier);
    typeText(QStringLiteral("b"));
    EXPECT_EQ(mo.text(), "a\r\nb");
    EXPECT_EQ(mo.lineCount(), 2);
}

// Alt with a key is a command key, and the program has none with Alt: the
// letter the keyboard sends with it is not typed. Ctrl+Alt stays AltGr,
// which types on the keyboards that send it so.
TEST_F(TextAreaTest, KeysWithAltTypeNothingButAltGrTypes) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString sent;
        std::string typed;
    };
    // Ctrl together with Alt stands for AltGr, which is why the € case still types its byte 0x80.
    // Alt alone, with or without Shift, types nothing and leaves the flag unset.
    const Qt::KeyboardModifiers altGr = Qt::ControlModifier | Qt::AltModifier;
    const Case cases[] = {
        {Qt::Key_F, Qt::AltModifier, "f", ""},
        {Qt::Key_E, Qt::AltModifier, "e", ""},
        {Qt::Key_Q, Qt::AltModifier, "q", ""},
        {Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier, "E", ""},
        {Qt::Key_E, altGr, QStringLiteral("€"), "\x80"},
        {Qt::Key_E, Qt::ShiftModifier, "E", "E"},
    };
    for (const Case& c : cases) {
        // Each case starts from empty loaded text, which also clears the flag, so the flag
        // afterwards shows only whether this key typed something.
        mo.loadText("");
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.sent);
        QApplication::sendEvent(&mo, &press);
        EXPECT_EQ(mo.text(), c.typed) << c.sent.toStdString() << " " << c.modifiers.toInt();
        EXPECT_EQ(mo.isModified(), !c.typed.empty()) << c.sent.toStdString();
    }
}

// Typing, pasting, dropping and loading past the size the text can be read
// back in are refused with a notice, the text as it was.
TEST_F(TextAreaTest, TextPastItsLargestSizeIsRefusedWithANotice) {
    // Limit 6. "abcd" fits. Pasting "xyz" would make 7 and is refused with the first notice. "ef"
    // reaches exactly 6. Typing "g", dropping "h" and replacing all six bytes by seven are each
    // refused with one notice, 4 notices in all.
    mo.setLargestSize(6);
    typeText(QStringLiteral("abcd"));
    services.clipboard = QStringLiteral("xyz");
    mo.pasteClipboard();
    EXPECT_EQ(mo.text(), "abcd");
    ASSERT_EQ(services.notices.size(), 1u);
    EXPECT_EQ(services.notices[0].text,
              QStringLiteral("Le texte dépasserait la taille maximale de 512 Mo"));
    typeText(QStringLiteral("ef"));
    typeText(QStringLiteral("g"));
    QMimeData dropped;
    dropped.setText(QStringLiteral("h"));
    mo.insertFromMimeData(&dropped);
    EXPECT_EQ(mo.text(), "abcdef");
    EXPECT_EQ(services.notices.size(), 3u);
    mo.select(0, 6);
    mo.replaceSelection("0123456");
    EXPECT_EQ(mo.text(), "abcdef");
    EXPECT_EQ(services.notices.size(), 4u);
}

TEST_F(TextAreaTest, PastedTextIsFixedAsItEnters) {
    // Ω has no byte and becomes '?'. The CR LF stays one pair, and the lone CR before d becomes CR
    // LF.
    services.clipboard = QStringLiteral("aΩb\r\nc\rd");
    mo.pasteClipboard();
    EXPECT_EQ(mo.text(), "a?b\r\nc\r\nd");
    // The text is emptied so the keyboard paste is judged on its own result rather than added to
    // the first.
    mo.loadText("");
    QTest::keyClick(&mo, Qt::Key_V, Qt::ControlModifier);  // the keyboard's paste
    EXPECT_EQ(mo.text(), "a?b\r\nc\r\nd");
    mo.loadText("");
    QMimeData dropped;
    // The arrow has no byte either, so the drop gives "?x".
    dropped.setText(QStringLiteral("→x"));
    mo.insertFromMimeData(&dropped);  // drag and drop
    EXPECT_EQ(mo.text(), "?x");
}

TEST_F(TextAreaTest, InputMethodTextIsFixedAsItEnters) {
    // A commit string with no preedit enters as typed text: the ideograph becomes '?' and é
    // becomes its byte 0xE9.
    QInputMethodEvent event;
    event.setCommitString(QStringLiteral("日é"));
    QApplication::sendEvent(&mo, &event);
    EXPECT_EQ(mo.text(), "?\xE9");
}

TEST_F(TextAreaTest, ReplacingTheWholeTextIsOneUndoableEdit) {
    // The whole replacement is a single step. One undo restores the loaded text, and because the
    // load left no step, nothing is left to undo after it.
    mo.loadText("avant\r\nla ligne");
    mo.replaceAllText("apr\xE8s");
    EXPECT_EQ(mo.text(), "apr\xE8s");
    EXPECT_TRUE(mo.isModified());
    ASSERT_TRUE(mo.canUndo());
    mo.undoEdit();
    EXPECT_EQ(mo.text(), "avant\r\nla ligne");
    EXPECT_FALSE(mo.canUndo());
}

TEST_F(TextAreaTest, EveryEditSetsTheFlagAndOnlyTheProgramClearsIt) {
    mo.loadText("texte");
    // Font, background and selection calls come after the load and must leave the flag cleared.
    mo.setFontSpec(FontSpec{});
    mo.setBackground(rgbColor(1, 2, 3));
    mo.select(0, 2);
    EXPECT_FALSE(mo.isModified()) << "font, colour and selection are no edits";

    typeText(QStringLiteral("X"));
    EXPECT_TRUE(mo.isModified());
    // Undo counts as an edit, so the flag cleared here is set again even though the text is back
    // to the loaded one.
    mo.setModified(false);
    mo.undoEdit();  // back to the loaded text, still an edit
    EXPECT_EQ(mo.text(), "texte");
    EXPECT_TRUE(mo.isModified());

    // Deleting a selection sets the flag just as typing does.
    mo.setModified(false);
    mo.select(0, 1);
    mo.deleteSelection();
    EXPECT_TRUE(mo.isModified());
}

TEST_F(TextAreaTest, PositionsCountALineBreakAsTwo) {
    // Positions are a0 b1 CR2 LF3 c4 d5 CR6 LF7 CR8 LF9 e10, size 11. A selection starting at 4
    // with length 2 is exactly "cd".
    mo.loadText("ab\r\ncd\r\n\r\ne");
    mo.select(4, 2);
    EXPECT_EQ(mo.selectedText(), "cd");
    EXPECT_EQ(mo.selStart(), 4);
    EXPECT_EQ(mo.selLength(), 2);

    // Starting at 1 with 9 bytes reaches just before e and takes both breaks whole.
    mo.select(1, 9);
    EXPECT_EQ(mo.selectedText(), "b\r\ncd\r\n\r\n");
    EXPECT_EQ(mo.selLength(), 9);

    mo.select(3, 0);  // between CR and LF: before the break
    EXPECT_EQ(mo.selStart(), 2);
    mo.select(0, 1000);  // past the end: up to the end
    EXPECT_EQ(mo.selLength(), 11);

    QTest::keyClick(&mo, Qt::Key_End, Qt::ControlModifier);  // before 'e'... and after it
    EXPECT_EQ(mo.selStart(), 11);
    // From the end, Left goes back over e to 10; the next Left jumps the CR LF at 8 and 9 in one
    // step.
    QTest::keyClick(&mo, Qt::Key_Left);
    EXPECT_EQ(mo.selStart(), 10);
    QTest::keyClick(&mo, Qt::Key_Left);
    EXPECT_EQ(mo.selStart(), 8) << "a line break is one step of two positions";
    EXPECT_EQ(mo.selLength(), 0);
}

TEST_F(TextAreaTest, EveryCaretPositionRoundTrips) {
    // Empty lines, a plain line, a one-letter line and bytes above 127 all sit in one text, so
    // line starts, line ends and empty lines are all visited.
    const std::string text = "\r\n\r\nune ligne\r\n\r\nx\r\n\xE9t\xE9\r\n";
    mo.loadText(text);
    // Each byte offset up to the size is selected as a caret. An offset right after a CR lies
    // inside a pair and would move back, so only the other offsets must round-trip.
    for (int pos = 0; pos <= static_cast<int>(text.size()); ++pos) {
        if (pos > 0 && text[pos - 1] == '\r') {
            continue;  // inside a CR LF pair
        }
        mo.select(pos, 0);
        EXPECT_EQ(mo.selStart(), pos);
        EXPECT_EQ(mo.selectedText(), "");
    }
}

TEST_F(TextAreaTest, ReplaceSelectionLeavesTheCaretAfterTheInsertedText) {
    // Positions 3 to 7 hold "deux". The 13 inserted bytes, with the break counted as two, put the
    // caret at 3 + 13 = 16, the end of the text.
    mo.loadText("un deux");
    mo.select(3, 4);
    mo.replaceSelection("trois\r\nquatre");
    EXPECT_EQ(mo.text(), "un trois\r\nquatre");
    EXPECT_EQ(mo.selStart(), 16);
    EXPECT_EQ(mo.selLength(), 0);
    EXPECT_TRUE(mo.isModified());
    mo.undoEdit();
    EXPECT_EQ(mo.text(), "un deux");
}

TEST_F(TextAreaTest, ClipboardCommandsGoThroughTheServices) {
    // The selection from 1 with length 4 is b, CR LF, c. The clipboard gets it with a lone LF, and
    // pasting it back after the cut turns that into CR LF again.
    mo.loadText("ab\r\ncd");
    mo.select(1, 4);
    mo.copySelection();
    EXPECT_EQ(services.clipboard, QStringLiteral("b\nc"));
    mo.cutSelection();
    EXPECT_EQ(mo.text(), "ad");
    EXPECT_EQ(services.clipboard, QStringLiteral("b\nc"));
    mo.pasteClipboard();
    EXPECT_EQ(mo.text(), "ab\r\ncd");

    services.clipboard = QStringLiteral("x");
    // With an empty selection, copy and cut leave the clipboard as it was set.
    mo.select(0, 0);
    mo.copySelection();
    mo.cutSelection();
    EXPECT_EQ(services.clipboard, QStringLiteral("x")) << "nothing selected, nothing copied";
    // Pasting from an emptied clipboard changes nothing.
    services.clearClipboard();
    mo.pasteClipboard();
    EXPECT_EQ(mo.text(), "ab\r\ncd");
}

TEST_F(TextAreaTest, FontRoundTripsAndSetsTheCharacterHeight) {
    // The default spec gives a 13-pixel font. The expected pixel sizes here and in the next test
    // fit 4/3 of the size, rounded: 14 gives 18.67, so 19, and 20 gives 26.67, so 27.
    EXPECT_EQ(mo.fontSpec(), FontSpec{});
    EXPECT_EQ(mo.font().pixelSize(), 13);

    FontSpec spec;
    spec.name = "DejaVu Sans Mono";
    spec.setSize(14);
    spec.color = rgbColor(128, 0, 0);
    spec.bold = spec.italic = spec.underline = spec.strikeOut = true;
    spec.pitch = FontPitch::fpFixed;
    spec.charset = 1;
    mo.setFontSpec(spec);
    EXPECT_EQ(mo.fontSpec(), spec);
    EXPECT_EQ(mo.font().pixelSize(), 19);
    EXPECT_TRUE(mo.font().bold() && mo.font().italic() && mo.font().underline() &&
                mo.font().strikeOut());
    // The spec's colour becomes the palette's Text colour.
    EXPECT_EQ(mo.palette().color(QPalette::Text), QColor(128, 0, 0));

    // Zero and negative sizes are kept in the spec as given, yet the font itself still gets at
    // least one pixel.
    for (const int size : {0, -3}) {
        spec.setSize(size);
        mo.setFontSpec(spec);
        EXPECT_EQ(mo.fontSpec().size(), size);
        EXPECT_GE(mo.font().pixelSize(), 1);
    }
}

// Font and background are set before any text is loaded, and loadText must keep them. QFontInfo
// checks the size of the font actually resolved, not only the size requested.
TEST_F(TextAreaTest, LoadingKeepsTheFontAndColours) {
    FontSpec spec;
    spec.setSize(20);
    mo.setFontSpec(spec);
    mo.setBackground(rgbColor(0, 128, 0));
    mo.loadText("texte\r\nsuite");
    EXPECT_EQ(mo.font().pixelSize(), 27);
    EXPECT_EQ(QFontInfo(mo.font()).pixelSize(), 27);
    EXPECT_EQ(mo.palette().color(QPalette::Base), QColor(0, 128, 0));
}

TEST_F(TextAreaTest, ColoursRoundTripAndSystemColoursFollowThePalette) {
    // clWindow is the default background and stands for the system's Base colour. The widget's
    // colours match the application palette until a plain RGB colour is set, and match it again
    // once clWindow is set back.
    const QPalette system = QApplication::palette(&mo);
    EXPECT_EQ(mo.background(), clWindow);
    EXPECT_EQ(mo.palette().color(QPalette::Base), system.color(QPalette::Base));
    EXPECT_EQ(mo.palette().color(QPalette::Text), system.color(QPalette::Text));

    mo.setBackground(rgbColor(0, 0, 128));
    EXPECT_EQ(mo.background(), rgbColor(0, 0, 128));
    EXPECT_EQ(mo.palette().color(QPalette::Base), QColor(0, 0, 128));
    mo.setBackground(clWindow);
    EXPECT_EQ(mo.palette().color(QPalette::Base), system.color(QPalette::Base));
}

TEST_F(TextAreaTest, TheSelectionStaysVisibleWithoutTheFocus) {
    // The Inactive highlight colours equal the Active ones, so a selection looks the same after
    // focus moves elsewhere.
    const QPalette palette = mo.palette();
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight),
              palette.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::HighlightedText),
              palette.color(QPalette::Active, QPalette::HighlightedText));
}

TEST_F(TextAreaTest, HasAVerticalScrollBarOnly) {
    // Only vertical scrolling is offered; long lines wrap instead.
    mo.loadText("une ligne");
    EXPECT_EQ(mo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(mo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}
