// The find and replace dialogs on their own: texts, starting options, the
// buttons and keys that make requests, and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "editor/ui/find_dialog.h"
#include "editor/ui/replace_dialog.h"
#include "fake_services.h"
#include "latin1.h"
#include "mnemonics.h"

namespace {

QStringList texts(const QWidget& dialog) {
    QStringList all;
    for (auto* label : dialog.findChildren<QLabel*>())
        all << label->text();
    for (auto* button : dialog.findChildren<QAbstractButton*>())
        all << button->text();
    for (auto* box : dialog.findChildren<QGroupBox*>())
        all << box->title();
    return all;
}

// The controls that Tab visits from the find field, until it comes back to it.
std::vector<QWidget*> tabRound(SearchDialog& dialog) {
    dialog.setFindText("a");  // the buttons need a find text
    dialog.execute();
    QApplication::setActiveWindow(&dialog);
    std::vector<QWidget*> visited;
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
        if (visited.back() == dialog.FindEdit)
            break;
    }
    return visited;
}

class SearchDialogs : public ::testing::Test {
  protected:
    FakeServices services;  // creates the application
    FindDialog find;
    ReplaceDialog replace;
};

TEST_F(SearchDialogs, ShowTheirFrenchTexts) {
    EXPECT_EQ(find.windowTitle(), "Rechercher");
    EXPECT_EQ(replace.windowTitle(), "Remplacer");
    for (const char* text : {"&Rechercher :", "Mot &entier uniquement", "Respecter la &casse",
                             "Direction", "&Haut", "&Bas", "&Suivant", "&Annuler"}) {
        EXPECT_TRUE(texts(find).contains(text)) << text;
    }
    for (const char* text :
         {"Rec&hercher :", "Remplacer &par :", "Mot &entier uniquement", "Respecter la &casse",
          "&Suivant", "&Remplacer", "Remplacer &tout", "&Annuler"}) {
        EXPECT_TRUE(texts(replace).contains(text)) << text;
    }
    EXPECT_FALSE(texts(replace).contains("Direction"));
}

TEST_F(SearchDialogs, StartDownwardWithTheOtherOptionsClear) {
    for (const SearchDialog* dialog :
         {static_cast<SearchDialog*>(&find), static_cast<SearchDialog*>(&replace)}) {
        const SearchOptions o = dialog->options();
        EXPECT_TRUE(o.down);
        EXPECT_FALSE(o.matchCase);
        EXPECT_FALSE(o.wholeWord);
    }
    find.UpButton->click();
    find.MatchCaseBox->click();
    find.WholeWordBox->click();
    const SearchOptions o = find.options();
    EXPECT_FALSE(o.down);
    EXPECT_TRUE(o.matchCase);
    EXPECT_TRUE(o.wholeWord);
}

TEST_F(SearchDialogs, KeepTheFindTextAsCodePage1252) {
    find.setFindText(latin1("été"));
    EXPECT_EQ(find.FindEdit->text(), QString::fromUtf8("été"));
    EXPECT_EQ(find.findText(), latin1("été"));
    find.setFindText("a\r\nb");  // a selection over a line break
    EXPECT_EQ(find.findText(), "a\r\nb");
    replace.setReplaceText("\x80");  // the euro sign
    EXPECT_EQ(replace.ReplaceEdit->text(), QString::fromUtf8("€"));
    EXPECT_EQ(replace.replaceText(), "\x80");
}

TEST_F(SearchDialogs, SuivantAndEnterAskToFind) {
    int finds = 0;
    find.OnFind = [&] { ++finds; };
    find.execute();
    EXPECT_TRUE(find.isVisible());
    EXPECT_FALSE(find.isModal());
    EXPECT_FALSE(find.FindNextButton->isEnabled());  // nothing to find yet
    QTest::keyClicks(find.FindEdit, "abc");
    find.FindNextButton->click();
    QTest::keyClick(find.FindEdit, Qt::Key_Return);
    EXPECT_EQ(finds, 2);
    EXPECT_TRUE(find.isVisible());
}

TEST_F(SearchDialogs, EscapeAndAnnulerClose) {
    find.execute();
    QTest::keyClick(find.FindEdit, Qt::Key_Escape);
    EXPECT_FALSE(find.isVisible());
    replace.execute();
    replace.CancelButton->click();
    EXPECT_FALSE(replace.isVisible());
}

TEST_F(SearchDialogs, ReplaceButtonsSayWhichRequest) {
    std::vector<bool> requests;
    int finds = 0;
    replace.OnReplace = [&] { requests.push_back(replace.replaceAllRequested()); };
    replace.OnFind = [&] { ++finds; };
    replace.setFindText("a");
    replace.ReplaceButton->click();
    replace.ReplaceAllButton->click();
    replace.ReplaceButton->click();
    EXPECT_EQ(requests, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(finds, 0);
}

// Alt and a letter reaches every control, each by a letter of its own.
TEST_F(SearchDialogs, EveryButtonHasAnAcceleratorOfItsOwn) {
    for (const SearchDialog* dialog :
         {static_cast<SearchDialog*>(&find), static_cast<SearchDialog*>(&replace)}) {
        const Mnemonics mnemonics = mnemonicsOf(*dialog);
        EXPECT_TRUE(mnemonics.buttonsWithout.isEmpty())
            << mnemonics.buttonsWithout.join("|").toStdString();
        EXPECT_TRUE(mnemonics.clashes.isEmpty()) << mnemonics.clashes.join("|").toStdString();
    }
}

// A user who types the find text, Tab and the replacement, then "Remplacer
// tout", replaces with what was typed.
TEST_F(SearchDialogs, TabGoesFromTheFieldsToTheOptionsToTheButtons) {
    EXPECT_EQ(
        tabRound(replace),
        (std::vector<QWidget*>{replace.ReplaceEdit, replace.WholeWordBox, replace.MatchCaseBox,
                               replace.FindNextButton, replace.ReplaceButton,
                               replace.ReplaceAllButton, replace.CancelButton, replace.FindEdit}));
    // Tab enters the direction group once, at its first button; the arrow
    // keys move within it.
    EXPECT_EQ(tabRound(find),
              (std::vector<QWidget*>{find.WholeWordBox, find.MatchCaseBox, find.UpButton,
                                     find.FindNextButton, find.CancelButton, find.FindEdit}));
}

}  // namespace
