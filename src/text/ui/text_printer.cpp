/*
 * Prints byte text through a QPainter on a QPrinter. PagePrinter first counts wrapped rows over
 * all lines to learn the page total. It then walks the lines again, breaks each into rows and
 * draws them, starting a new page when the current page's row quota is full. Each page gets the
 * title at the top and the footer at the bottom, and the final footer is drawn after the last row.
 * Failing to begin, to turn a page or to finish throws PrintError with a message naming the output
 * file or printer.
 */
#include "text/ui/text_printer.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "text/ui/glyph_table.h"

namespace {

// The page is drawn in the units of the screen the font's sizes are given
// for, so the printed text is the size it is on screen.
constexpr double kScreenDpi = 96.0;

// Calls onLine for every line of the text; a last empty line (after a final
// break) is no line to print.
template <typename OnLine>
void forEachLine(std::string_view bytes, OnLine onLine) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t brk = bytes.find('\r', start);
        const std::size_t end = brk == std::string_view::npos ? bytes.size() : brk;
        onLine(bytes.substr(start, end - start));
        // A break is either CR LF or a lone CR. After a final break, start equals the size, so no
        // empty last line is reported. For example, "a\r\nb\r" gives "a" then "b".
        start = end == bytes.size() ? end : end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
    }
}

QString failureMessage(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        return QStringLiteral("Impossible d'écrire le fichier %1")
            .arg(QDir::toNativeSeparators(printer.outputFileName()));
    }
    return QStringLiteral("Impossible d'imprimer sur %1").arg(printer.printerName());
}

[[noreturn]] void fail(const QPrinter& printer) {
    throw PrintError(failureMessage(printer).toStdString());
}

class PagePrinter {
  public:
    PagePrinter(QPrinter& printer, const QFont& font, const QString& title)
        : printer_(printer), glyphs_(font), title_(title) {
        const QRectF paint = printer.pageLayout().paintRectPixels(printer.resolution());
        // scale_ maps 96-dpi units to printer pixels, so 600 dpi gives 6.25. width_ and height_
        // are the paint rectangle in those screen units.
        scale_ = printer.resolution() / kScreenDpi;
        width_ = paint.width() / scale_;
        height_ = paint.height() / scale_;
        line_ = glyphs_.lineHeight();
        rowsPerPage_ = std::max(1, static_cast<int>(height_ / line_) - 4);
        rowWidth_ = std::max<std::int64_t>(64, static_cast<std::int64_t>(width_ * 64));
    }

    int countPages(std::string_view bytes) const {
        std::uint64_t rows = 0;
        forEachLine(bytes, [&](std::string_view line) {
            rows += text::countRows(line, glyphs_.advances(), rowWidth_);
        });
        // The count rounds up, and empty text still counts as one page, matching the single page
        // that print always starts.
        return static_cast<int>(
            std::max<std::uint64_t>(1, (rows + rowsPerPage_ - 1) / rowsPerPage_));
    }

    void print(std::string_view bytes) {
        pages_ = countPages(bytes);
        if (!painter_.begin(&printer_)) {
            fail(printer_);
        }
        startPage();
        forEachLine(bytes, [&](std::string_view line) {
            std::size_t rowStart = 0;
            // breakRows reports each wrap offset. The rest of the line after the last one is drawn
            // as its final row, so an empty line still takes a row.
            text::breakRows(line, glyphs_.advances(), rowWidth_, [&](std::size_t next) {
                drawRow(line.substr(rowStart, next - rowStart));
                rowStart = next;
            });
            drawRow(line.substr(rowStart));
        });
        endPage();
        // A failed end and a printer left in its Error state both throw.
        if (!painter_.end() || printer_.printerState() == QPrinter::Error) {
            fail(printer_);
        }
    }

  private:
    void startPage() {
        painter_.resetTransform();
        painter_.scale(scale_, scale_);
        painter_.setFont(glyphs_.font());
        painter_.setPen(Qt::black);
        const QFontMetricsF metrics(glyphs_.font());
        painter_.drawText(QPointF(0, glyphs_.ascent()),
                          metrics.elidedText(title_, Qt::ElideMiddle, width_));
        row_ = 0;
    }

    void endPage() {
        const QString footer = pageFooter(page_, pages_);
        const double x = (width_ - QFontMetricsF(glyphs_.font()).horizontalAdvance(footer)) / 2;
        painter_.drawText(QPointF(std::max(0.0, x), height_ - line_ + glyphs_.ascent()), footer);
    }

    void drawRow(std::string_view row) {
        // The page turn only happens when another row arrives, so a text that exactly fills its
        // pages leaves no blank trailing page.
        if (row_ == rowsPerPage_) {
            endPage();
            if (!printer_.newPage()) {
                fail(printer_);
            }
            ++page_;
            startPage();
        }
        glyphs_.drawRow(painter_, 0, (row_ + 2) * line_, line_, row, Qt::black);
        ++row_;
    }

    QPrinter& printer_;
    QPainter painter_;
    GlyphTable glyphs_;
    QString title_;
    double scale_ = 1;
    double width_ = 0;
    double height_ = 0;
    int line_ = 1;
    int rowsPerPage_ = 1;
    std::int64_t rowWidth_ = 64;
    int row_ = 0;
    int page_ = 1;
    int pages_ = 1;
};

}  // namespace

void printText(QPrinter& printer, std::string_view bytes, const QFont& font, const QString& title) {
    PagePrinter(printer, font, title).print(bytes);
}

QString pageFooter(int page, int pages) {
    return QStringLiteral("Page %1 / %2").arg(page).arg(pages);
}
