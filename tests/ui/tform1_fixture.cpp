/*
 * Implements the fixture: create builds a TForm1 on the shared FakeServices, with no dictionary
 * and a personal word list in the test folder. start shows the window, runs pending events so the
 * start file loads, and focuses `mo`. press and type drive `mo` through real Qt key events. The
 * destructor calls destroyForm on whatever form is left, so tests may reset or replace `form`
 * between steps. The free helpers read and write raw bytes, so tests compare files exactly, CR LF
 * included.
 */
#include "tform1_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QtTest/QTest>

#include "spelling/ui/spelling.h"

TForm1Test::~TForm1Test() {
    if (form) {
        form->destroyForm();
    }
}

TForm1& TForm1Test::create(const QStringList& arguments) {
    form = std::make_unique<TForm1>(services);
    // No dictionary unless a test gives one, whatever the machine has.
    form->spelling->setDictionarySource({[] { return false; }, [] { return nullptr; }});
    form->spelling->setPersonalListPath(path("mots.txt"));
    form->create();
    form->setCommandLineArguments(arguments);
    return *form;
}

TForm1& TForm1Test::start(const QStringList& arguments) {
    if (!form) {
        // A form already made by create is reused, so settings a test set before showing survive.
        create(arguments);
    }
    form->show();
    QApplication::processEvents();  // the start file loads once the window shows
    // Activation and focus come after the events ran, so later keys reach `mo` once the start file
    // has loaded.
    QApplication::setActiveWindow(form.get());
    form->mo->setFocus();
    return *form;
}

void TForm1Test::press(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(form->mo, static_cast<Qt::Key>(key), modifiers);
}

// One key event per character, carrying the character as its text, so that
// letters outside ASCII arrive as a keyboard layout would send them.
void TForm1Test::type(const QString& text) {
    for (const QChar ch : text) {
        if (ch == '\n') {
            // A newline is sent as the Return key rather than as text, so the text area handles it
            // as a line break.
            press(Qt::Key_Return);
            continue;
        }
        QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(form->mo, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(form->mo, &up);
    }
}

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

std::vector<QString> TForm1Test::noticeTexts() const {
    std::vector<QString> texts;
    for (const RecordedNotice& notice : services.notices) {
        texts.push_back(notice.text);
    }
    return texts;
}

QString TForm1Test::spacedFolder() {
    const QString folder = path("Mes documents  de test");
    QDir().mkpath(folder);
    return folder;
}

void writeBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    // On failure this ASSERT returns only from the helper; the test goes on, and the failure also
    // shows up as later mismatches.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Tests compare this marker with EXPECT_EQ to check that a file is absent.
        return "<missing>";
    }
    return file.readAll().toStdString();
}

bool fileExists(const QString& path) {
    return QFileInfo::exists(path);
}
