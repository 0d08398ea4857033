// The text area's view: metrics, scrolling, painting and the caret.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "platform/ui/color_convert.h"
#include "text/ui/glyph_table.h"
#include "text/ui/text_area.h"

namespace {

// This is the horizontal inset in pixels. rowWidthUnits subtracts it on both sides, and every
// on-screen x adds it once, so clicks, the caret and the painted glyphs all measure from the same
// left edge.
constexpr int kMarginX = 3;
// This is the gap above the first row. Row i is drawn at kMarginTop + i * rowHeight, and
// positionAtPoint and paintEvent subtract it before dividing by the row height.
constexpr int kMarginTop = 1;

// Integer division truncates, so an advance narrower than one pixel becomes 0, which is why
// callers that need a visible width take the max with 1.
int pixelsOf(std::int64_t units) {
    return static_cast<int>(units / text::kUnitsPerPixel);
}

}  // namespace

// --- metrics and layout -------------------------------------------------

void TextArea::applyFont() {
    // A new glyph table built from the widget's current font replaces the old one. relayout then
    // passes its advances to the session, because row breaks depend on glyph widths.
    glyphs_ = std::make_unique<GlyphTable>(font());
    relayout();
}

// The selection keeps its active colours when the focus leaves, so it stays
// visible.
void TextArea::applyColors() {
    const QPalette system = QApplication::palette(this);
    QPalette palette = system;
    // Only the Active and Inactive groups are rewritten; the Disabled group keeps the system
    // palette's colours.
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

std::int64_t TextArea::rowWidthUnits() const {
    // The width is computed in 64-bit before scaling, and is at least one pixel so a zero-width
    // viewport still gives a positive wrap width. For example, a 200-pixel viewport wraps at 194
    // pixels.
    return std::int64_t{std::max(1, viewport()->width() - 2 * kMarginX)} * text::kUnitsPerPixel;
}

// Counting the rows waits for the next paint or query, so a burst of
// resizes costs one count.
void TextArea::relayout() {
    // This has to run before setMetrics, because the anchor is read from the old layout's row
    // counts.
    rememberScrollAnchor();
    session_.setMetrics(glyphs_->advances(), rowWidthUnits());
    // The scroll range is not recomputed here. paintEvent or ensureCaretVisible calls
    // updateScrollBar when this flag is set.
    scrollBarStale_ = true;
    viewport()->update();
}

int TextArea::rowHeight() const {
    return glyphs_->lineHeight();
}

int TextArea::visibleRows() const {
    // Only whole rows count, and at least one, so page moves never step by zero. For example, a
    // height of 401 with 20-pixel rows gives (401 - 1) / 20 = 20 rows.
    return std::max(1, (viewport()->height() - kMarginTop) / rowHeight());
}

int TextArea::firstVisibleRow() const {
    // The scroll bar's value is measured in rows, not pixels, so it is the index of the top row.
    return verticalScrollBar()->value();
}

// Taken from the rows as they were counted before the re-layout; a second
// re-layout before the rows are counted again keeps the first anchor.
void TextArea::rememberScrollAnchor() {
    // An anchor that is already pending is kept, and an uncounted layout has no rows to anchor to.
    if (scrollAnchor_ || !session_.layout().counted()) {
        return;
    }
    const text::DocumentLayout& layout = session_.layout();
    const auto top = static_cast<std::uint64_t>(firstVisibleRow());
    // The anchor stores the document position at the start of the top row, not the row number,
    // because row numbers shift when wrapping changes. The top row is clamped to the last row.
    scrollAnchor_ =
        ScrollAnchor{layout.rowStart(std::min(top, layout.totalRows() - 1)), caretInView()};
}

bool TextArea::caretInView() const {
    const std::uint64_t row = session_.layout().rowOf(session_.caret());
    const auto top = static_cast<std::uint64_t>(firstVisibleRow());
    // A row below the last whole visible row counts as out of view, even if part of it shows.
    return row >= top && row < top + static_cast<std::uint64_t>(visibleRows());
}

void TextArea::updateScrollBar() {
    scrollBarStale_ = false;
    const std::uint64_t total = session_.layout().totalRows();
    const std::uint64_t rows = static_cast<std::uint64_t>(visibleRows());
    // This is the largest top row that still fills the view, or 0 when the document is shorter
    // than the view. For example, 100 rows with 20 visible give a range of 0 to 80.
    const std::uint64_t last = total > rows ? total - rows : 0;
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, static_cast<int>(std::min<std::uint64_t>(last, INT32_MAX)));
    bar->setPageStep(visibleRows());
    // std::exchange consumes the anchor, so it is applied once. The anchored position's row in the
    // new layout becomes the top row, and a caret that was visible before is brought back into
    // view.
    if (const std::optional<ScrollAnchor> anchor = std::exchange(scrollAnchor_, std::nullopt)) {
        const std::uint64_t top = session_.layout().rowOf(anchor->topPosition);
        bar->setValue(static_cast<int>(std::min<std::uint64_t>(top, INT32_MAX)));
        if (anchor->caretVisible) {
            ensureCaretVisible();
        }
    }
}

void TextArea::ensureCaretVisible() {
    // The range must be current first, because QScrollBar clamps setValue to its existing range.
    if (scrollBarStale_) {
        updateScrollBar();
    }
    const std::uint64_t row = session_.layout().rowOf(session_.caret());
    const std::uint64_t top = static_cast<std::uint64_t>(firstVisibleRow());
    const std::uint64_t rows = static_cast<std::uint64_t>(visibleRows());
    // Scrolling is kept to the minimum needed: a caret above the view moves to the top row, and a
    // caret below moves to the bottom row. For example, with 20 visible rows, top row 10 and the
    // caret on row 50, the top becomes 31.
    if (row < top) {
        verticalScrollBar()->setValue(static_cast<int>(row));
    } else if (row >= top + rows) {
        verticalScrollBar()->setValue(static_cast<int>(row - rows + 1));
    }
}

void TextArea::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Only a width change alters wrapping. A height-only change just needs a new range and page
    // step.
    if (rowWidthUnits() != session_.layout().rowWidth()) {
        relayout();
    } else {
        scrollBarStale_ = true;
    }
}

void TextArea::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // A FontChange that arrives before any glyph table exists is ignored.
    if (event->type() == QEvent::FontChange && glyphs_ != nullptr) {
        applyFont();
    }
}

void TextArea::scrollContentsBy(int, int) {
    // Painting reads the top row from the scroll bar's value, so a scroll only needs a repaint and
    // the pixel offsets go unused.
    viewport()->update();
}

// --- positions on screen ------------------------------------------------

QRect TextArea::rectOfPosition(std::size_t position) const {
    const std::int64_t row = static_cast<std::int64_t>(session_.layout().rowOf(position));
    // y is relative to the top visible row, so it is negative for a position above the view.
    const int y = static_cast<int>((row - firstVisibleRow()) * rowHeight()) + kMarginTop;
    const int x = kMarginX + pixelsOf(session_.layout().xOf(position));
    int width = 1;
    // In overwrite mode, over any byte other than a CR break, the caret becomes a box as wide as
    // that byte's advance. Everywhere else it is a 1-pixel bar.
    if (session_.overwrite() && position < session_.document().size() &&
        session_.document().at(position) != '\r') {
        width = std::max(
            1, pixelsOf(glyphs_->advances()
                            .width[static_cast<unsigned char>(session_.document().at(position))]));
    }
    return QRect(x, y, width, rowHeight());
}

QRect TextArea::caretRect() const {
    return rectOfPosition(session_.caret());
}

std::size_t TextArea::positionAtPoint(QPoint point) const {
    const std::int64_t total = static_cast<std::int64_t>(session_.layout().totalRows());
    const std::int64_t offset =
        point.y() < kMarginTop ? -1 : (point.y() - kMarginTop) / rowHeight();
    const std::int64_t row = std::clamp<std::int64_t>(firstVisibleRow() + offset, 0, total - 1);
    return session_.layout().positionAt(static_cast<std::uint64_t>(row),
                                        std::int64_t{point.x() - kMarginX} * 64);
}

// A point above or below the view counts as on its first or last whole
// row, so the selection's end stays in sight while the view scrolls.
QPoint TextArea::withinVisibleRows(QPoint point) const {
    // This is the top of the last whole row. For example, 20 visible rows of 20 pixels give 1 + 19
    // * 20 = 381.
    const int lastRowY = kMarginTop + (visibleRows() - 1) * rowHeight();
    return {point.x(), std::clamp(point.y(), kMarginTop, lastRowY)};
}

// --- painting -----------------------------------------------------------

QString TextArea::rowGlyphs(std::uint64_t row) const {
    const std::size_t start = session_.layout().rowStart(row);
    std::string scratch;
    const std::string_view bytes =
        session_.document().view(start, session_.layout().rowEnd(row) - start, scratch);
    // Every slot is written in the loop below, one glyph per byte, so the string's length equals
    // the row's byte count.
    QString glyphs(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        glyphs[static_cast<qsizetype>(i)] = glyphs_->glyph(static_cast<unsigned char>(bytes[i]));
    }
    return glyphs;
}

void TextArea::paintEvent(QPaintEvent* event) {
    // Applying a pending range first can move the top row through the scroll anchor, so this
    // happens before firstVisibleRow is read.
    if (scrollBarStale_) {
        updateScrollBar();
    }
    QPainter painter(viewport());
    painter.setFont(glyphs_->font());
    const std::uint64_t total = session_.layout().totalRows();
    const std::uint64_t top = static_cast<std::uint64_t>(firstVisibleRow());
    // Only the rows that meet the damaged rectangle are drawn, and the loop stops at the
    // document's last row, leaving the area below it blank.
    const int firstRow = std::max(0, (event->rect().top() - kMarginTop) / rowHeight());
    const int lastRow = (event->rect().bottom() - kMarginTop) / rowHeight();
    for (int i = firstRow; i <= lastRow && top + static_cast<std::uint64_t>(i) < total; ++i) {
        paintRow(painter, top + static_cast<std::uint64_t>(i), kMarginTop + i * rowHeight());
    }
    const bool showCaret = hasFocus() && caretShown_;
    // While a drag hovers over the area, its drop caret is drawn even without focus or blink, and
    // it replaces the real caret.
    if (showCaret || dropCaret_ != SIZE_MAX) {
        const QRect caret = rectOfPosition(dropCaret_ != SIZE_MAX ? dropCaret_ : session_.caret());
        const bool block = caret.width() > 1;
        // An overwrite box is XORed with white so the character under it stays readable in
        // inverted colours. A bar is simply filled with the text colour.
        painter.setCompositionMode(block ? QPainter::RasterOp_SourceXorDestination
                                         : QPainter::CompositionMode_SourceOver);
        painter.fillRect(caret, block ? QColor(Qt::white) : palette().color(QPalette::Text));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (!preedit_.isEmpty()) {
        // The input method's uncommitted text is painted last, over the rows and the caret.
        paintPreedit(painter);
    }
}

// A row's glyphs; the selection is a band behind them, drawn over again in
// the highlighted colour.
void TextArea::paintRow(QPainter& painter, std::uint64_t row, int y) const {
    const std::size_t start = session_.layout().rowStart(row);
    const std::size_t end = session_.layout().rowEnd(row);
    const text::Advances& advances = glyphs_->advances();
    std::string scratch;
    const std::string_view bytes = session_.document().view(start, end - start, scratch);

    QRect band;
    // The selection is clipped to this row's byte range.
    const std::size_t from = std::max(session_.selectionFrom(), start);
    const std::size_t to = std::min(session_.selectionTo(), end);
    // A row ending in a CR break counts its break as selected when the selection starts at or
    // before the break and goes past it. The band then grows by a space's width, so even an empty
    // line shows as selected. Rows that end at a wrap get no extension.
    const bool breakSelected = session_.selectionTo() > end && end < session_.document().size() &&
                               session_.document().at(end) == '\r' &&
                               session_.selectionFrom() <= end;
    if (from < to || breakSelected) {
        const int left = kMarginX + pixelsOf(text::xOf(bytes, from - start, advances));
        int right = kMarginX + pixelsOf(text::xOf(bytes, to - start, advances));
        if (breakSelected) {
            right += std::max(1, pixelsOf(advances.width[' ']));
        }
        band = QRect(left, y, right - left, rowHeight());
        painter.fillRect(band, palette().color(QPalette::Highlight));
    }
    const auto drawText = [&](const QColor& color) {
        glyphs_->drawRow(painter, kMarginX, y, rowHeight(), bytes, color);
    };
    // The row is drawn once in the text colour, then again in the highlighted colour clipped to
    // the band, so a glyph cut by the band's edge changes colour partway across.
    drawText(palette().color(QPalette::Text));
    if (!band.isNull()) {
        painter.save();
        painter.setClipRect(band);
        drawText(palette().color(QPalette::HighlightedText));
        painter.restore();
    }
    if (rowDecoration_) {
        // The decoration callback receives the row's byte range, bytes, advances, left x, top y,
        // height and baseline y.
        rowDecoration_(painter, {start, end, bytes, &advances, kMarginX, y, rowHeight(),
                                 y + glyphs_->ascent()});
    }
}

void TextArea::setRowDecoration(RowDecoration decoration) {
    rowDecoration_ = std::move(decoration);
    viewport()->update();
}

void TextArea::paintPreedit(QPainter& painter) const {
    // The preedit text starts at the caret and is drawn in an underlined copy of the font. Its
    // width comes from QFontMetrics rather than the glyph table, and a Base-filled box hides the
    // row's glyphs beneath it.
    const QRect caret = caretRect();
    QFont underlined = glyphs_->font();
    underlined.setUnderline(true);
    painter.setFont(underlined);
    const QRect box(caret.left(), caret.top(), QFontMetrics(underlined).horizontalAdvance(preedit_),
                    caret.height());
    painter.fillRect(box, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPointF(caret.left(), caret.top() + glyphs_->ascent()), preedit_);
}

// --- caret --------------------------------------------------------------

void TextArea::restartBlink() {
    // Each restart shows the caret at once. The timer toggles it every half flash period, and a
    // flash time of zero or less, or no focus, keeps it steady.
    caretShown_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 0) {
        blink_.start(flash / 2, this);
    } else {
        blink_.stop();
    }
}

void TextArea::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
    viewport()->update();
}

void TextArea::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    session_.closeUndoGroup();
    viewport()->update();
}

void TextArea::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        // Only the caret's rectangle is repainted on each blink.
        viewport()->update(caretRect());
    } else if (event->timerId() == scrollTimer_.timerId()) {
        // While a drag selection is outside the view, each tick scrolls and extends the selection;
        // any other timer goes to the base class.
        autoScroll();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}
