// Spell checking in a real text area, offscreen, on a dictionary of the
// test's own: the underline, the menu's entries and what they do.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>

#include "fake_dictionary.h"
#include "fake_services.h"
#include "spelling/ui/spelling.h"
#include "text/ui/text_area.h"

namespace {

// Each test gets a shown 400 by 200 text area named mo, a Spelling bound to it whose notices go
// into notices, a personal list inside the fake services' folder and an installed dictionary; the
// menu starts with one entry of its own, so tests can see what Spelling adds above it.
class SpellingTest : public ::testing::Test {
  protected:
    SpellingTest() {
        mo.resize(400, 200);
        mo.show();
        spelling.setPersonalListPath(services.pathIn("config/mots.txt"));
        spelling.setDictionarySource(source(true));
        menu.addAction(QStringLiteral("Quitter"));
    }

    // Returns two callbacks: the first says whether a dictionary is installed, the second opens
    // one, counting each call in opened and throwing std::runtime_error when opens is false, as a
    // malformed dictionary would.
    Spelling::DictionarySource source(bool installed, bool opens = true) {
        return {[installed] { return installed; },
                [this, opens]() -> std::unique_ptr<spelling::Dictionary> {
                    ++opened;
                    if (!opens) {
                        throw std::runtime_error("malformed");
                    }
                    return std::make_unique<FakeDictionary>(
                        std::set<std::string>{"le", "de", "soleil", "brille", "l'\xE9t\xE9"},
                        std::map<std::string, std::vector<std::string>>{
                            {"solei", {"soleil", "sole\xEF"}}});
                }};
    }

    // Red pixels under the text of each position range of the first row.
    bool redUnder(std::size_t from, std::size_t to) {
        // Grabs the viewport and looks for strongly red pixels in the columns between the two
        // positions' left edges, over the first row's height plus two pixels for the underline.
        const QImage image = mo.viewport()->grab().toImage();
        const int x1 = mo.rectOfPosition(from).left();
        const int x2 = mo.rectOfPosition(to).left();
        for (int y = 0; y < mo.rowHeight() + 2; ++y) {
            for (int x = x1; x < x2; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.red() > 150 && pixel.green() < 120 && pixel.blue() < 120) {
                    return true;
                }
            }
        }
        return false;
    }

    QStringList captions() const {
        QStringList list;
        for (const QAction* action : menu.actions()) {
            // Separators show as "-" so a whole menu can be compared as one list.
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return list;
    }

    QAction* entry(const QString& caption) const {
        for (QAction* action : menu.actions()) {
            if (action->text() == caption) {
                return action;
            }
        }
        // nullptr when no entry has that caption.
        return nullptr;
    }

    std::vector<QString> notices;
    // services comes before mo because its constructor creates the QApplication the TextArea
    // needs, and mo before spelling, which is built on it.
    FakeServices services;
    TextArea mo{services};
    Spelling spelling{mo, [this](const QString& text) { notices.push_back(text); }, nullptr};
    QMenu menu;
    int opened = 0;
};

TEST_F(SpellingTest, OnlyTheMisspelledWordIsUnderlinedAndOnlyWhenOn) {
    mo.loadText("le solei brille");
    EXPECT_FALSE(redUnder(0, 15));
    ASSERT_TRUE(spelling.setActive(true));
    // Positions 3 to 8 are solei; le and brille are in the fake's words.
    EXPECT_TRUE(redUnder(3, 8));
    EXPECT_FALSE(redUnder(0, 2));
    EXPECT_FALSE(redUnder(9, 15));
    spelling.setActive(false);
    EXPECT_FALSE(redUnder(0, 15));
    // Turning checking off and on did not reopen the dictionary.
    EXPECT_EQ(opened, 1);
}

TEST_F(SpellingTest, SuggestionsAddAndIgnoreGoAboveTheMenuOnAMisspelledWordOnly) {
    mo.loadText("le solei brille");
    spelling.setActive(true);
    // Position 1 lies in le, a correct word, so only the menu's own entry remains.
    spelling.prepareMenu(menu, 1);
    EXPECT_EQ(captions(), QStringList{"Quitter"});
    spelling.prepareMenu(menu, 5);
    // Suggestions come first, then a separator, the Add and Ignore entries and another separator,
    // all above the menu's existing entries.
    EXPECT_EQ(captions(), (QStringList{"soleil", "sole\u00EF", "-", "Ajouter au dictionnaire",
                                       "Ignorer", "-", "Quitter"}));
    // Opening again on another place takes the entries away.
    spelling.prepareMenu(menu, 12);
    EXPECT_EQ(captions(), QStringList{"Quitter"});
}

TEST_F(SpellingTest, ARightClickCountsOnTheWordItselfOnly) {
    mo.loadText("le solei");
    spelling.setActive(true);
    const auto clickAt = [&](int x) {
        // Every click is at the vertical middle of the first row; only x changes.
        spelling.prepareMenuAt(menu, QPoint(x, mo.rectOfPosition(0).center().y()));
        return captions().size() > 1;
    };
    const int start = mo.rectOfPosition(3).left();
    const int end = mo.rectOfPosition(8).left();
    EXPECT_TRUE(clickAt(start + 1));
    EXPECT_TRUE(clickAt(end - 1));
    EXPECT_FALSE(clickAt(end + 20));   // past the end of the row
    EXPECT_FALSE(clickAt(start - 2));  // in the blank before it
    EXPECT_FALSE(clickAt(1));
}

TEST_F(SpellingTest, ASuggestionReplacesTheWordAsOneUndoStep) {
    mo.loadText("le solei brille");
    spelling.setActive(true);
    // Position 8, just past solei, still counts as on the word.
    spelling.prepareMenu(menu, 8);
    entry("soleil")->trigger();
    EXPECT_EQ(mo.text(), "le soleil brille");
    EXPECT_TRUE(mo.isModified());
    // soleil is in the word set, so after the replacement nothing on the row is red.
    EXPECT_FALSE(redUnder(0, 16));
    mo.undoEdit();
    EXPECT_EQ(mo.text(), "le solei brille");
    // One undo restores the misspelled text and empties the undo history, so the replacement was a
    // single step.
    EXPECT_FALSE(mo.canUndo());
}

TEST_F(SpellingTest, AWordWithoutSuggestionsSaysSo) {
    mo.loadText("xqzw");
    spelling.setActive(true);
    spelling.prepareMenu(menu, 0);
    // A word with no suggestions gets a disabled placeholder entry in place of them.
    ASSERT_NE(entry("(aucune suggestion)"), nullptr);
    EXPECT_FALSE(entry("(aucune suggestion)")->isEnabled());
}

TEST_F(SpellingTest, AddedWordsGoToThePersonalListAndIgnoredOnesOnlyForTheRun) {
    mo.loadText("Scrivane solei");
    spelling.setActive(true);
    // Position 2 is inside Scrivane; position 10 below is inside solei.
    spelling.prepareMenu(menu, 2);
    entry("Ajouter au dictionnaire")->trigger();
    spelling.prepareMenu(menu, 10);
    entry("Ignorer")->trigger();
    EXPECT_FALSE(redUnder(0, 14));
    QFile list(services.pathIn("config/mots.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    // Only the added word reaches the file; the ignored one is not written.
    EXPECT_EQ(list.readAll(), "Scrivane\n");
    list.close();

    // The next run knows the added word, not the ignored one.
    Spelling next(
        mo, [](const QString&) {}, nullptr);
    next.setPersonalListPath(services.pathIn("config/mots.txt"));
    next.setDictionarySource(source(true));
    next.setActive(true);
    EXPECT_FALSE(redUnder(0, 8));
    EXPECT_TRUE(redUnder(9, 14));
}

TEST_F(SpellingTest, WithoutADictionaryNothingTurnsOn) {
    // With no dictionary installed, activation fails without opening anything or showing a notice.
    spelling.setDictionarySource(source(false));
    EXPECT_FALSE(spelling.isAvailable());
    EXPECT_EQ(
        spelling.unavailableReason(),
        QString::fromUtf8("Aucun dictionnaire français n'est installé (paquet hunspell-fr)."));
    EXPECT_FALSE(spelling.setActive(true));
    EXPECT_FALSE(spelling.isActive());
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(notices.empty());
}

TEST_F(SpellingTest, ADictionaryThatFailsToLoadIsReportedOnceAndDisablesTheEntry) {
    mo.loadText("le solei");
    // Installed, but opening it throws.
    spelling.setDictionarySource(source(true, false));
    EXPECT_TRUE(spelling.isAvailable());
    EXPECT_FALSE(spelling.setActive(true));
    EXPECT_FALSE(spelling.isActive());
    // The failed open turns availability off, so the second setActive below neither opens again
    // nor repeats the notice.
    EXPECT_FALSE(spelling.isAvailable());
    const QString failed = QString::fromUtf8("Le dictionnaire français n'a pas pu être chargé.");
    EXPECT_EQ(spelling.unavailableReason(), failed);
    EXPECT_EQ(notices, std::vector<QString>{failed});
    EXPECT_FALSE(spelling.setActive(true));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(mo.text(), "le solei");
}

TEST_F(SpellingTest, AMalformedPersonalListIsIgnoredWithANoticeAndKept) {
    QDir().mkpath(services.pathIn("config"));
    QFile list(services.pathIn("config/mots.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("solei\n\xE9t\xE9\n");  // not UTF-8
    list.close();
    mo.loadText("le solei");
    ASSERT_TRUE(spelling.setActive(true));
    // The single notice says the list is unreadable and ignored; checking still runs on the
    // dictionary alone, so solei stays underlined.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].contains(QString::fromUtf8("est illisible ; elle est ignorée.")));
    EXPECT_TRUE(redUnder(3, 8));
    // A word added then holds for the run, and the list is not written.
    spelling.prepareMenu(menu, 5);
    entry("Ajouter au dictionnaire")->trigger();
    EXPECT_FALSE(redUnder(3, 8));
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_TRUE(notices[1].contains(QString::fromUtf8("ajouté que jusqu'à la fermeture.")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    // The malformed file keeps its bytes; the added word lived only in memory.
    EXPECT_EQ(list.readAll(), "solei\n\xE9t\xE9\n");
}

}  // namespace
