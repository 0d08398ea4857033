#include "text/ui/text_area.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QScrollBar>
#include <algorithm>
#include <limits>

#include "platform/core/byte_file.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/font_convert.h"
#include "platform/ui/services.h"
#include "platform/ui/text_codec.h"
#include "text/core/word_bounds.h"
#include "text/ui/glyph_table.h"
#include "text/ui/text_area_accessible.h"

namespace {

int clampToInt(std::size_t value) {
    return static_cast<int>(std::min<std::size_t>(value, std::numeric_limits<int>::max()));
}

std::size_t fromInt(long long value) {
    return static_cast<std::size_t>(std::max<long long>(value, 0));
}

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

TextArea::TextArea(Services& services, QWidget* parent)
    : QAbstractScrollArea(parent), services_(services) {
    installTextAreaAccessibility();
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
    return document_.text();
}

std::string_view TextArea::textView() {
    return document_.contiguous();
}

int TextArea::textLength() const {
    return clampToInt(document_.size());
}

void TextArea::loadText(const std::string& bytes) {
    loadBytes(std::string(bytes));
}

void TextArea::loadBytes(std::string bytes) {
    const BusyCursor busy;
    document_.load(std::move(bytes));
    layout_.invalidate();
    caret_ = anchor_ = 0;
    goalX_ = -1;
    modified_ = false;
    verticalScrollBar()->setValue(0);
    updateScrollBar();
    viewport()->update();
    notifyAccessibility();
}

void TextArea::notifyAccessibility() {
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::TextUpdated);
        QAccessible::updateAccessibility(&event);
    }
}

void TextArea::replaceAllText(const std::string& bytes) {
    edit(0, document_.size(), bytes, text::EditKind::Other);
}

// --- selection ----------------------------------------------------------

std::size_t TextArea::selectionFrom() const {
    return std::min(caret_, anchor_);
}

std::size_t TextArea::selectionTo() const {
    return std::max(caret_, anchor_);
}

int TextArea::selStart() const {
    return clampToInt(selectionFrom());
}

int TextArea::selLength() const {
    return clampToInt(selectionTo() - selectionFrom());
}

void TextArea::select(int start, int length) {
    const std::size_t from = document_.boundaryAtOrBefore(fromInt(start));
    const std::size_t to =
        document_.boundaryAtOrBefore(fromInt(static_cast<long long>(start) + length));
    setCaret(to, from);
    ensureCaretVisible();
}

void TextArea::setCaret(std::size_t caret, std::size_t anchor) {
    caret = document_.boundaryAtOrBefore(caret);
    anchor = document_.boundaryAtOrBefore(anchor);
    if (caret == caret_ && anchor == anchor_) {
        return;
    }
    caret_ = caret;
    anchor_ = anchor;
    goalX_ = -1;
    document_.closeUndoGroup();
    restartBlink();
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent event(this, clampToInt(caret_));
        QAccessible::updateAccessibility(&event);
    }
}

std::string TextArea::selectedText() const {
    return document_.copy(selectionFrom(), selectionTo() - selectionFrom());
}

void TextArea::replaceSelection(const std::string& bytes) {
    edit(selectionFrom(), selectionTo() - selectionFrom(), bytes, text::EditKind::Other);
}

// --- editing ------------------------------------------------------------

void TextArea::edit(std::size_t position, std::size_t removed, std::string_view bytes,
                    text::EditKind kind) {
    text::ChangedRange change;
    try {
        change = document_.replace(position, removed, bytes, kind);
    } catch (const text::TextTooLarge& refused) {
        const QPoint corner = window()->frameGeometry().topLeft() + QPoint(40, 40);
        services_.showNotice(window(), QString::fromUtf8(refused.what()), corner);
        return;
    }
    caret_ = anchor_ = change.position + change.inserted;
    afterChange(change);
    notifyAccessibility();
}

void TextArea::afterChange(const text::ChangedRange& change) {
    layout_.update(change);
    modified_ = true;
    goalX_ = -1;
    updateScrollBar();
    ensureCaretVisible();
    restartBlink();
    viewport()->update();
}

void TextArea::insertEntering(const QString& text, text::EditKind kind) {
    typeBytes(encodeDocument(text), kind);
}

// Typed text replaces the selection, or in overwrite mode as many
// characters of the line as it brings.
void TextArea::typeBytes(const std::string& bytes, text::EditKind kind) {
    std::size_t removed = selectionTo() - selectionFrom();
    if (removed == 0 && overwrite_ && kind == text::EditKind::Typing) {
        const std::size_t lineEnd = document_.lineEnd(document_.lineOf(caret_));
        removed = std::min(bytes.size(), lineEnd - caret_);
    }
    edit(selectionFrom(), removed, bytes, kind);
}

void TextArea::eraseBackward(bool byWord) {
    if (caret_ != anchor_) {
        deleteSelection();
        return;
    }
    if (caret_ == 0) {
        return;
    }
    const std::size_t from = byWord ? text::previousWordStart(document_, caret_)
                                    : document_.boundaryAtOrBefore(caret_ - 1);
    edit(from, caret_ - from, {}, text::EditKind::Backspace);
}

void TextArea::eraseForward(bool byWord) {
    if (caret_ != anchor_) {
        deleteSelection();
        return;
    }
    if (caret_ == document_.size()) {
        return;
    }
    const std::size_t to = byWord ? text::nextWordStart(document_, caret_)
                                  : caret_ + (document_.at(caret_) == '\r' ? 2 : 1);
    edit(caret_, to - caret_, {}, text::EditKind::ForwardDelete);
}

bool TextArea::canUndo() const {
    return document_.canUndo();
}

void TextArea::undoEdit() {
    if (const auto change = document_.undo()) {
        caret_ = anchor_ = change->position + change->inserted;
        afterChange(*change);
        notifyAccessibility();
    }
}

bool TextArea::canRedo() const {
    return document_.canRedo();
}

void TextArea::redoEdit() {
    if (const auto change = document_.redo()) {
        caret_ = anchor_ = change->position + change->inserted;
        afterChange(*change);
        notifyAccessibility();
    }
}

// --- clipboard ----------------------------------------------------------

QString TextArea::selectionForClipboard() const {
    return decodeDocument(selectedText());
}

void TextArea::cutSelection() {
    if (caret_ != anchor_) {
        copySelection();
        deleteSelection();
    }
}

void TextArea::copySelection() {
    if (caret_ != anchor_) {
        services_.setClipboardText(selectionForClipboard());
    }
}

void TextArea::pasteClipboard() {
    if (services_.clipboardHasText()) {
        insertEntering(services_.clipboardText(), text::EditKind::Other);
    }
}

void TextArea::deleteSelection() {
    if (caret_ != anchor_) {
        edit(selectionFrom(), selectionTo() - selectionFrom(), {}, text::EditKind::Other);
    }
}

// The X11 primary selection follows what the user selects.
void TextArea::selectionChanged() {
    if (caret_ != anchor_) {
        services_.setSelectionText(selectionForClipboard());
    }
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) {
        insertEntering(source->text(), text::EditKind::Other);
    }
}

QMimeData* TextArea::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(selectionForClipboard());
    return data;
}

// --- flag and lines -----------------------------------------------------

bool TextArea::isModified() const {
    return modified_;
}

void TextArea::setModified(bool modified) {
    modified_ = modified;
}

int TextArea::lineCount() const {
    const std::size_t lines = document_.lineCount();
    const bool lastEmpty = document_.lineStart(lines - 1) == document_.size();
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
    background_ = color;
    applyColors();
}

// --- files --------------------------------------------------------------

void TextArea::loadFile(const QString& path) {
    loadBytes(readFileBytes(localPath(path), text::kLargestText));
}

void TextArea::saveFile(const QString& path) const {
    writeFileBytes(localPath(path), text());
}
