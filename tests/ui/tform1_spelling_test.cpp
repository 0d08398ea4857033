// Spell checking from the main window: the entry, its stored state and the
// menu on a misspelled word, on a dictionary of the test's own.
#include <QAction>
#include <QApplication>
#include <QMenu>

#include "spelling/ui/spelling.h"
#include "tform1_fixture.h"

namespace {

// Only "de", "le" and "soleil" count as correct, every word gets the single suggestion "soleil",
// and accepting a word changes nothing, so each test's outcome depends only on these three words.
class FakeWords : public spelling::Dictionary {
  public:
    bool isCorrect(std::string_view word) override {
        return word == "de" || word == "le" || word == "soleil";
    }
    std::vector<std::string> suggestions(std::string_view, std::size_t) override {
        return {"soleil"};
    }
    void accept(std::string_view) override {}
};

class SpellingMenuTest : public TForm1Test {
  protected:
    // Runs after create() and before start(): the source's availability check always answers true
    // and its loader builds a FakeWords. It returns the form so a test can go on with it.
    TForm1& createWithDictionary() {
        create();
        form->spelling->setDictionarySource(
            {[] { return true; }, [] { return std::make_unique<FakeWords>(); }});
        return *form;
    }

    // Separators come out as "-", so a test can compare the whole menu layout as one list.
    QStringList captions() const {
        QStringList list;
        for (const QAction* action : form->PopupMenu1->actions()) {
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return list;
    }
};

// No source is installed here, so the entry shows the state for a missing dictionary.
TEST_F(SpellingMenuTest, WithoutADictionaryTheEntryIsDisabledAndSaysWhy) {
    start();
    // The entry's state is checked only after the popup handler has run, because that handler sets
    // it.
    form->PopupMenu1Popup();
    EXPECT_FALSE(form->Vrificationorthographique1->isEnabled());
    EXPECT_FALSE(form->Vrificationorthographique1->isChecked());
    EXPECT_EQ(
        form->Vrificationorthographique1->toolTip(),
        QString::fromUtf8("Aucun dictionnaire français n'est installé (paquet hunspell-fr)."));
}

TEST_F(SpellingMenuTest, OffByDefaultThenOnFromTheMenuAndKeptForTheNextRun) {
    createWithDictionary();
    start();
    form->PopupMenu1Popup();
    EXPECT_TRUE(form->Vrificationorthographique1->isEnabled());
    EXPECT_TRUE(form->Vrificationorthographique1->isCheckable());
    EXPECT_FALSE(form->Vrificationorthographique1->isChecked());
    EXPECT_FALSE(form->spelling->isActive());
    form->Vrificationorthographique1->trigger();
    EXPECT_TRUE(form->spelling->isActive());
    // Closing and destroying the form writes the ini file. The second create/start round in the
    // same fixture reads it back, which is why the entry is checked there without a trigger.
    form->close();
    form->destroyForm();
    const std::string ini = readBytes(services.iniPath);
    EXPECT_NE(ini.find("Vrificationorthographique1_Checked=True"), std::string::npos) << ini;
    EXPECT_NE(ini.find("mo_Font"), std::string::npos) << ini;

    createWithDictionary();
    start();
    EXPECT_TRUE(form->Vrificationorthographique1->isChecked());
    EXPECT_TRUE(form->spelling->isActive());
}

TEST_F(SpellingMenuTest, ADictionaryThatFailsToLoadLeavesTheEntryOffAndDisabled) {
    create();
    // The availability check passes but the loader throws, so the failure only surfaces when the
    // trigger tries to load.
    form->spelling->setDictionarySource(
        {[] { return true; },
         []() -> std::unique_ptr<spelling::Dictionary> { throw std::runtime_error("malformed"); }});
    start();
    form->mo->loadText("le solei");
    form->PopupMenu1Popup();
    form->Vrificationorthographique1->trigger();
    const QString failed = QString::fromUtf8("Le dictionnaire français n'a pas pu être chargé.");
    EXPECT_EQ(noticeTexts(), std::vector<QString>{failed});
    EXPECT_FALSE(form->Vrificationorthographique1->isChecked());
    // After the failure, the next popup disables the entry and gives it the notice's message as
    // its tooltip.
    form->PopupMenu1Popup();
    EXPECT_FALSE(form->Vrificationorthographique1->isEnabled());
    EXPECT_EQ(form->Vrificationorthographique1->toolTip(), failed);
    EXPECT_EQ(text(), "le solei");
}

TEST_F(SpellingMenuTest, RightClickOnAMisspelledWordPutsItsEntriesAboveTheMenu) {
    createWithDictionary();
    start();
    form->mo->loadText("le solei");
    form->Vrificationorthographique1->trigger();
    // In "le solei", position 5 is the 'l' inside "solei", so the click lands on the misspelled
    // word.
    const QPoint onWord = form->mo->rectOfPosition(5).center();
    emit form->mo->customContextMenuRequested(onWord);
    const QStringList entries = captions();
    ASSERT_GE(entries.size(), 6);
    // The word's entries are its suggestion, a separator, "add" and "ignore", then another
    // separator, above the usual menu that begins with "Annuler".
    EXPECT_EQ(entries.mid(0, 6),
              (QStringList{"soleil", "-", "Ajouter au dictionnaire", "Ignorer", "-", "Annuler"}));
    // The first entry replaces "solei" with "soleil", and a single Annuler1Click undoes that
    // replacement.
    form->PopupMenu1->actions().front()->trigger();
    form->PopupMenu1->close();
    EXPECT_EQ(text(), "le soleil");
    form->Annuler1Click();
    EXPECT_EQ(text(), "le solei");

    // Elsewhere the menu is the described one again.
    emit form->mo->customContextMenuRequested(form->mo->rectOfPosition(1).center());
    EXPECT_EQ(captions().front(), "Annuler");
    form->PopupMenu1->close();
}

}  // namespace
