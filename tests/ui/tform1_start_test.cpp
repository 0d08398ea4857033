// Start-up: which file the window opens, and what it says when it cannot.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <fstream>
#include <iterator>

#include "platform/ui/path_bytes.h"
#include "tform1_fixture.h"

namespace {

const std::string kNotes = "Bonjour \xE9t\xE9 \x80\r\nligne 2\r\n";

class StartTest : public TForm1Test {
  protected:
    void expectLoaded(const QString& file, const std::string& bytes) {
        EXPECT_EQ(text(), bytes);
        EXPECT_FALSE(form->mo->isModified());
        EXPECT_EQ(form->CurrentFileName(), file);
        EXPECT_EQ(form->OpenDialog1.FileName, file);
        EXPECT_EQ(form->windowTitle(), "Scrivane v480 - " + QFileInfo(file).fileName());
    }
};

TEST_F(StartTest, CommandLineFileInFolderWithSpacesQuotedOrNot) {
    const QString file = spacedFolder() + "/notes du jour.txt";
    writeBytes(file, kNotes);
    const QStringList quoted = {'"' + file + '"'};
    const QStringList unquoted = file.split(' ');
    for (const QStringList& arguments : {quoted, unquoted}) {
        SCOPED_TRACE(arguments.join('|').toStdString());
        form.reset();
        start(arguments);
        expectLoaded(file, kNotes);
        EXPECT_TRUE(services.notices.empty());
        form->destroyForm();
    }
}

// Names are bytes: one that is not UTF-8 (Latin-1) opens its own file, and
// any name, a line feed in it included, is the last file at the next start.
TEST_F(StartTest, AnyFileNameOpensItsFileAndIsRememberedAsItIs) {
    for (const std::string name : {"caf\xE9.txt", "deux\nlignes.txt", "fin .txt"}) {
        SCOPED_TRACE(name);
        const std::string bytes = localPath(services.folder()) + "/" + name;
        std::ofstream(bytes, std::ios::binary) << "contenu";
        const QString file = fromLocalPath(bytes);
        start({file});
        EXPECT_EQ(text(), "contenu");
        EXPECT_EQ(form->CurrentFileName(), file);
        type("X");
        form->close();
        form->destroyForm();
        form.reset();
        std::ifstream written(bytes, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "Xcontenu");

        start();
        EXPECT_EQ(form->CurrentFileName(), file);
        EXPECT_EQ(text(), "Xcontenu");
        form->destroyForm();
        form.reset();
    }
}

TEST_F(StartTest, MissingCommandLineFileFallsBackToLastFileSilently) {
    const QString last = path("dernier.txt");
    writeBytes(last, "dernier");
    create({path("absent.txt")}).OpenDialog1.FileName = last;
    start();
    expectLoaded(last, "dernier");
    EXPECT_TRUE(services.notices.empty());
}

TEST_F(StartTest, UnreadableCommandLineFileIsReportedThenLastFileOpens) {
    const QString folder = spacedFolder();
    const QString last = path("dernier.txt");
    writeBytes(last, "dernier");
    create({folder}).OpenDialog1.FileName = last;
    start();
    EXPECT_EQ(noticeTexts(),
              std::vector<QString>{QString::fromUtf8("Impossible de lire « ") + folder +
                                   QString::fromUtf8(" » : c'est un dossier")});
    expectLoaded(last, "dernier");
}

TEST_F(StartTest, FirstStartWithoutDefaultFileIsEmptyWithDesignedCaption) {
    start();
    EXPECT_EQ(text(), "");
    EXPECT_EQ(form->windowTitle(), "Scrivane v480");
    EXPECT_EQ(form->CurrentFileName(), services.textPath);
    EXPECT_EQ(form->OpenDialog1.FileName, services.textPath);
    EXPECT_TRUE(services.notices.empty());
}

TEST_F(StartTest, DefaultFileIsOpenedWhenNoLastFileIsKnown) {
    writeBytes(services.textPath, kNotes);
    start();
    expectLoaded(services.textPath, kNotes);
}

// A last file that exists but cannot be read (a folder, a file over the
// limit the program reads back) is said so with the reason, and the window
// starts on the default file as on a first start: typing then closing never
// writes over the file that was not read.
TEST_F(StartTest, UnreadableLastFileIsReportedAndNeverBecomesTheSaveTarget) {
    const QString large = path("grand.txt");
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize((qint64{512} << 20) + 1));  // sparse: no disk used
    file.close();
    struct Case {
        QString last;
        QString reason;
        bool defaultExists;
    };
    for (const Case& c : {Case{spacedFolder(), QString::fromUtf8("c'est un dossier"), false},
                          Case{large, "fichier trop volumineux", true}}) {
        SCOPED_TRACE(c.last.toStdString());
        QFile::remove(services.textPath);
        QFile::remove(services.iniPath);  // else the first round's last file is restored
        if (c.defaultExists) {
            writeBytes(services.textPath, kNotes);
        }
        form.reset();
        create().OpenDialog1.FileName = c.last;
        form->mo->loadText("ancien");
        form->mo->setModified(true);
        start();
        ASSERT_EQ(noticeTexts().size(), 1u);
        EXPECT_TRUE(noticeTexts()[0].contains(c.last)) << noticeTexts()[0].toStdString();
        EXPECT_TRUE(noticeTexts()[0].contains(c.reason)) << noticeTexts()[0].toStdString();
        EXPECT_EQ(form->CurrentFileName(), services.textPath);
        EXPECT_EQ(text(), c.defaultExists ? kNotes : "");
        EXPECT_FALSE(form->mo->isModified());
        type("x");
        form->close();
        EXPECT_FALSE(form->isVisible());
        services.notices.clear();
    }
    EXPECT_TRUE(QFileInfo(spacedFolder()).isDir());
    EXPECT_EQ(QFileInfo(large).size(), (qint64{512} << 20) + 1);
    EXPECT_EQ(readBytes(services.textPath), "x" + kNotes);
}

// When even the default file cannot be read, it stays the current file but
// no save writes over it.
TEST_F(StartTest, UnreadableDefaultFileIsNeverWritten) {
    QDir().mkpath(services.textPath);
    start();
    ASSERT_EQ(noticeTexts().size(), 1u);
    type("x");
    services.questionAnswers = {true};
    form->close();
    EXPECT_EQ(services.questions.size(), 1u);
    EXPECT_TRUE(QFileInfo(services.textPath).isDir());
}

TEST_F(StartTest, StoredCycleIndexesAreRead) {
    create().CoulFont->setText("7");
    form->CoulFd->setText("-2");
    start();
    EXPECT_EQ(form->FontColorIndex, 7);
    EXPECT_EQ(form->BackColorIndex, -2);
}

TEST_F(StartTest, CaptionThatIsNotAnIntegerStopsTheStartAndIsReported) {
    writeBytes(services.textPath, kNotes);
    create().CoulFd->setText("abc");
    start();
    EXPECT_EQ(services.errors, std::vector<QString>{QString::fromUtf8(
                                   "'abc' n'est pas une valeur enti\xC3\xA8re correcte.")});
    EXPECT_EQ(text(), "");
    EXPECT_EQ(form->windowTitle(), "Scrivane v480");
    EXPECT_TRUE(form->isVisible());
}

// 473 x 530 is the outer size, frame included, and the centring is by it:
// before the first show there is no frame yet, after it the frame's
// thickness has come off the client area.
TEST_F(StartTest, CentredOnTheScreenByItsOuterSize) {
    create();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect designed((screen.width() - 473) / 2, (screen.height() - 530) / 2, 473, 530);
    EXPECT_EQ(form->frameGeometry(), designed);
    start();
    QApplication::processEvents();
    EXPECT_EQ(form->frameGeometry(), designed);
    EXPECT_LT(form->width(), 473) << "the test platform gives windows a frame";
}

TEST_F(StartTest, PlacementMadeBeforeTheShowIsKept) {
    create().move(10, 20);
    form->resize(300, 200);
    start();
    QApplication::processEvents();
    EXPECT_EQ(form->pos(), QPoint(10, 20));
    EXPECT_EQ(form->size(), QSize(300, 200));
}

TEST_F(StartTest, ControlsAsDesigned) {
    create();
    EXPECT_EQ(form->CheckBox1->text(), "CheckBox1");
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_TRUE(form->CoulFont->text().isEmpty());
    EXPECT_TRUE(form->CoulFd->text().isEmpty());
    EXPECT_EQ(form->mo->fontSpec(), FontSpec());
    start();
    EXPECT_FALSE(form->CoulFont->isVisible());
    EXPECT_FALSE(form->CoulFd->isVisible());
    EXPECT_FALSE(form->CheckBox1->isVisible());
    EXPECT_TRUE(form->mo->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->mo);
}

}  // namespace
