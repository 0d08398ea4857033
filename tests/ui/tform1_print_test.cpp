// "Imprimer..." and Ctrl+P from the main window, printing to PDF files.
#include <QAction>
#include <QApplication>
#include <QDir>

#include "tform1_fixture.h"

namespace {

// Adds nothing to TForm1Test; it only groups these tests under their own name.
class PrintTest : public TForm1Test {};

TEST_F(PrintTest, CtrlPPrintsToTheChosenPdfProposingOneBesideTheText) {
    // The text is later read back byte for byte, showing that printing neither changes it nor
    // marks it as modified.
    writeBytes(path("notes.txt"), "Bonjour \xE0 tous\r\n");
    start({path("notes.txt")});
    const QString pdf = path("sortie.pdf");
    // The queued answer is the path the print dialog returns; printRequests records the path it
    // proposed.
    services.printAnswers.push_back(pdf);
    press(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(services.printRequests.size(), 1u);
    // The proposed PDF has the text file's folder and base name, with the .pdf extension.
    EXPECT_EQ(services.printRequests[0], path("notes.pdf"));
    // The first five bytes form the PDF header, proving a real PDF was written to the chosen path.
    EXPECT_EQ(readBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_TRUE(noticeTexts().empty());
    EXPECT_EQ(text(), "Bonjour \xE0 tous\r\n");
    EXPECT_FALSE(form->mo->isModified());
    EXPECT_EQ(form->Imprimer1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

// A start file named relative to the current folder is the full path from
// then on: the PDF is proposed beside it, and the last file is stored whole.
TEST_F(PrintTest, ARelativeStartFileGetsItsPdfBesideIt) {
    writeBytes(path("notes.txt"), "notes\r\n");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(services.folder()));
    start({QStringLiteral("notes.txt")});
    // The current folder is restored right after start, so the proposal below must come from the
    // path stored at start.
    QDir::setCurrent(before);
    services.printAnswers.push_back(std::nullopt);
    press(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(services.printRequests.size(), 1u);
    EXPECT_EQ(services.printRequests[0], path("notes.pdf"));
    EXPECT_EQ(form->OpenDialog1.FileName, path("notes.txt"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Scrivane v480 - notes.txt"));
}

TEST_F(PrintTest, CancellingPrintsNothing) {
    start();
    form->mo->loadText("texte");
    // Even a cancelled print records its request, but no PDF file appears in the folder.
    services.printAnswers.push_back(std::nullopt);
    form->Imprimer1->trigger();
    EXPECT_EQ(services.printRequests.size(), 1u);
    EXPECT_TRUE(QDir(services.folder()).entryList({"*.pdf"}).isEmpty());
    EXPECT_TRUE(noticeTexts().empty());
}

TEST_F(PrintTest, APdfPathThatCannotBeWrittenIsReportedAndTheTextKept) {
    start();
    form->mo->replaceAllText("texte \xE0 garder");
    // The "absent" folder does not exist, so writing the PDF fails.
    const QString pdf = path("absent/sortie.pdf");
    services.printAnswers.push_back(pdf);
    form->Imprimer1->trigger();
    EXPECT_EQ(noticeTexts(),
              std::vector<QString>{QString::fromUtf8("Impossible d'écrire le fichier ") + pdf});
    EXPECT_EQ(text(), "texte \xE0 garder");
    // A failed print leaves the text both unchanged and still modified.
    EXPECT_TRUE(form->mo->isModified());
}

}  // namespace
