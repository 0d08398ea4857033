// The main window's find, replace, case and ROT13 commands, driven through
// its keys, menu handlers and the real dialogs' buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/ui/tform1.h"
#include "editor/ui/find_dialog.h"
#include "editor/ui/replace_dialog.h"
#include "latin1.h"
#include "text/ui/text_area.h"
#include "tform1_fixture.h"

namespace {

// Each test gets a freshly started main window, built in the constructor.
class MainWindowSearch : public TForm1Test {
  protected:
    MainWindowSearch() { start(); }

    // Positions count characters of the loaded text, with each CRLF counting as two.
    void load(const std::string& text, int selStart = 0, int selLength = 0) {
        form->mo->loadText(text);
        form->mo->select(selStart, selLength);
    }
    std::pair<int, int> selection() const { return {form->mo->selStart(), form->mo->selLength()}; }
    // Texts of the notices gathered by the fake services, in the order they were shown.
    QStringList notices() const {
        QStringList texts;
        for (const auto& notice : services.notices)
            texts << notice.text;
        return texts;
    }
    // Builds the expected not-found notice with the search text quoted; notFound("") gives empty
    // quotes.
    static QString notFound(const char* utf8) {
        return QString::fromUtf8("Expression non trouvée : \"") + QString::fromUtf8(utf8) + "\".";
    }
};

TEST_F(MainWindowSearch, FindDialogSelectsEachMatchInTurn) {
    load("cat cat\r\ncat", 0, 3);
    form->Chercher1Click();
    FindDialog& dialog = *form->FindDialog1;
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.FindEdit->text(), "cat");  // seeded with the selection
    // The search starts after the selected "cat" at 0, so it finds 4; the next one lands at 9
    // because "cat cat" is 7 characters and the CRLF adds 2.
    dialog.FindNextButton->click();
    EXPECT_EQ(selection(), std::make_pair(4, 3));
    dialog.FindNextButton->click();
    EXPECT_EQ(selection(), std::make_pair(9, 3));
    EXPECT_TRUE(notices().isEmpty());
    // The match stays highlighted while the dialog has the focus.
    const QPalette palette = form->mo->palette();
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight),
              palette.color(QPalette::Active, QPalette::Highlight));
}

// The program ends when the main window closes, which it cannot do while a
// dialog of its own stays on the screen.
TEST_F(MainWindowSearch, DialogsCloseWithTheMainWindow) {
    load("abc");
    form->Chercher1Click();
    form->ChercheretRemplacer1Click();
    // Closing the main window must also hide both open dialogs.
    form->close();
    EXPECT_FALSE(form->FindDialog1->isVisible());
    EXPECT_FALSE(form->ReplaceDialog1->isVisible());
}

TEST_F(MainWindowSearch, NothingFoundShowsTheNoticeAndKeepsTheSelection) {
    load("abc", 1, 1);
    form->Chercher1Click();
    form->FindDialog1->FindEdit->setText(QString::fromUtf8("zé"));
    form->FindDialog1->FindNextButton->click();
    EXPECT_EQ(notices(), QStringList{notFound("zé")});
    // On failure the selection stays (1, 1) and the dialog stays open for another try.
    EXPECT_EQ(selection(), std::make_pair(1, 1));
    EXPECT_TRUE(form->FindDialog1->isVisible());
}

TEST_F(MainWindowSearch, F3BeforeAnySearchLooksForNothing) {
    load("abc");
    // With no earlier search, F3 looks for the empty text and reports it with empty quotes.
    press(Qt::Key_F3);
    EXPECT_EQ(notices(), QStringList{notFound("")});
}

TEST_F(MainWindowSearch, F3RepeatsTheFindDialogsSearchWithoutOverlap) {
    load("aaa");
    form->Chercher1Click();
    QTest::keyClicks(form->FindDialog1->FindEdit, "aa");
    QTest::keyClick(form->FindDialog1->FindEdit, Qt::Key_Return);
    EXPECT_EQ(selection(), std::make_pair(0, 2));
    form->FindDialog1->hide();
    // The next search starts at 2, the end of the match, where only one "a" is left, so it reports
    // not found and does not take the overlapping match at 1.
    press(Qt::Key_F3);
    EXPECT_EQ(notices(), QStringList{notFound("aa")});
    EXPECT_EQ(selection(), std::make_pair(0, 2));
}

TEST_F(MainWindowSearch, ShiftF3AndF4SeedTheDialogsWithTheSelection) {
    load("un deux trois", 3, 4);
    // The (3, 4) selection is "deux", which seeds the find dialog; below, the (8, 5) selection
    // "trois" seeds the replace dialog.
    press(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_TRUE(form->FindDialog1->isVisible());
    EXPECT_EQ(form->FindDialog1->FindEdit->text(), "deux");
    form->mo->select(8, 5);
    press(Qt::Key_F4);
    EXPECT_TRUE(form->ReplaceDialog1->isVisible());
    EXPECT_EQ(form->ReplaceDialog1->FindEdit->text(), "trois");
}

// Upward whole-word search with a separator at the start used to hang.
TEST_F(MainWindowSearch, BackwardWholeWordSearchEnds) {
    // The caret sits at the end (3) and the search goes upward, so the loop must reach the leading
    // blank and stop with a notice.
    load(" ab", 3, 0);
    form->Chercher1Click();
    form->FindDialog1->FindEdit->setText("zz");
    form->FindDialog1->UpButton->click();
    form->FindDialog1->WholeWordBox->click();
    form->FindDialog1->FindNextButton->click();
    EXPECT_EQ(notices(), QStringList{notFound("zz")});
    form->FindDialog1->FindEdit->setText("cat");
    // Reloading puts the caret at 9, the end of "catalogue"; searching upward from there selects
    // "cat" at (0, 3).
    load("catalogue", 9, 0);
    form->FindDialog1->FindNextButton->click();
    EXPECT_EQ(selection(), std::make_pair(0, 3));
}

TEST_F(MainWindowSearch, ReplaceTakesTheSelectionWhateverTheCaseThenSelectsTheNext) {
    // With match case on, the selected "ABC" is still replaced; the next "abc" is then selected at
    // 2, because "X " is two characters.
    load("ABC abc", 0, 3);
    form->ChercheretRemplacer1Click();
    ReplaceDialog& dialog = *form->ReplaceDialog1;
    dialog.FindEdit->setText("abc");
    dialog.ReplaceEdit->setText("X");
    dialog.MatchCaseBox->click();
    dialog.ReplaceButton->click();
    EXPECT_EQ(form->mo->text(), "X abc");
    EXPECT_EQ(selection(), std::make_pair(2, 3));
    dialog.ReplaceButton->click();
    EXPECT_EQ(form->mo->text(), "X X");
    // After the second replacement nothing is left to find, so the notice follows.
    EXPECT_EQ(notices(), QStringList{notFound("abc")});
}

TEST_F(MainWindowSearch, ReplaceWithAnEmptyFindTextInsertsNothing) {
    load("abc", 1, 0);
    form->ReplaceDialog1->ReplaceEdit->setText("X");
    // Replace is called directly, with the find text never set.
    form->Replace();
    EXPECT_EQ(form->mo->text(), "abc");
    EXPECT_EQ(selection(), std::make_pair(1, 0));
    EXPECT_EQ(notices(), QStringList{notFound("")});
}

TEST_F(MainWindowSearch, ReplaceAllIsOneUndoStepAndEndsSilently) {
    load("a a\r\na", 0, 0);
    form->ChercheretRemplacer1Click();
    form->ReplaceDialog1->FindEdit->setText("a");
    form->ReplaceDialog1->ReplaceEdit->setText("aa");
    form->ReplaceDialog1->ReplaceAllButton->click();
    EXPECT_EQ(form->mo->text(), "aa aa\r\naa");
    // The caret ends at 9, the new text's length: 2 + 1 + 2 + 2 for CRLF + 2.
    EXPECT_EQ(selection(), std::make_pair(9, 0));
    EXPECT_TRUE(notices().isEmpty());
    // A single undo reverts every replacement.
    form->Annuler1Click();
    EXPECT_EQ(form->mo->text(), "a a\r\na");
}

TEST_F(MainWindowSearch, UndoAfterReplaceAllKeepsWhatWasTypedBefore) {
    load("a b", 3, 0);
    // Typed at the caret (3), this gives "a b a" before the replace-all.
    QTest::keyClicks(form->mo, " a");
    form->mo->select(0, 0);
    form->ReplaceDialog1->FindEdit->setText("a");
    form->ReplaceDialog1->ReplaceEdit->setText("c");
    form->ReplaceDialog1->ReplaceAllButton->click();
    EXPECT_EQ(form->mo->text(), "c b c");
    form->Annuler1Click();
    // The undo removes only the replace-all step; the typed " a" remains.
    EXPECT_EQ(form->mo->text(), "a b a");
}

TEST_F(MainWindowSearch, CaseCommandsConvertAndKeepTheSelection) {
    // The (2, 10) selection covers "Été à Noël" after the opening guillemet and its blank.
    load(latin1("« Été à Noël »"), 2, 10);
    form->MinusculesenMajuscules1Click();
    // The accents are gone in the result, and the selection is unchanged.
    EXPECT_EQ(form->mo->text(), latin1("« ETE A NOEL »"));
    EXPECT_EQ(selection(), std::make_pair(2, 10));
    EXPECT_TRUE(form->mo->isModified());
    form->Majusculesenminuscules1Click();
    EXPECT_EQ(form->mo->text(), latin1("« ete a noel »"));
    EXPECT_EQ(selection(), std::make_pair(2, 10));
    form->Annuler1Click();
    // The lowercase step is undone alone, leaving the uppercase text.
    EXPECT_EQ(form->mo->text(), latin1("« ETE A NOEL »"));
}

TEST_F(MainWindowSearch, ShiftF12TurnsTheWholeTextAndBack) {
    load(latin1("Bonjour, Zoé !\r\nFin"), 3, 2);
    press(Qt::Key_F12, Qt::ShiftModifier);
    // Only ASCII letters turn by 13 places: B becomes O and Z becomes M, while é, punctuation and
    // the CRLF stay as they are.
    EXPECT_EQ(form->mo->text(), latin1("Obawbhe, Mbé !\r\nSva"));
    press(Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_EQ(form->mo->text(), latin1("Bonjour, Zoé !\r\nFin"));
    // Each Shift+F12 is its own undo step, so one undo restores the first turned text.
    form->Annuler1Click();
    EXPECT_EQ(form->mo->text(), latin1("Obawbhe, Mbé !\r\nSva"));
}

TEST_F(MainWindowSearch, ShiftF12WithoutLettersMakesNoEdit) {
    const std::string text = "123 \x80 !\r\n" + latin1("é");  // 0x80 is the euro sign
    load(text);
    press(Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_EQ(form->mo->text(), text);
    // With no letters to turn, no edit is made: nothing to undo and no modified flag.
    EXPECT_FALSE(form->mo->canUndo());
    EXPECT_FALSE(form->mo->isModified());
}

}  // namespace
