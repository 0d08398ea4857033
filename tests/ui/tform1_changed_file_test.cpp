// A file another program changed while it was open: looked at again when
// the window gets the focus back and before every save, never overwritten
// without the user's word. Real files, rewritten between the steps; the
// fake clock names the copy kept beside a changed file.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "tform1_fixture.h"

namespace {

const QString kQuestion = QString::fromUtf8(
    "\xC2\xAB notes.txt \xC2\xBB a \xC3\xA9t\xC3\xA9 modifi\xC3\xA9 par un autre programme. "
    "Remplacer sa nouvelle version par votre texte ?");
const QStringList kButtons{"&Remplacer", "&Garder les deux", "Annuler"};
enum Answer { Remplacer, GarderLesDeux, Annuler };

class ChangedFileTest : public TForm1Test {
  protected:
    // Started on notes.txt holding "un\r\ndeux\r\ntrois".
    void startOnNotes() {
        notes = path("notes.txt");
        kept = path("notes (Scrivane 06-12-2026 12-00).txt");
        writeBytes(notes, "un\r\ndeux\r\ntrois");
        start({notes});
        ASSERT_EQ(text(), "un\r\ndeux\r\ntrois");
    }
    // Another program writes a new version, longer than the first.
    void otherProgramWrites() { writeBytes(notes, "version de l'autre programme\r\n"); }
    // The window gets the focus back, and what it queued runs.
    void focusBack() {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activate);
        QApplication::processEvents();
    }
    QStringList filesInFolder() const {
        return QDir(services.folder()).entryList({"notes*"}, QDir::Files);
    }
    QString notes;
    QString kept;
};

TEST_F(ChangedFileTest, FocusBackReloadsAnUnmodifiedTextOnTheCaretsLine) {
    startOnNotes();
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    writeBytes(notes, "UN\r\nDEUX\r\nTROIS\r\nQUATRE");
    focusBack();
    EXPECT_EQ(text(), "UN\r\nDEUX\r\nTROIS\r\nQUATRE");
    EXPECT_FALSE(form->mo->isModified());
    EXPECT_EQ(form->mo->caretPosition(), 4u) << "at the start of its line, the second";
    EXPECT_TRUE(services.questions.empty());
    EXPECT_TRUE(services.notices.empty());

    // Shorter now: the caret goes to the last line there is.
    writeBytes(notes, "seule ligne");
    focusBack();
    EXPECT_EQ(text(), "seule ligne");
    EXPECT_EQ(form->mo->caretPosition(), 0u);
    form->close();
    EXPECT_EQ(readBytes(notes), "seule ligne");
}

// A new version that cannot be loaded (here larger than the text may be) is
// said once; the text stays, and a later version loads again.
TEST_F(ChangedFileTest, AVersionThatCannotBeLoadedIsSaidOnce) {
    notes = path("notes.txt");
    writeBytes(notes, "court");
    create({notes});
    form->mo->setLargestSize(12);
    start();
    writeBytes(notes, "beaucoup\ntrop\nlong");  // 17 bytes, 19 with CR LF
    focusBack();
    focusBack();
    EXPECT_EQ(noticeTexts().size(), 1u);
    EXPECT_EQ(text(), "court");
    writeBytes(notes, "court, deux");
    focusBack();
    EXPECT_EQ(text(), "court, deux");
    EXPECT_EQ(noticeTexts().size(), 1u);
}

TEST_F(ChangedFileTest, FocusBackOnAModifiedTextSaysItOnceAndTheCloseAsks) {
    startOnNotes();
    type("X");
    otherProgramWrites();
    focusBack();
    focusBack();
    ASSERT_EQ(noticeTexts().size(), 1u);
    EXPECT_TRUE(noticeTexts()[0].startsWith(QString::fromUtf8(
        "\xC2\xAB notes.txt \xC2\xBB a \xC3\xA9t\xC3\xA9 modifi\xC3\xA9 par un autre programme.")));
    EXPECT_EQ(text(), "Xun\r\ndeux\r\ntrois") << "the text is kept";
    EXPECT_TRUE(services.questions.empty());

    services.choiceAnswers = {Annuler};
    form->close();
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0].text, kQuestion);
    EXPECT_EQ(services.questions[0].topLeft, form->frameGeometry().topLeft() + QPoint(40, 40));
    EXPECT_EQ(services.choiceButtons[0], kButtons);
    EXPECT_TRUE(form->isVisible()) << "Annuler cancels the close";
    EXPECT_EQ(readBytes(notes), "version de l'autre programme\r\n");
}

// Each answer at the close, and at "Ouvrir le fichier..." which saves first.
TEST_F(ChangedFileTest, TheAnswerDecidesWhereTheTextGoes) {
    struct Case {
        Answer answer;
        bool open;  // "Ouvrir le fichier..." rather than the close
        std::string notesAfter;
        std::string keptAfter;
        bool windowOpen;
    };
    const std::string theirs = "version de l'autre programme\r\n";
    const std::string mine = "Xun\r\ndeux\r\ntrois";
    const Case cases[] = {
        {Remplacer, false, mine, "<missing>", false}, {GarderLesDeux, false, theirs, mine, false},
        {Annuler, false, theirs, "<missing>", true},  {Remplacer, true, mine, "<missing>", true},
        {GarderLesDeux, true, theirs, mine, true},    {Annuler, true, theirs, "<missing>", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << each.answer << ", open " << each.open);
        form.reset();
        services.questions.clear();
        services.notices.clear();
        QFile::remove(path("notes (Scrivane 06-12-2026 12-00).txt"));
        startOnNotes();
        type("X");
        otherProgramWrites();
        services.choiceAnswers = {each.answer};
        const QString other = path("autre.txt");
        writeBytes(other, "autre");
        if (each.open) {
            services.openAnswers = {other};
            form->Ouvrirlefichier1->trigger();
        } else {
            form->close();
        }
        EXPECT_EQ(services.questions.size(), 1u);
        EXPECT_EQ(readBytes(notes), each.notesAfter);
        EXPECT_EQ(readBytes(kept), each.keptAfter);
        EXPECT_EQ(form->isVisible(), each.windowOpen);
        if (each.answer == GarderLesDeux) {
            ASSERT_EQ(noticeTexts().size(), 1u);
            EXPECT_TRUE(noticeTexts()[0].contains(
                QString::fromUtf8("\xC2\xAB notes (Scrivane 06-12-2026 12-00).txt \xC2\xBB")));
        }
        if (each.open) {
            EXPECT_EQ(text(), each.answer == Annuler ? mine : "autre");
            EXPECT_EQ(form->CurrentFileName(), each.answer == Annuler ? notes : other);
        }
    }
}

// A signal or the session's end: nobody to ask, so both versions are kept.
TEST_F(ChangedFileTest, WithNobodyToAskBothVersionsAreKept) {
    for (const bool signal : {true, false}) {
        SCOPED_TRACE(signal ? "close signal" : "session end");
        form.reset();
        QFile::remove(path("notes (Scrivane 06-12-2026 12-00).txt"));
        startOnNotes();
        type("X");
        otherProgramWrites();
        if (signal) {
            EXPECT_TRUE(form->closeForSignal());
        } else {
            form->commitSession();
            EXPECT_FALSE(form->mo->isModified());
            EXPECT_EQ(form->CurrentFileName(), kept) << "later saves go to the kept copy";
        }
        EXPECT_TRUE(services.questions.empty());
        EXPECT_TRUE(services.notices.empty());
        EXPECT_EQ(readBytes(notes), "version de l'autre programme\r\n");
        EXPECT_EQ(readBytes(kept), "Xun\r\ndeux\r\ntrois");
    }
    // Two keeps in the same minute: the second copy takes another name.
    form.reset();
    startOnNotes();
    type("Y");
    otherProgramWrites();
    form->commitSession();
    EXPECT_EQ(readBytes(kept), "Xun\r\ndeux\r\ntrois");
    EXPECT_EQ(readBytes(path("notes (Scrivane 06-12-2026 12-00) 2.txt")), "Yun\r\ndeux\r\ntrois");
}

TEST_F(ChangedFileTest, SaveAskedByTheUserAsksTheSame) {
    startOnNotes();
    type("X");
    otherProgramWrites();
    services.choiceAnswers = {Annuler, Remplacer};
    form->Sauvegarderletexte1->trigger();
    EXPECT_EQ(readBytes(notes), "version de l'autre programme\r\n");
    EXPECT_TRUE(form->mo->isModified());
    focusBack();
    EXPECT_TRUE(services.notices.empty()) << "the question told it already";
    form->Sauvegarderletexte1->trigger();
    EXPECT_EQ(readBytes(notes), "Xun\r\ndeux\r\ntrois");
    EXPECT_FALSE(form->mo->isModified());
    ASSERT_EQ(services.questions.size(), 2u);
    EXPECT_EQ(services.questions[1].text, kQuestion);
    // Once saved, the file is the text's again: no question.
    type("Y");
    form->close();
    EXPECT_EQ(services.questions.size(), 2u);
    EXPECT_EQ(readBytes(notes), "XYun\r\ndeux\r\ntrois");
}

// Two windows on one file: the first close writes it, the second sees
// another version and asks instead of winning without a word.
TEST_F(ChangedFileTest, TwoWindowsOnOneFileTheSecondCloseAsks) {
    startOnNotes();
    TForm1 second(services);
    second.create();
    second.setCommandLineArguments({notes});
    second.show();
    QApplication::processEvents();
    ASSERT_EQ(second.mo->text(), "un\r\ndeux\r\ntrois");
    QTest::keyClicks(second.mo, "B");
    type("A");
    form->close();
    EXPECT_TRUE(services.questions.empty());
    EXPECT_EQ(readBytes(notes), "Aun\r\ndeux\r\ntrois");
    services.choiceAnswers = {GarderLesDeux};
    second.close();
    EXPECT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(readBytes(notes), "Aun\r\ndeux\r\ntrois");
    EXPECT_EQ(readBytes(kept), "Bun\r\ndeux\r\ntrois");
    second.destroyForm();
}

// Replaced by a rename to a file of the same size: still another file.
TEST_F(ChangedFileTest, AFileReplacedBySameSizedOneIsSeen) {
    startOnNotes();
    type("X");
    writeBytes(path("neuf"), "UN\r\nDEUX\r\nTROIS");
    ASSERT_TRUE(QFile::remove(notes));
    ASSERT_TRUE(QFile::rename(path("neuf"), notes));
    services.choiceAnswers = {Annuler};
    form->close();
    EXPECT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(readBytes(notes), "UN\r\nDEUX\r\nTROIS");
}

TEST_F(ChangedFileTest, ADeletedFileIsWrittenAgainOnlyWhenTheTextChanged) {
    for (const bool modified : {true, false}) {
        SCOPED_TRACE(modified);
        form.reset();
        startOnNotes();
        if (modified) {
            type("X");
        }
        QFile::remove(notes);
        focusBack();
        form->close();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(readBytes(notes), modified ? "Xun\r\ndeux\r\ntrois" : "<missing>");
        EXPECT_TRUE(services.questions.empty());
        EXPECT_TRUE(services.notices.empty());
    }
}

// A file that did not exist when the text began, made since by another
// program, is as much another version as a rewritten one.
TEST_F(ChangedFileTest, AFileMadeSinceTheStartIsAChangedOne) {
    start();
    writeBytes(services.textPath, "premier");
    focusBack();
    EXPECT_EQ(text(), "premier") << "an unmodified text takes it";
    EXPECT_EQ(form->windowTitle(), "Scrivane v480 - scrivane.txt");
    form.reset();
    QFile::remove(services.textPath);
    start();
    type("nouveau");
    writeBytes(services.textPath, "d'ailleurs");
    services.choiceAnswers = {Annuler};
    form->close();
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_TRUE(
        services.questions[0].text.startsWith(QString::fromUtf8("\xC2\xAB scrivane.txt \xC2\xBB")));
    EXPECT_EQ(readBytes(services.textPath), "d'ailleurs");
}

TEST_F(ChangedFileTest, OwnSavesAreNotTakenForAnotherProgramsWrites) {
    startOnNotes();
    for (int round = 0; round < 3; ++round) {
        type("X");
        form->Sauvegarderletexte1->trigger();
        focusBack();
    }
    services.saveAnswers = {path("ailleurs.txt")};
    form->Sauvegardersous1->trigger();
    type("Y");
    form->close();
    EXPECT_EQ(readBytes(path("ailleurs.txt")), "XXXYun\r\ndeux\r\ntrois");
    EXPECT_TRUE(services.questions.empty());
    EXPECT_TRUE(services.notices.empty());
}

}  // namespace
