// Start-up: which file the window opens, and what it says when it cannot.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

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
    EXPECT_EQ(noticeTexts(), std::vector<QString>{"Impossible d'ouvrir " + folder});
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

TEST_F(StartTest, UnreadableLastFileEmptiesTheTextAndSaysSo) {
    const QString folder = spacedFolder();
    create().OpenDialog1.FileName = folder;
    form->mo->loadText("ancien");
    form->mo->setModified(true);
    start();
    EXPECT_EQ(noticeTexts(), std::vector<QString>{"Impossible d'ouvrir " + folder});
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(form->mo->isModified());
    EXPECT_EQ(form->windowTitle(), "Scrivane v480");
    EXPECT_EQ(form->CurrentFileName(), folder);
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
