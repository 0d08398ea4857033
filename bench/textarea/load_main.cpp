// Start-to-idle time of a large document, run one mode per process so each
// has its own peak memory:
//   textarea_load generate FILE [MB]   writes the document
//   textarea_load load FILE            the program's text area
//   textarea_load resize FILE          the text area, then a change of width and of font
//   textarea_load naive FILE           a bare QPlainTextEdit::setPlainText
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "app/ui/document_file.h"
#include "french_text.h"
#include "platform/core/cp1252.h"
#include "platform/ui/app_setup.h"
#include "platform/ui/qt_services.h"
#include "text/ui/text_area.h"

namespace {

long peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Runs the event loop until nothing is left to do: layout and first paint.
void waitForIdle(QApplication& app) {
    QTimer::singleShot(0, &app, &QApplication::quit);
    app.exec();
    app.processEvents();
}

// What a first attempt does: the bytes through the table one QChar at a
// time, CR LF left for setPlainText.
QString naiveDecode(const QByteArray& bytes) {
    QString text;
    for (const char byte : bytes) {
        text += QChar(cp1252::toUnicode(static_cast<unsigned char>(byte)));
    }
    return text;
}

int generate(const char* path, int megabytes) {
    const std::string text = frenchText(static_cast<std::size_t>(megabytes) * 1000 * 1000);
    std::ofstream(path, std::ios::binary) << text;
    return 0;
}

void report(const char* mode, const QElapsedTimer& clock, int lines) {
    std::printf("%-6s ready in %lld ms, %d lines, peak %ld MiB\n", mode,
                static_cast<long long>(clock.elapsed()), lines, peakMiB());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s generate|load|naive FILE [MB]\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    if (mode == "generate") {
        return generate(argv[2], argc > 3 ? std::atoi(argv[3]) : 50);
    }
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    setupApplication(app);
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (mode == "load" || mode == "resize") {
        QtServices services;
        TextArea mo(services);
        mo.resize(457, 491);
        mo.show();
        DocumentFile document(services, mo, mo);
        document.load(path);
        waitForIdle(app);
        report("load", clock, mo.lineCount());
        if (mode == "resize") {
            clock.restart();
            mo.resize(300, 491);
            waitForIdle(app);
            report("resize", clock, mo.lineCount());
            FontSpec larger = mo.fontSpec();
            larger.setSize(larger.size() + 1);
            mo.setFontSpec(larger);
            waitForIdle(app);
            report("font", clock, mo.lineCount());
        }
    } else {
        QPlainTextEdit edit;
        edit.resize(457, 491);
        edit.show();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        edit.setPlainText(naiveDecode(file.readAll()));
        waitForIdle(app);
        report("naive", clock, edit.document()->blockCount());
    }
    return 0;
}
