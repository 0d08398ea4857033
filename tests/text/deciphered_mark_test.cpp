// The mark of a deciphered text belongs to each state of the history: undo
// and redo bring back the mark their state had, the observer hears of a
// change before the bytes it concerns, and the mark's key goes when no
// state holds it any more.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cipher/core/decipher_key.h"
#include "text/core/text_document.h"
#include "text/core/undo_history.h"

namespace {

using text::EditKind;

// What the observer heard, in order: "+" / "-" for the text becoming
// deciphered or not, "r" for a change of the bytes, "l" for a load.
class Heard : public text::EditObserver {
  public:
    void loaded(std::string_view) override { events += 'l'; }
    void replaced(std::size_t, std::size_t, std::string_view) override { events += 'r'; }
    void decipheredChanged(bool deciphered) override { events += deciphered ? '+' : '-'; }
    std::string take() { return std::exchange(events, ""); }
    std::string events;
};

text::DecipheredMark keyOf(const char* password, int version) {
    return std::make_shared<const cipher::DecipherKey>(password, version);
}

class MarkTest : public testing::Test {
  protected:
    MarkTest() {
        doc.setObserver(&heard);
        doc.load("CHIFFRE");
        heard.take();
    }
    // A decryption, then typing, then an encryption: four states.
    void decipherTypeEncipher() {
        doc.setDeciphered(key);
        doc.replace(0, doc.size(), "clair");
        doc.replace(5, 0, " tap\xE9", EditKind::Typing);
        doc.setDeciphered(nullptr);
        doc.replace(0, doc.size(), "CHIFFRE2");
    }

    text::TextDocument doc;
    Heard heard;
    text::DecipheredMark key = keyOf("mot de passe", 3);
};

TEST_F(MarkTest, UndoAndRedoBringBackTheMarkOfTheirState) {
    decipherTypeEncipher();
    EXPECT_EQ(heard.take(), "+rr-r") << "told before the bytes change";
    EXPECT_FALSE(doc.deciphered());
    const struct {
        bool undo;
        const char* text;
        bool deciphered;
        const char* events;
    } steps[] = {
        {true, "clair tap\xE9", true, "+r"},  // back into the deciphered text
        {true, "clair", true, "r"},           // typed in it: still deciphered
        {true, "CHIFFRE", false, "-r"},       // before the decryption
        {false, "clair", true, "+r"},        {false, "clair tap\xE9", true, "r"},
        {false, "CHIFFRE2", false, "-r"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        ASSERT_TRUE(step.undo ? doc.undo() : doc.redo());
        EXPECT_EQ(doc.text(), step.text);
        EXPECT_EQ(doc.deciphered(), step.deciphered);
        EXPECT_EQ(doc.decipheredMark(), step.deciphered ? key : nullptr);
        EXPECT_EQ(heard.take(), step.events);
    }
}

TEST_F(MarkTest, TheKeyIsKeptWithTheTextNotCopied) {
    decipherTypeEncipher();
    doc.undo();
    ASSERT_NE(doc.decipheredMark(), nullptr);
    EXPECT_EQ(doc.decipheredMark()->password(), "mot de passe");
    EXPECT_EQ(doc.decipheredMark()->version(), 3);
    // A second decryption in another version marks its own states.
    const text::DecipheredMark other = keyOf("autre", 0);
    doc.setDeciphered(other);
    doc.replace(0, doc.size(), "autre clair");
    EXPECT_EQ(doc.decipheredMark(), other);
    doc.undo();
    EXPECT_EQ(doc.decipheredMark(), key);
}

// The key is wiped when it goes: once no state holds it, nothing does.
TEST_F(MarkTest, TheKeyGoesWithTheLastStateThatHoldsIt) {
    const std::weak_ptr<const cipher::DecipherKey> held = key;
    decipherTypeEncipher();
    key.reset();
    doc.undo();
    doc.undo();
    doc.undo();
    EXPECT_FALSE(held.expired()) << "the states undone can be redone";
    doc.replace(0, 0, "x");  // drops what was undone
    EXPECT_TRUE(held.expired());

    key = keyOf("pw", 2);
    const std::weak_ptr<const cipher::DecipherKey> loadedAway = key;
    doc.setDeciphered(key);
    doc.replace(0, doc.size(), "clair");
    key.reset();
    doc.load("autre fichier");
    EXPECT_TRUE(loadedAway.expired());
    EXPECT_FALSE(doc.deciphered());
}

// A save the user asked for writes the text in clear: from then on it is
// an ordinary text, in every state that showed it.
TEST_F(MarkTest, TheUsersSaveEndsTheMarkInEveryStateThatHeldIt) {
    const std::weak_ptr<const cipher::DecipherKey> held = key;
    doc.setDeciphered(key);
    doc.replace(0, doc.size(), "clair");
    doc.replace(5, 0, " tap\xE9", EditKind::Typing);
    key.reset();
    heard.take();
    doc.endDeciphered();
    EXPECT_FALSE(doc.deciphered());
    EXPECT_EQ(heard.take(), "-");
    EXPECT_TRUE(held.expired());
    doc.undo();
    EXPECT_EQ(doc.text(), "clair");
    EXPECT_FALSE(doc.deciphered());
    EXPECT_EQ(heard.take(), "r");
    doc.endDeciphered();
    EXPECT_EQ(heard.take(), "") << "nothing to end";
}

// The oldest steps dropped past the history's limits leave their mark to
// the state below the oldest kept.
TEST(UndoHistoryMark, DroppedStepsLeaveTheirMarkToTheBase) {
    const text::DecipheredMark key = keyOf("pw", 3);
    text::UndoHistory history(1000, 2);
    history.record({0, "CHIFFRE", "clair"}, EditKind::Other, key);
    history.record({5, "", "a"}, EditKind::Other, key);
    history.record({0, "claira", "CHIFFRE"}, EditKind::Other, nullptr);
    EXPECT_EQ(history.mark(), nullptr);
    history.takeUndo();
    EXPECT_EQ(history.mark(), key);
    history.takeUndo();
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.mark(), key) << "the base kept the dropped step's mark";
}

// Typing joins the step before only under the same mark, so an undo never
// mixes a deciphered text with another.
TEST(UndoHistoryMark, TypingJoinsOnlyUnderTheSameMark) {
    const text::DecipheredMark key = keyOf("pw", 3);
    text::UndoHistory history;
    history.record({0, "", "a"}, EditKind::Typing, nullptr);
    history.record({1, "", "b"}, EditKind::Typing, key);
    EXPECT_EQ(history.stepCount(), 2u);
    history.record({2, "", "c"}, EditKind::Typing, key);
    EXPECT_EQ(history.stepCount(), 2u);
}

}  // namespace
