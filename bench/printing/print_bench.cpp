// Printing to PDF: 1 MB of French text timed under Google Benchmark, then,
// with --memory, a 50 MB text printed once with the peak memory of the
// program before and after.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <cstdio>
#include <cstring>

#include "../textarea/french_text.h"
#include "platform/ui/font_convert.h"
#include "platform/ui/qt_services.h"
#include "text/ui/text_area.h"
#include "text/ui/text_printer.h"

namespace {

// One fixed file in the temporary folder. Every print overwrites it, and each run removes it when
// done.
QString pdfPath() {
    return QDir::temp().filePath(QStringLiteral("scrivane-bench-print.pdf"));
}

// As "Imprimer..." prints the text area's text.
void printToPdf(TextArea& mo) {
    // High resolution, PDF output and 15 mm margins on every side. The area's text view and its
    // font, converted to a QFont, then go to printText.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath());
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printText(printer, mo.textView(), toQFont(mo.fontSpec()), QStringLiteral("texte.txt"));
}

void BM_Print1MBToPdf(benchmark::State& state) {
    QtServices services;
    TextArea mo(services);
    mo.loadText(frenchText(1'000'000));
    for (auto _ : state) {
        printToPdf(mo);
    }
    // The byte count is the area's length after loading, taken from the widget rather than from
    // the requested million.
    state.SetBytesProcessed(state.iterations() * mo.textLength());
    QFile::remove(pdfPath());
}
BENCHMARK(BM_Print1MBToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// On Linux, ru_maxrss is a high-water mark in kilobytes, so dividing by 1024 gives MiB (524,288
// becomes 512). A later reading is never smaller than an earlier one.
long peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

int printLargeText() {
    QtServices services;
    TextArea mo(services);
    mo.resize(457, 491);
    mo.show();
    mo.loadText(frenchText(50'000'000));
    // Lets the shown area lay out and paint before the baseline peak is read, so the "before"
    // figure already includes displaying 50 MB.
    QApplication::processEvents();
    const long usual = peakMiB();
    QElapsedTimer clock;
    clock.start();
    printToPdf(mo);
    std::printf("50 MB to PDF in %lld ms; peak %ld MiB before printing, %ld MiB after\n",
                static_cast<long long>(clock.elapsed()), usual, peakMiB());
    QFile::remove(pdfPath());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The flag must be the first argument. It is checked before benchmark::Initialize, so --memory
    // runs no Google Benchmark case at all.
    if (argc > 1 && std::strcmp(argv[1], "--memory") == 0) {
        return printLargeText();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
