/*
 * Keeps Qt's document in Unicode, with one character per line break, while offering the program
 * code page 1252 bytes with CR LF breaks and positions that count a break as two. Text crosses
 * through the codec's decode and encode functions, and positions cross through crlfFromQt and
 * qtFromCrlf. The area's own modified_ flag is set by noteChange on every change except during a
 * load, which LoadingScope brackets. Typed or composed text that needsEnteringFix flags, and all
 * pasted or dropped text, goes through enteringText first. The copy, cut and paste keys use the
 * Services clipboard.
 */
#include "platform/ui/text_area.h"

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <limits>

#include "platform/core/byte_file.h"
#include "platform/core/line_positions.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/color_convert.h"
#include "platform/ui/font_convert.h"
#include "platform/ui/services.h"
#include "platform/ui/text_codec.h"

namespace {

// While a file loads: no undo record, no modified flag; both come back
// whatever happens.
class LoadingScope {
  public:
    // loading_ makes noteChange ignore the clear and the inserts of a load. The destructor
    // restores both settings even when the load throws, so a failed load never leaves undo
    // switched off.
    LoadingScope(QTextDocument& doc, bool& loading) : doc_(doc), loading_(loading) {
        loading_ = true;
        doc_.setUndoRedoEnabled(false);
    }
    ~LoadingScope() {
        doc_.setUndoRedoEnabled(true);
        loading_ = false;
    }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

  private:
    QTextDocument& doc_;
    bool& loading_;
};

// Bytes handed to decodeDocumentInChunks per piece of a load (1 MiB).
constexpr std::size_t kLoadChunkBytes = 1 << 20;
// Positions are ints and every byte costs the document about six; beyond
// this a file would exhaust memory or positions long before it showed.
constexpr std::size_t kLargestFile = std::size_t{512} << 20;

int clampToInt(long long value) {
    // Clamps to 0..INT_MAX: a negative value becomes 0, and a start plus length past an int's
    // range becomes the largest int.
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

TextArea::TextArea(Services& services, QWidget* parent)
    : QPlainTextEdit(parent), services_(services) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that came and went would change the width of every line and lay
    // out the whole document again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(document(), &QTextDocument::contentsChange, this, &TextArea::noteChange);
    applyColors();
    setFont(toQFont(font_));
}

void TextArea::noteChange(int, int removed, int added) {
    // A contentsChange with nothing removed or added (a format change) does not count as a
    // modification.
    if (!loading_ && (removed != 0 || added != 0)) {
        modified_ = true;
    }
}

// --- whole text ---------------------------------------------------------

std::string TextArea::text() const {
    return encodeDocument(document()->toRawText());
}

int TextArea::textLength() const {
    const QTextDocument* doc = document();
    // characterCount includes one final paragraph separator, hence the first -1. Each break
    // between blocks counts twice in program positions, so blockCount - 1 is added on top.
    // Example: "ab\ncd" has 6 characters and 2 blocks, giving 6 - 1 + 2 - 1 = 6, the length of
    // "ab\r\ncd".
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

void TextArea::loadText(const std::string& bytes) {
    loadDocument(bytes);
}

// A large document goes in piece by piece, in one edit with no undo record,
// straight into the document: no whole decoded copy, no reformatting pass.
void TextArea::loadDocument(std::string_view bytes) {
    BusyCursor busy;
    QTextDocument* doc = document();
    {
        const LoadingScope scope(*doc, loading_);
        // Clearing inside the scope keeps the clear out of the undo history and away from the
        // modified flag.
        doc->clear();
        QTextCursor end(doc);
        // The edit block groups every inserted piece into a single document edit.
        end.beginEditBlock();
        decodeDocumentInChunks(bytes, kLoadChunkBytes,
                               [&end](const QString& piece) { end.insertText(piece); });
        end.endEditBlock();
    }
    // The caret is put at the start and the flag is cleared after the scope has closed, whatever
    // the load itself did to either.
    setTextCursor(QTextCursor(doc));
    setModified(false);
}

void TextArea::replaceAllText(const std::string& bytes) {
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    // Not inside LoadingScope, so noteChange sets modified_, and the select-and-insert is one undo
    // step.
    cursor.insertText(decodeDocument(bytes));
    setTextCursor(cursor);
}

// --- positions ----------------------------------------------------------

int TextArea::crlfFromQt(int position) const {
    // Clamped to the last valid Qt position, characterCount - 1. crlfPosition is given the block
    // number, which is the number of line breaks before the position.
    const int clamped = std::clamp(position, 0, document()->characterCount() - 1);
    return crlfPosition(clamped, document()->findBlock(clamped).blockNumber());
}

int TextArea::qtFromCrlf(int crlfPos) const {
    const QTextDocument* doc = document();
    // LineStarts describes the document to documentPosition: the number of lines, the last valid
    // position, and each line's start read from its block.
    const LineStarts lines{doc->blockCount(), doc->characterCount() - 1,
                           [doc](int line) { return doc->findBlockByNumber(line).position(); }};
    return documentPosition(lines, crlfPos);
}

int TextArea::selStart() const {
    return crlfFromQt(textCursor().selectionStart());
}

int TextArea::selLength() const {
    const QTextCursor cursor = textCursor();
    // Both ends are converted, so each break inside the selection adds one. Selecting "b\nc" in
    // "ab\ncd" gives Qt 1..4, program 1..5, length 4, as in "b\r\nc".
    return crlfFromQt(cursor.selectionEnd()) - crlfFromQt(cursor.selectionStart());
}

void TextArea::select(int start, int length) {
    // The sum is taken in long long so that a large length cannot overflow before clamping. The
    // anchor is at start and the caret at the end.
    const int anchor = qtFromCrlf(clampToInt(start));
    const int position = qtFromCrlf(clampToInt(static_cast<long long>(start) + length));
    QTextCursor cursor(document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

std::string TextArea::selectedText() const {
    return encodeDocument(textCursor().selectedText());
}

void TextArea::replaceSelection(const std::string& bytes) {
    insertEntering(decodeDocument(bytes));
}

void TextArea::insertEntering(const QString& text) {
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// --- editing commands ---------------------------------------------------

bool TextArea::canUndo() const {
    return document()->isUndoAvailable();
}

void TextArea::undoEdit() {
    if (canUndo()) {
        undo();
    }
}

QString TextArea::selectionForClipboard() const {
    // selectedText gives U+2029 for each line break; the clipboard gets '\n' instead.
    return textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

void TextArea::cutSelection() {
    if (textCursor().hasSelection()) {
        // The text is copied before it is deleted, and an empty selection leaves both the
        // clipboard and the text untouched.
        copySelection();
        deleteSelection();
    }
}

void TextArea::copySelection() {
    if (textCursor().hasSelection()) {
        services_.setClipboardText(selectionForClipboard());
    }
}

void TextArea::pasteClipboard() {
    if (services_.clipboardHasText()) {
        insertEntering(enteringText(services_.clipboardText()));
    }
}

void TextArea::deleteSelection() {
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

bool TextArea::isModified() const {
    // The area's own flag, kept by noteChange, not the document's. setModified keeps the two in
    // step.
    return modified_;
}

void TextArea::setModified(bool modified) {
    modified_ = modified;
    document()->setModified(modified);
}

int TextArea::lineCount() const {
    const QTextDocument* doc = document();
    // A last block of length 1 holds only its terminator, so the text is empty or ends with a
    // break. "ab\n" has 2 blocks and 1 line, and "" has 1 block and 0 lines.
    const bool lastEmpty = doc->lastBlock().length() <= 1;
    return doc->blockCount() - (lastEmpty ? 1 : 0);
}

// --- font and colours ---------------------------------------------------

FontSpec TextArea::fontSpec() const {
    return font_;
}

void TextArea::setFontSpec(const FontSpec& font) {
    font_ = font;
    setFont(toQFont(font_));
    // Colours are applied again because the text colour comes from the font spec.
    applyColors();
}

TColor TextArea::background() const {
    return background_;
}

void TextArea::setBackground(TColor color) {
    background_ = color;
    applyColors();
}

// The selection keeps its active colours when the focus leaves, so it stays
// visible.
void TextArea::applyColors() {
    const QPalette system = QApplication::palette(this);
    QPalette palette = system;
    // Text and Base are set in both groups, so the chosen colours hold whether or not the window
    // is active.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, toQColor(font_.color, system));
        palette.setColor(group, QPalette::Base, toQColor(background_, system));
        palette.setColor(group, QPalette::Highlight,
                         system.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(group, QPalette::HighlightedText,
                         system.color(QPalette::Active, QPalette::HighlightedText));
    }
    setPalette(palette);
}

// --- files --------------------------------------------------------------

void TextArea::loadFile(const QString& path) {
    // readFileBytes is given kLargestFile as its limit.
    loadDocument(readFileBytes(localPath(path), kLargestFile));
}

void TextArea::saveFile(const QString& path) const {
    // The file receives the encoded text: code page bytes with CR LF breaks.
    writeFileBytes(localPath(path), text());
}

// --- text entering from the user ----------------------------------------

void TextArea::keyPressEvent(QKeyEvent* event) {
    // Copy, cut and paste keys are taken before the widget's own handling, which would use Qt's
    // clipboard.
    if (handleClipboardKey(event)) {
        return;
    }
    const bool softBreak = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                           (event->modifiers() & Qt::ShiftModifier);
    // Most keys pass straight through. A copy of the event is made only for Shift+Enter, or for
    // text that needs fixing.
    if (!softBreak && !needsEnteringFix(event->text())) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // A soft break would be a line break that no file can hold.
    const Qt::KeyboardModifiers modifiers =
        softBreak ? event->modifiers() & ~Qt::ShiftModifier : event->modifiers();
    // The copy keeps every field of the original except its text and, for Shift+Enter, the Shift
    // modifier. Without Shift, Return inserts an ordinary paragraph break.
    QKeyEvent fixed(event->type(), event->key(), modifiers, event->nativeScanCode(),
                    event->nativeVirtualKey(), event->nativeModifiers(),
                    softBreak ? QStringLiteral("\r") : enteringText(event->text()),
                    event->isAutoRepeat(), event->count());
    QPlainTextEdit::keyPressEvent(&fixed);
    // The original event reports whatever the widget did with the copy.
    event->setAccepted(fixed.isAccepted());
}

// The standard editing keys go through the same commands as the menu, so
// the clipboard is always the services' one.
bool TextArea::handleClipboardKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
    } else if (event->matches(QKeySequence::Cut)) {
        cutSelection();
    } else if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
    } else {
        return false;
    }
    event->accept();
    return true;
}

void TextArea::inputMethodEvent(QInputMethodEvent* event) {
    if (!needsEnteringFix(event->commitString())) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The preedit text and its attributes are kept. Only the committed text is rewritten, with its
    // replacement range unchanged.
    QInputMethodEvent fixed(event->preeditString(), event->attributes());
    fixed.setCommitString(enteringText(event->commitString()), event->replacementStart(),
                          event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&fixed);
    event->setAccepted(fixed.isAccepted());
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    // Only the text of a drop or paste is taken; other formats are ignored. It goes in at the
    // caret as one undoable edit.
    if (source->hasText()) {
        insertEntering(enteringText(source->text()));
    }
}

QMimeData* TextArea::createMimeDataFromSelection() const {
    // Drags and Qt's own copy get the same '\n' text as the clipboard commands. The caller takes
    // the returned object.
    auto* data = new QMimeData;
    data->setText(selectionForClipboard());
    return data;
}
