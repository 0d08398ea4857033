// Opening and saving, the modified flag, and the save at close.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "tform1_fixture.h"

namespace {

// Pipe-separated pairs of description and pattern, expected verbatim in both the open and the save
// requests.
const QString kFilter = "Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*";
const QString kNotSaved = QString::fromUtf8("Le texte ne sera pas sauvegard\xC3\xA9");
const QString kCloseAnyway = QString::fromUtf8("Fermer quand m\xC3\xAAme ?");
const QString kOpenAnyway = QString::fromUtf8("Ouvrir quand m\xC3\xAAme ?");

// The question after a failed save says why it failed: here the file
// became a folder.
QString anyway(const QString& question, const QString& file) {
    // Builds the whole expected question: kNotSaved, a blank line, the failure with the path, a
    // blank line, then `question`. Tests compare the full string, so any change to these
    // separators breaks them.
    return kNotSaved +
           QString::fromUtf8(
               "\n\nImpossible d'\xC3\xA9"
               "crire \xC2\xAB ") +
           file + QString::fromUtf8(" \xC2\xBB : c'est un dossier\n\n") + question;
}

// A folder where the file was, so that writing it fails.
void makeUnwritable(const QString& file) {
    QFile::remove(file);
    QDir().mkpath(file);
}

class FilesTest : public TForm1Test {
  protected:
    // Started on `first` holding "premier", then edited.
    void startModified() {
        first = path("premier.txt");
        writeBytes(first, "premier");
        start({first});
        // The caret starts at the beginning of the text, so the typed X gives "Xpremier", which
        // every test in this file expects later.
        type("X");
        ASSERT_TRUE(form->mo->isModified());
    }
    QString first;
};

TEST_F(FilesTest, OpenSavesModifiedTextFirstThenReplacesIt) {
    startModified();
    const QString other = path("autre.rtf");
    // The expected text is the same bytes, so neither the .rtf extension nor the non-ASCII byte
    // changes what is loaded.
    writeBytes(other, "{\\rtf1 \xE9}\r\n");
    services.openAnswers = {other};
    form->Ouvrirlefichier1->trigger();
    EXPECT_EQ(text(), "{\\rtf1 \xE9}\r\n");
    EXPECT_FALSE(form->mo->isModified());
    EXPECT_EQ(form->CurrentFileName(), other);
    EXPECT_EQ(form->OpenDialog1.FileName, other);
    EXPECT_EQ(form->windowTitle(), "Scrivane v480 - autre.rtf");
    // The modified text was written to its own file before the other one replaced it, without
    // asking.
    EXPECT_EQ(readBytes(first), "Xpremier");
    EXPECT_TRUE(services.questions.empty());
    ASSERT_EQ(services.openRequests.size(), 1u);
    EXPECT_EQ(services.openRequests[0].filter, kFilter);
    // The open dialog proposes the file being edited.
    EXPECT_EQ(services.openRequests[0].proposedPath, first);
}

// A modified text that cannot be saved is dropped only on "Oui"; "Non"
// keeps it and opens nothing.
TEST_F(FilesTest, OpenWithTextThatCannotBeSavedAsksFirst) {
    const QString other = path("autre.txt");
    writeBytes(other, "autre");
    // Runs "Non" (false) first, then "Oui". Each round rebuilds the form and clears the recorded
    // questions, because the fake services keep their records across forms.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        form.reset();
        services.questions.clear();
        startModified();
        makeUnwritable(first);
        services.openAnswers = {other};
        services.questionAnswers = {answer};
        form->Ouvrirlefichier1->trigger();
        ASSERT_EQ(services.questions.size(), 1u);
        EXPECT_EQ(services.questions[0].text, anyway(kOpenAnyway, first));
        EXPECT_EQ(text(), answer ? "autre" : "Xpremier");
        EXPECT_EQ(form->mo->isModified(), !answer);
        EXPECT_EQ(form->CurrentFileName(), answer ? other : first);
        // Removes the folder so that the next round's startModified can write the file again.
        QDir(first).removeRecursively();
    }
}

TEST_F(FilesTest, OpenCancelledChangesNothing) {
    startModified();
    services.openAnswers = {std::nullopt};
    form->Ouvrirlefichier1->trigger();
    EXPECT_EQ(text(), "Xpremier");
    EXPECT_TRUE(form->mo->isModified());
    EXPECT_EQ(form->CurrentFileName(), first);
}

TEST_F(FilesTest, OpenFailureIsReportedAndChangesNothing) {
    startModified();
    const QString folder = spacedFolder();
    // Queues two failing answers: a folder and a file that does not exist. Each trigger takes one
    // answer, so each attempt reports its own error. Neither attempt changes the text, the file
    // name, the dialog's FileName or the title.
    services.openAnswers = {folder, path("disparu.txt")};
    for (int attempt = 0; attempt < 2; ++attempt) {
        form->Ouvrirlefichier1->trigger();
    }
    ASSERT_EQ(services.errors.size(), 2u);
    EXPECT_FALSE(services.errors[0].isEmpty());
    EXPECT_TRUE(services.errors[0].endsWith('.'));
    EXPECT_EQ(text(), "Xpremier");
    EXPECT_TRUE(form->mo->isModified());
    EXPECT_EQ(form->CurrentFileName(), first);
    EXPECT_EQ(form->OpenDialog1.FileName, first);
    EXPECT_EQ(form->windowTitle(), "Scrivane v480 - premier.txt");
}

TEST_F(FilesTest, SaveAsWritesAndMovesEveryLaterSaveToTheNewName) {
    startModified();
    const QString second = path("second.txt");
    services.saveAnswers = {second};
    form->Sauvegardersous1->trigger();
    EXPECT_EQ(readBytes(second), "Xpremier");
    EXPECT_EQ(readBytes(first), "premier");
    EXPECT_FALSE(form->mo->isModified());
    EXPECT_EQ(form->windowTitle(), "Scrivane v480 - second.txt");
    EXPECT_EQ(form->CurrentFileName(), second);
    EXPECT_EQ(form->OpenDialog1.FileName, second);
    ASSERT_EQ(services.saveRequests.size(), 1u);
    EXPECT_EQ(services.saveRequests[0].filter, kFilter);
    EXPECT_EQ(services.saveRequests[0].defaultExtension, "TXT");
    EXPECT_TRUE(services.saveRequests[0].confirmOverwrite);
    // The first request proposes nothing even though a file is open. Only a name chosen in an
    // earlier save-as is proposed, as the next test shows.
    EXPECT_TRUE(services.saveRequests[0].proposedPath.isEmpty());

    type("Y");
    form->Sauvegarderletexte1->trigger();
    EXPECT_EQ(readBytes(second), "XYpremier");
    type("Z");
    form->close();
    EXPECT_EQ(readBytes(second), "XYZpremier");
    EXPECT_EQ(readBytes(first), "premier");
}

TEST_F(FilesTest, SaveDialogProposesTheNameChosenBefore) {
    start();
    // The second answer cancels; only the proposal made by that second request is checked.
    services.saveAnswers = {path("a.txt"), std::nullopt};
    form->Sauvegardersous1->trigger();
    form->Sauvegardersous1->trigger();
    ASSERT_EQ(services.saveRequests.size(), 2u);
    EXPECT_EQ(services.saveRequests[1].proposedPath, path("a.txt"));
}

TEST_F(FilesTest, SaveAsCancelledChangesNothing) {
    startModified();
    services.saveAnswers = {std::nullopt};
    form->Sauvegardersous1->trigger();
    EXPECT_TRUE(form->mo->isModified());
    EXPECT_EQ(form->CurrentFileName(), first);
    EXPECT_EQ(readBytes(first), "premier");
}

TEST_F(FilesTest, SaveAsFailureIsReportedAndChangesNothing) {
    startModified();
    services.saveAnswers = {path("absent/nouveau.txt")};
    form->Sauvegardersous1->trigger();
    ASSERT_EQ(services.errors.size(), 1u);
    EXPECT_TRUE(form->mo->isModified());
    EXPECT_EQ(form->CurrentFileName(), first);
    EXPECT_EQ(form->OpenDialog1.FileName, first);
    EXPECT_EQ(form->windowTitle(), "Scrivane v480 - premier.txt");
    EXPECT_FALSE(fileExists(path("absent")));
}

TEST_F(FilesTest, SaveWritesClearsTheFlagAndDisablesItself) {
    startModified();
    form->Sauvegarderletexte1->trigger();
    EXPECT_EQ(readBytes(first), "Xpremier");
    EXPECT_FALSE(form->mo->isModified());
    // The enabled state is checked after the popup handler runs, so the test depends on that
    // handler to refresh it.
    form->PopupMenu1Popup();
    EXPECT_FALSE(form->Sauvegarderletexte1->isEnabled());
    type("Y");
    form->PopupMenu1Popup();
    EXPECT_TRUE(form->Sauvegarderletexte1->isEnabled());
}

TEST_F(FilesTest, SaveOfUnmodifiedTextWritesNothing) {
    first = path("premier.txt");
    writeBytes(first, "premier");
    start({first});
    // The file is removed after it was read. A save of an unmodified text must not create it
    // again.
    QFile::remove(first);
    form->Sauvegarderletexte1->trigger();
    EXPECT_FALSE(fileExists(first));
}

TEST_F(FilesTest, SaveFailureSaysSoAndKeepsTheFlag) {
    startModified();
    makeUnwritable(first);
    form->Sauvegarderletexte1->trigger();
    ASSERT_EQ(noticeTexts().size(), 1u);
    EXPECT_TRUE(noticeTexts()[0].startsWith(kNotSaved + "\n\n"));
    EXPECT_TRUE(noticeTexts()[0].contains(first));
    EXPECT_TRUE(noticeTexts()[0].contains(QString::fromUtf8("c'est un dossier")));
    EXPECT_TRUE(form->mo->isModified());
    EXPECT_TRUE(services.questions.empty());
}

TEST_F(FilesTest, CloseSavesModifiedTextWithoutAsking) {
    start();
    type(QString::fromUtf8("\xC3\xA9t\xC3\xA9\n"));
    form->Quitter1->trigger();
    EXPECT_FALSE(form->isVisible());
    // Each accented letter is written as a single byte and the newline as CR LF.
    EXPECT_EQ(readBytes(services.textPath), "\xE9t\xE9\r\n");
    EXPECT_TRUE(services.notices.empty());
}

// Undoing back to the text as it was read is no change: nothing to save,
// nothing written at the close.
TEST_F(FilesTest, UndoingBackToTheSavedTextLeavesItUnmodified) {
    startModified();
    // Ctrl+Z takes back the typed X. That returns the text to what was read, and the text then
    // counts as unmodified again.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), "premier");
    EXPECT_FALSE(form->mo->isModified());
    form->PopupMenu1Popup();
    EXPECT_FALSE(form->Sauvegarderletexte1->isEnabled());
    QFile::remove(first);
    form->close();
    EXPECT_FALSE(fileExists(first)) << "nothing written";
}

TEST_F(FilesTest, CloseWithoutTypingWritesNoFile) {
    start();
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(fileExists(services.textPath));
}

// One box, a question, for a text that cannot be written at the close.
TEST_F(FilesTest, FailedSaveAtCloseAsksAndNonKeepsTheWindowAndTheText) {
    startModified();
    makeUnwritable(first);
    // Answers "Non", so the close is refused and the window stays.
    services.questionAnswers = {false};
    form->close();
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0].text, anyway(kCloseAnyway, first));
    // The question box is placed 40 pixels right of and below the window frame's top-left corner.
    EXPECT_EQ(services.questions[0].topLeft, form->frameGeometry().topLeft() + QPoint(40, 40));
    EXPECT_TRUE(services.notices.empty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(text(), "Xpremier");
    EXPECT_TRUE(form->mo->isModified());

    // The text can still go elsewhere, and then the window closes at once.
    services.saveAnswers = {path("ailleurs.txt")};
    // Save-as succeeds to another file, so the text is no longer modified. The next close then
    // writes and asks nothing, and the question count stays at 1.
    form->Sauvegardersous1->trigger();
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(readBytes(path("ailleurs.txt")), "Xpremier");
    EXPECT_EQ(services.questions.size(), 1u);
}

TEST_F(FilesTest, FailedSaveAtCloseAsksAndOuiClosesWithoutTheText) {
    startModified();
    makeUnwritable(first);
    // Answers are used in order: the first close gets "Non", and Quitter1 gets "Oui".
    services.questionAnswers = {false, true};
    form->close();
    EXPECT_TRUE(form->isVisible());
    form->Quitter1->trigger();
    EXPECT_EQ(services.questions.size(), 2u);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(services.notices.empty());
    // The folder is still there, so nothing was written over it when the window closed.
    EXPECT_TRUE(QFileInfo(first).isDir());
}

TEST_F(FilesTest, HideKeepsTheLastFileForTheSettings) {
    startModified();
    // Cleared on purpose; the close must put the current file back into FileName for the settings.
    form->OpenDialog1.FileName.clear();
    form->close();
    EXPECT_EQ(form->OpenDialog1.FileName, first);
}

}  // namespace
