// The text area's view: metrics, scrolling, painting and the caret.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/color_convert.h"
#include "text/ui/glyph_table.h"
#include "text/ui/text_area.h"

namespace {

constexpr int kMarginX = 3;
constexpr int kMarginTop = 1;
constexpr double kUnitsPerPixel = 64.0;

int pixelsOf(std::int64_t units) {
    return static_cast<int>(units / 64);
}

}  // namespace

// --- metrics and layout -------------------------------------------------

void TextArea::applyFont() {
    glyphs_ = std::make_unique<GlyphTable>(font());
    relayout();
}

// The selection keeps its active colours when the focus leaves, so it stays
// visible.
void TextArea::applyColors() {
    const QPalette system = QApplication::palette(this);
    QPalette palette = system;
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
    return std::int64_t{std::max(1, viewport()->width() - 2 * kMarginX)} * 64;
}

// Counting the rows waits for the next paint or query, so a burst of
// resizes costs one count.
void TextArea::relayout() {
    layout_.setMetrics(glyphs_->advances(), rowWidthUnits());
    scrollBarStale_ = true;
    viewport()->update();
}

int TextArea::rowHeight() const {
    return glyphs_->lineHeight();
}

int TextArea::visibleRows() const {
    return std::max(1, (viewport()->height() - kMarginTop) / rowHeight());
}

int TextArea::firstVisibleRow() const {
    return verticalScrollBar()->value();
}

void TextArea::updateScrollBar() {
    scrollBarStale_ = false;
    const std::uint64_t total = layout_.totalRows();
    const std::uint64_t rows = static_cast<std::uint64_t>(visibleRows());
    const std::uint64_t last = total > rows ? total - rows : 0;
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, static_cast<int>(std::min<std::uint64_t>(last, INT32_MAX)));
    bar->setPageStep(visibleRows());
}

void TextArea::ensureCaretVisible() {
    if (scrollBarStale_) {
        updateScrollBar();
    }
    const std::uint64_t row = layout_.rowOf(caret_);
    const std::uint64_t top = static_cast<std::uint64_t>(firstVisibleRow());
    const std::uint64_t rows = static_cast<std::uint64_t>(visibleRows());
    if (row < top) {
        verticalScrollBar()->setValue(static_cast<int>(row));
    } else if (row >= top + rows) {
        verticalScrollBar()->setValue(static_cast<int>(row - rows + 1));
    }
}

void TextArea::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (rowWidthUnits() != layout_.rowWidth()) {
        relayout();
    } else {
        scrollBarStale_ = true;
    }
}

void TextArea::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange && glyphs_ != nullptr) {
        applyFont();
    }
}

void TextArea::scrollContentsBy(int, int) {
    viewport()->update();
}

// --- positions on screen ------------------------------------------------

QRect TextArea::rectOfPosition(std::size_t position) const {
    const std::int64_t row = static_cast<std::int64_t>(layout_.rowOf(position));
    const int y = static_cast<int>((row - firstVisibleRow()) * rowHeight()) + kMarginTop;
    const int x = kMarginX + pixelsOf(layout_.xOf(position));
    int width = 1;
    if (overwrite_ && position < document_.size() && document_.at(position) != '\r') {
        width = std::max(
            1, pixelsOf(
                   glyphs_->advances().width[static_cast<unsigned char>(document_.at(position))]));
    }
    return QRect(x, y, width, rowHeight());
}

QRect TextArea::caretRect() const {
    return rectOfPosition(caret_);
}

std::size_t TextArea::positionAtPoint(QPoint point) const {
    const std::int64_t total = static_cast<std::int64_t>(layout_.totalRows());
    const std::int64_t offset =
        point.y() < kMarginTop ? -1 : (point.y() - kMarginTop) / rowHeight();
    const std::int64_t row = std::clamp<std::int64_t>(firstVisibleRow() + offset, 0, total - 1);
    return layout_.positionAt(static_cast<std::uint64_t>(row),
                              std::int64_t{point.x() - kMarginX} * 64);
}

// --- painting -----------------------------------------------------------

QString TextArea::rowGlyphs(std::uint64_t row) const {
    const std::size_t start = layout_.rowStart(row);
    std::string scratch;
    const std::string_view bytes = document_.view(start, layout_.rowEnd(row) - start, scratch);
    QString glyphs(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        glyphs[static_cast<qsizetype>(i)] = glyphs_->glyph(static_cast<unsigned char>(bytes[i]));
    }
    return glyphs;
}

void TextArea::paintEvent(QPaintEvent* event) {
    if (scrollBarStale_) {
        updateScrollBar();
    }
    QPainter painter(viewport());
    painter.setFont(glyphs_->font());
    const std::uint64_t total = layout_.totalRows();
    const std::uint64_t top = static_cast<std::uint64_t>(firstVisibleRow());
    const int firstRow = std::max(0, (event->rect().top() - kMarginTop) / rowHeight());
    const int lastRow = (event->rect().bottom() - kMarginTop) / rowHeight();
    for (int i = firstRow; i <= lastRow && top + static_cast<std::uint64_t>(i) < total; ++i) {
        paintRow(painter, top + static_cast<std::uint64_t>(i), kMarginTop + i * rowHeight());
    }
    const bool showCaret = hasFocus() && caretShown_;
    if (showCaret || dropCaret_ != SIZE_MAX) {
        const QRect caret = rectOfPosition(dropCaret_ != SIZE_MAX ? dropCaret_ : caret_);
        const bool block = caret.width() > 1;
        painter.setCompositionMode(block ? QPainter::RasterOp_SourceXorDestination
                                         : QPainter::CompositionMode_SourceOver);
        painter.fillRect(caret, block ? QColor(Qt::white) : palette().color(QPalette::Text));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (!preedit_.isEmpty()) {
        paintPreedit(painter);
    }
}

// A row's text in tab-free pieces, each at its own x; the selection is a
// band behind the text, drawn over again in the highlighted colour.
void TextArea::paintRow(QPainter& painter, std::uint64_t row, int y) const {
    const std::size_t start = layout_.rowStart(row);
    const std::size_t end = layout_.rowEnd(row);
    const QString glyphs = rowGlyphs(row);
    const text::Advances& advances = glyphs_->advances();
    std::string scratch;
    const std::string_view bytes = document_.view(start, end - start, scratch);

    QRect band;
    const std::size_t from = std::max(selectionFrom(), start);
    const std::size_t to = std::min(selectionTo(), end);
    const bool breakSelected = selectionTo() > end && end < document_.size() &&
                               document_.at(end) == '\r' && selectionFrom() <= end;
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
        painter.setPen(color);
        std::int64_t x = 0;
        qsizetype pieceStart = 0;
        std::int64_t pieceX = 0;
        for (std::size_t i = 0; i <= bytes.size(); ++i) {
            const bool tab = i < bytes.size() && bytes[i] == '\t';
            if (i == bytes.size() || tab) {
                const qsizetype length = static_cast<qsizetype>(i) - pieceStart;
                if (length > 0) {
                    painter.drawText(
                        QPointF(kMarginX + pieceX / kUnitsPerPixel, y + glyphs_->ascent()),
                        glyphs.mid(pieceStart, length));
                }
                pieceStart = static_cast<qsizetype>(i) + 1;
            }
            if (i < bytes.size()) {
                x = tab ? text::tabEnd(x, advances.tabStop)
                        : x + advances.width[static_cast<unsigned char>(bytes[i])];
                if (tab) {
                    pieceX = x;
                }
            }
        }
    };
    drawText(palette().color(QPalette::Text));
    if (!band.isNull()) {
        painter.save();
        painter.setClipRect(band);
        drawText(palette().color(QPalette::HighlightedText));
        painter.restore();
    }
    if (rowDecoration_) {
        rowDecoration_(painter, {start, end, bytes, &advances, kMarginX, y, rowHeight(),
                                 y + glyphs_->ascent()});
    }
}

void TextArea::setRowDecoration(RowDecoration decoration) {
    rowDecoration_ = std::move(decoration);
    viewport()->update();
}

void TextArea::paintPreedit(QPainter& painter) const {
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
    document_.closeUndoGroup();
    viewport()->update();
}

void TextArea::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        viewport()->update(caretRect());
    } else if (event->timerId() == scrollTimer_.timerId()) {
        autoScroll();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}
