// The recovery journal seen from the window: typed text reaches it within a
// second; after a run that ended without closing the next start asks, and
// "Oui" brings the text back, modified, "Non" discards it.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "cipher/core/decipher_key.h"
#include "tform1_fixture.h"

namespace {

class RecoveryTest : public TForm1Test {
  protected:
    QStringList journals() {
        return QDir(services.stateFolder()).entryList({"*.journal"}, QDir::Files);
    }
    // Waits for the journal's write, then ends the window as a crash would:
    // its journal is kept, unlocked.
    void crash() {
        QTest::qWait(700);
        ASSERT_EQ(journals().size(), 1);
        const QString journal = QDir(services.stateFolder()).filePath(journals()[0]);
        QFile::copy(journal, journal + ".kept");
        form.reset();
        ASSERT_TRUE(journals().isEmpty()) << "a window that goes removes its journal";
        QFile::rename(journal + ".kept", journal);
    }
    QString notes;
};

TEST_F(RecoveryTest, AfterACrashOuiRecoversTheTypedTextNonDiscardsIt) {
    notes = path("notes.txt");
    for (const bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        writeBytes(notes, "texte\r\n");
        start({notes});
        type("ajout ");
        crash();
        services.questionAnswers = {answer};
        start({notes});
        ASSERT_EQ(services.questions.size(), 1u);
        const QRegularExpression question(QString::fromUtf8(
            "^Scrivane s'est arr\xC3\xAAt\xC3\xA9 sans sauvegarder \xC2\xAB notes.txt \xC2\xBB "
            "\\(modifications du \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d\\)\\. R\xC3\xA9"
            "cup\xC3\xA9rer le texte \\?$"));
        EXPECT_TRUE(question.match(services.questions[0].text).hasMatch())
            << services.questions[0].text.toStdString();
        EXPECT_EQ(text(), answer ? "ajout texte\r\n" : "texte\r\n");
        EXPECT_EQ(form->mo->isModified(), answer);
        EXPECT_EQ(form->CurrentFileName(), notes);
        EXPECT_EQ(readBytes(notes), "texte\r\n") << "nothing is written before the user saves";
        form->close();
        EXPECT_TRUE(journals().isEmpty());
        form.reset();
        services.questions.clear();
    }
}

TEST_F(RecoveryTest, AJournalWhoseFileChangedSinceIsNotMixedIn) {
    notes = path("notes.txt");
    writeBytes(notes, "texte\r\n");
    start({notes});
    type("ajout ");
    crash();
    writeBytes(notes, "autre texte\r\n");
    services.questionAnswers = {true};
    start({notes});
    EXPECT_EQ(text(), "autre texte\r\n");
    EXPECT_FALSE(form->mo->isModified());
    ASSERT_EQ(noticeTexts().size(), 1u);
    EXPECT_TRUE(
        noticeTexts()[0].contains(QString::fromUtf8("ne peut pas \xC3\xAAtre r\xC3\xA9"
                                                    "cup\xC3\xA9r\xC3\xA9")));
    EXPECT_TRUE(journals().isEmpty());
}

// From a decryption until the next encryption or load the journal holds
// nothing, and what it held is removed.
TEST_F(RecoveryTest, ADecipheredTextNeverReachesTheStateFolder) {
    start();
    type("chiffre");
    QTest::qWait(700);
    ASSERT_EQ(journals().size(), 1);
    form->mo->setDeciphered(std::make_shared<const cipher::DecipherKey>("pw", 2));
    form->mo->replaceAllText("secret en clair");
    type(" et tape");
    QTest::qWait(700);
    EXPECT_TRUE(journals().isEmpty());
    for (const QString& name : QDir(services.stateFolder()).entryList(QDir::Files)) {
        QFile file(QDir(services.stateFolder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("secret")) << name.toStdString();
    }
    form->mo->setDeciphered(nullptr);
    form->mo->replaceAllText("X;;Yz");
    QTest::qWait(700);
    EXPECT_EQ(journals().size(), 1);
}

// The journal's only record, a full copy of a new file's text, damaged:
// nothing to offer, and no empty text saved over the file made since.
TEST_F(RecoveryTest, AJournalWithNothingWholeIsSaidNotOfferedAndWritesNothing) {
    notes = services.textPath;  // a new file, made since by another program
    start();
    // A cipher round trip: the journal keeps a whole copy.
    form->mo->setDeciphered(std::make_shared<const cipher::DecipherKey>("pw", 2));
    form->mo->setDeciphered(nullptr);
    type("tout le texte");
    crash();
    const QString journal = QDir(services.stateFolder()).filePath(journals()[0]);
    std::string damaged = readBytes(journal);
    damaged[damaged.size() - 6] ^= 0x01;
    writeBytes(journal, damaged);
    writeBytes(notes, "seize octets ici");
    start();
    EXPECT_TRUE(services.questions.empty());
    ASSERT_EQ(noticeTexts().size(), 1u);
    EXPECT_EQ(noticeTexts()[0],
              QString::fromUtf8("Le texte de \xC2\xAB scrivane.txt \xC2\xBB ne peut pas \xC3\xAA"
                                "tre r\xC3\xA9"
                                "cup\xC3\xA9r\xC3\xA9 : son journal est ab\xC3\xAEm\xC3\xA9."));
    EXPECT_EQ(text(), "seize octets ici");
    EXPECT_FALSE(form->mo->isModified());
    form->close();
    EXPECT_EQ(readBytes(notes), "seize octets ici");
    EXPECT_TRUE(journals().isEmpty());
}

// A journal cut inside its last record gives what is whole before it, and
// says that the rest is lost.
TEST_F(RecoveryTest, ARecoveryThatStopsEarlySaysSo) {
    notes = path("notes.txt");
    writeBytes(notes, "texte\r\n");
    start({notes});
    type("a");
    QTest::qWait(700);
    type("b");
    crash();
    const QString journal = QDir(services.stateFolder()).filePath(journals()[0]);
    const std::string whole = readBytes(journal);
    writeBytes(journal, whole.substr(0, whole.size() - 3));
    services.questionAnswers = {true};
    start({notes});
    EXPECT_EQ(text(), "atexte\r\n");
    ASSERT_EQ(noticeTexts().size(), 1u);
    EXPECT_EQ(noticeTexts()[0],
              QString::fromUtf8("Les derni\xC3\xA8res modifications de \xC2\xAB notes.txt \xC2\xBB "
                                "n'ont pas pu \xC3\xAAtre r\xC3\xA9"
                                "cup\xC3\xA9r\xC3\xA9"
                                "es : la fin de son journal est ab\xC3\xAEm\xC3\xA9"
                                "e."));
}

// A recovered text too large to load leaves file, caption and text as they
// were, together: typing and closing writes the current file only.
TEST_F(RecoveryTest, ARecoveryThatFailsChangesNeitherFileNorCaptionNorText) {
    const QString victim = path("victime.txt");
    writeBytes(victim, "la victime");
    start({victim});
    type("un texte bien trop long ");
    crash();
    notes = path("notes.txt");
    writeBytes(notes, "n\r\n");
    create({notes});
    form->mo->setLargestSize(8);
    services.questionAnswers = {true};
    start();
    EXPECT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.errors.size(), 1u);
    EXPECT_EQ(form->CurrentFileName(), notes);
    EXPECT_EQ(form->windowTitle(), "Scrivane v480 - notes.txt");
    EXPECT_EQ(text(), "n\r\n");
    EXPECT_FALSE(form->mo->isModified());
    type("T");
    form->close();
    EXPECT_EQ(readBytes(notes), "Tn\r\n");
    EXPECT_EQ(readBytes(victim), "la victime");
}

// A whole copy recovered over a file another program changed since: said at
// once, and the close asks before it writes.
TEST_F(RecoveryTest, AFileChangedSinceAWholeCopyIsSaidAndTheCloseAsks) {
    notes = path("notes.txt");
    writeBytes(notes, "texte\r\n");
    start({notes});
    // A cipher round trip: the journal keeps a whole copy.
    form->mo->setDeciphered(std::make_shared<const cipher::DecipherKey>("pw", 2));
    form->mo->setDeciphered(nullptr);
    type("ajout ");
    crash();
    writeBytes(notes, "version de l'autre\r\n");
    services.questionAnswers = {true};
    start({notes});
    EXPECT_EQ(text(), "ajout texte\r\n");
    ASSERT_EQ(noticeTexts().size(), 1u);
    EXPECT_TRUE(noticeTexts()[0].startsWith(
        QString::fromUtf8("\xC2\xAB notes.txt \xC2\xBB a chang\xC3\xA9 depuis ces modifications")));
    services.choiceAnswers = {1};  // "Garder les deux"
    form->close();
    EXPECT_EQ(services.choiceButtons.size(), 1u);
    EXPECT_EQ(readBytes(notes), "version de l'autre\r\n");
    EXPECT_EQ(readBytes(path("notes (Scrivane 06-12-2026 12-00).txt")), "ajout texte\r\n");
}

TEST_F(RecoveryTest, SavingRemovesTheJournal) {
    start();
    type("x");
    QTest::qWait(700);
    ASSERT_EQ(journals().size(), 1);
    form->Sauvegarderletexte1->trigger();
    EXPECT_TRUE(journals().isEmpty());
    EXPECT_EQ(readBytes(services.textPath), "x");
}

}  // namespace
