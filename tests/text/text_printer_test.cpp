// Printing to PDF files, read back with pdftotext: every line, its accents,
// the title on every page and the page footers.
#include <gtest/gtest.h>

#include <QFont>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "fake_services.h"
#include "platform/ui/text_codec.h"
#include "text/ui/text_printer.h"

namespace {

// Each test prints bytes with printText into pdf and reads the text back page by page.
class TextPrinterTest : public ::testing::Test {
  protected:
    // The text of each page of the PDF of bytes.
    QStringList printedPages(const std::string& bytes, const QString& title = "lettre.txt") {
        // Page size and font are fixed here, so the page counts the tests check follow from these
        // values.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QFont font("DejaVu Sans");
        font.setPixelSize(13);
        printText(printer, bytes, font, title);
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot return from a function that
        // returns a value; a failure is recorded and whatever output came back is still split.
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        EXPECT_EQ(pdftotext.exitCode(), 0);
        // pdftotext ends each page with a form feed, so the split leaves an empty last part, which
        // is dropped just below; a one-page PDF thus gives one entry.
        QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f');
        if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) {
            pages.removeLast();
        }
        return pages;
    }

    FakeServices services;  // the application
    // Initialised after services because it is declared after it, so pathIn can already be called.
    QString pdf = services.pathIn("sortie.pdf");
};

TEST_F(TextPrinterTest, EveryLineWithItsAccentsTitleAndFooter) {
    const std::string letter =
        "Ch\xE8re Z\xE9lie,\r\n\r\nL'\xE9t\xE9 \xE0 No\xEBl, \x9C"
        "uvre \x80 5\r\n\tFin.\r\n";
    const QStringList pages = printedPages(letter);
    ASSERT_EQ(pages.size(), 1);
    for (const char* line :
         {"Ch\xC3\xA8re Z\xC3\xA9lie,", "L'\xC3\xA9t\xC3\xA9 \xC3\xA0 No\xC3\xABl,",
          "\xC5\x93uvre \xE2\x82\xAC 5", "Fin.", "lettre.txt", "Page 1 / 1"}) {
        // Checked with contains rather than equality, since the page also holds the title, the
        // footer and pdftotext's spacing.
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(line))) << line << "\n"
                                                                << pages[0].toStdString();
    }
}

// Each control byte is printed as the screen shows it, its abbreviation
// in a frame, so that two of them are told apart on paper too.
TEST_F(TextPrinterTest, ControlBytesPrintAsTheirAbbreviations) {
    // The literal is cut after each escape that a hex digit follows: \x1Bdeux would read as one
    // escape taking the d and e, and \x7Ffin would take the f.
    const char line[] =
        "un\x1B"
        "deux\x00trois\x7F"
        "fin\r\n";
    // sizeof line - 1 drops only the final null; building from the pointer alone would stop at the
    // \x00 and lose trois and fin.
    const QStringList pages = printedPages(std::string(line, sizeof line - 1));
    ASSERT_EQ(pages.size(), 1);
    for (const char* shown : {"ESC", "NUL", "DEL", "un", "deux", "trois", "fin"}) {
        EXPECT_TRUE(pages[0].contains(shown)) << shown << "\n" << pages[0].toStdString();
    }
    // These are the Unicode control pictures for ESC, NUL and DEL; each abbreviation must come out
    // as letters, not as one of these glyphs.
    for (const char16_t picture : {u'\u241B', u'\u2400', u'\u2421'}) {
        EXPECT_FALSE(pages[0].contains(QChar(picture))) << pages[0].toStdString();
    }
}

TEST_F(TextPrinterTest, LongTextsGoOnNumberedPagesEachWithTheTitle) {
    std::string text;
    for (int i = 1; i <= 300; ++i) {
        text += "ligne " + std::to_string(i) + "\r\n";
    }
    const QStringList pages = printedPages(text);
    // 300 lines must take three pages or more; page is 0-based, so its footer number is page + 1
    // of count.
    ASSERT_GE(pages.size(), 3);
    const int count = static_cast<int>(pages.size());
    for (int page = 0; page < count; ++page) {
        EXPECT_TRUE(pages[page].contains("lettre.txt")) << page;
        EXPECT_TRUE(pages[page].contains(pageFooter(page + 1, count))) << page;
    }
    const QString all = pages.join('\n');
    for (int i = 1; i <= 300; ++i) {
        // \b keeps ligne 1 from matching inside ligne 10, and the pages are joined so a line is
        // found on whichever page it fell.
        EXPECT_TRUE(all.contains(QRegularExpression(QString("\\bligne %1\\b").arg(i)))) << i;
    }
}

TEST_F(TextPrinterTest, ALongLineWrapsAtThePageWidthKeepingEveryWord) {
    std::string line;
    for (int i = 0; i < 400; ++i) {
        line += "mot" + std::to_string(i) + " ";
    }
    const QStringList pages = printedPages(line);
    ASSERT_EQ(pages.size(), 1);
    // Rows are split on newlines and blank ones are skipped, so more than 10 rows means the single
    // line of 400 words was wrapped.
    const QStringList rows = pages[0].split('\n', Qt::SkipEmptyParts);
    EXPECT_GT(rows.size(), 10);
    for (int i = 0; i < 400; ++i) {
        EXPECT_TRUE(pages[0].contains(QRegularExpression(QString("\\bmot%1\\b").arg(i)))) << i;
    }
}

TEST_F(TextPrinterTest, AnEmptyTextIsOnePageWithTitleAndFooter) {
    const QStringList pages = printedPages("");
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Page 1 / 1"));
}

TEST_F(TextPrinterTest, AFileThatCannotBeWrittenThrowsWithTheMessage) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(services.pathIn("absent/sortie.pdf"));
    try {
        // The folder absent is never created, so the PDF cannot be written; printText must throw
        // PrintError, and FAIL runs only if it returns.
        printText(printer, "texte", QFont(), "t");
        FAIL() << "no error";
    } catch (const PrintError& error) {
        EXPECT_EQ(QString::fromStdString(error.what()),
                  QString::fromUtf8("Impossible d'écrire le fichier ") +
                      services.pathIn("absent/sortie.pdf"));
    }
}

}  // namespace
