/*
 * Implements the text area's reading and replacing of the whole text, selection, editing, undo,
 * clipboard, line count, font and colours, each handed to the edit session in session_. Calls that
 * can change the bytes or the caret go through run. run takes the revision, caret and anchor
 * before the session call, and from what changed it updates the scroll bar, tells screen readers,
 * brings the caret into view, restarts the blink and repaints. Positions are std::size_t in the
 * session and are clamped to int at this boundary. loadText skips run and resets the scrolling
 * itself.
 */
#include "text/ui/text_area.h"

#include <QAccessible>
#include <QApplication>
#include <QMimeData>
#include <QScrollBar>
#include <algorithm>
#include <limits>

#include "platform/ui/busy_cursor.h"
#include "platform/ui/font_convert.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/services.h"
#include "platform/ui/text_codec.h"
#include "text/ui/glyph_table.h"
#include "text/ui/text_area_accessible.h"

namespace {

int clampToInt(std::size_t value) {
    // Values past INT_MAX come back as INT_MAX.
    return static_cast<int>(std::min<std::size_t>(value, std::numeric_limits<int>::max()));
}

std::size_t fromInt(long long value) {
    // A negative value becomes 0 before the conversion, so select(-5, 10) asks for 0 to 5.
    return static_cast<std::size_t>(std::max<long long>(value, 0));
}

}  // namespace

TextArea::TextArea(Services& services, QWidget* parent)
    : QAbstractScrollArea(parent), services_(services) {
    // Installs the accessibility factory; later text areas find it already installed.
    installTextAreaAccessibility();
    setAccessibleName(QStringLiteral("Texte"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that came and went would change the width of every row.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    setFont(toQFont(font_));
    applyFont();
    applyColors();
}

TextArea::~TextArea() = default;

// --- whole text ---------------------------------------------------------

std::string TextArea::text() const {
    return session_.document().text();
}

std::string_view TextArea::textView() {
    return session_.contiguous();
}

int TextArea::textLength() const {
    return clampToInt(session_.document().size());
}

void TextArea::loadText(std::string bytes) {
    // The busy cursor stays for the whole load and reset, until busy goes out of scope.
    const BusyCursor busy;
    session_.load(std::move(bytes));
    // The old text's scroll anchor is dropped and the view goes back to the top.
    scrollAnchor_.reset();
    verticalScrollBar()->setValue(0);
    updateScrollBar();
    viewport()->update();
    // loadText doesn't go through run, so it tells screen readers itself.
    notifyAccessibility();
}

void TextArea::notifyAccessibility() {
    // An event is only built while an assistive client is active.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::TextUpdated);
        QAccessible::updateAccessibility(&event);
    }
}

// A call that would make the text larger than it can be read back is
// refused whole, with a notice, and leaves the text as it was.
void TextArea::run(const std::function<void()>& call) {
    // Taken before the call; comparing them afterwards tells an edit from a move from no change.
    const std::size_t revision = session_.document().revision();
    const std::size_t caret = session_.caret();
    const std::size_t anchor = session_.anchor();
    try {
        call();
    } catch (const text::TextTooLarge& refused) {
        services_.showNotice(window(), QString::fromUtf8(refused.what()), noticeCorner(*window()));
    }
    const bool edited = session_.document().revision() != revision;
    const bool moved = session_.caret() != caret || session_.anchor() != anchor;
    // An edit changes the rows, so the scroll bar and screen readers are updated; a move alone
    // needs neither.
    if (edited) {
        updateScrollBar();
        notifyAccessibility();
    }
    if (edited || moved) {
        ensureCaretVisible();
        restartBlink();
    }
    if (moved && QAccessible::isActive()) {
        QAccessibleTextCursorEvent event(this, clampToInt(session_.caret()));
        QAccessible::updateAccessibility(&event);
    }
    // Repaints after every call, even one that changed nothing.
    viewport()->update();
}

void TextArea::replaceAllText(const std::string& bytes) {
    // Unlike loadText, this goes through run, so scrolling, the caret and screen readers follow
    // the change.
    run([&] { session_.replace(0, session_.document().size(), bytes); });
}

// --- selection ----------------------------------------------------------

int TextArea::selStart() const {
    return clampToInt(session_.selectionFrom());
}

int TextArea::selLength() const {
    return clampToInt(session_.selectionTo() - session_.selectionFrom());
}

void TextArea::select(int start, int length) {
    const std::size_t from = fromInt(start);
    // Added as long long, so a start near INT_MAX plus a length can't overflow int.
    const std::size_t to = fromInt(static_cast<long long>(start) + length);
    run([&] { session_.select(from, to); });
    ensureCaretVisible();  // also when it was already there
}

void TextArea::setCaret(std::size_t caret, std::size_t anchor) {
    // The session takes the anchor first and the caret second, the reverse of this method's
    // parameters.
    run([&] { session_.select(anchor, caret); });
}

std::string TextArea::selectedText() const {
    return session_.selectedText();
}

void TextArea::replaceSelection(const std::string& bytes) {
    run([&] { session_.insert(bytes); });
}

// --- editing ------------------------------------------------------------

// Typed text joins a typed run and overwrites in overwrite mode; pasted
// text replaces the selection as a step of its own.
void TextArea::insertEntering(const QString& text, bool typed) {
    // Encoded before the session call; the session only ever sees bytes.
    const std::string bytes = encodeDocument(text);
    run([&] {
        if (typed) {
            session_.type(bytes);
        } else {
            session_.insert(bytes);
        }
    });
}

bool TextArea::canUndo() const {
    return session_.canUndo();
}

void TextArea::undoEdit() {
    run([&] { session_.undo(); });
}

bool TextArea::canRedo() const {
    return session_.canRedo();
}

void TextArea::redoEdit() {
    run([&] { session_.redo(); });
}

// --- clipboard ----------------------------------------------------------

QString TextArea::selectionForClipboard() const {
    return decodeDocument(selectedText());
}

void TextArea::cutSelection() {
    // Copies before deleting, and does nothing without a selection, so a cut never empties the
    // clipboard.
    if (session_.hasSelection()) {
        copySelection();
        deleteSelection();
    }
}

void TextArea::copySelection() {
    if (session_.hasSelection()) {
        services_.setClipboardText(selectionForClipboard());
    }
}

void TextArea::pasteClipboard() {
    if (services_.clipboardHasText()) {
        // Pasted text is inserted, not typed, so it doesn't join a typed run.
        insertEntering(services_.clipboardText(), false);
    }
}

void TextArea::deleteSelection() {
    run([&] { session_.deleteSelection(); });
}

// The X11 primary selection follows what the user selects.
void TextArea::selectionChanged() {
    // An empty selection leaves the primary selection as it was.
    if (session_.hasSelection()) {
        services_.setSelectionText(selectionForClipboard());
    }
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) {
        insertEntering(source->text(), false);
    }
}

QMimeData* TextArea::createMimeDataFromSelection() const {
    // The caller takes ownership of the new QMimeData.
    auto* data = new QMimeData;
    data->setText(selectionForClipboard());
    return data;
}

// --- flag and lines -----------------------------------------------------

bool TextArea::isModified() const {
    return session_.isModified();
}

void TextArea::setModified(bool modified) {
    session_.setModified(modified);
}

int TextArea::lineCount() const {
    const text::TextDocument& document = session_.document();
    const std::size_t lines = document.lineCount();
    // A last line that starts at the text's end is empty and not counted: "a\r\nb" counts 2,
    // "a\r\n" counts 1 and "" counts 0.
    const bool lastEmpty = document.lineStart(lines - 1) == document.size();
    return clampToInt(lines - (lastEmpty ? 1 : 0));
}

// --- font and colours ---------------------------------------------------

FontSpec TextArea::fontSpec() const {
    return font_;
}

void TextArea::setFontSpec(const FontSpec& font) {
    font_ = font;
    setFont(toQFont(font_));
    applyColors();
}

TColor TextArea::background() const {
    return background_;
}

void TextArea::setBackground(TColor color) {
    // Stored, then applied; background() returns the stored value, not the palette.
    background_ = color;
    applyColors();
}
