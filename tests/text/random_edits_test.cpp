// Random edits, moves of the selection, undos, redos and saves in an edit
// session, checked after every step against a plain string: the text, every
// line start, the text each undo and redo comes back to, and the modified
// flag against the saved text; and the session's own rules, the rows of its
// narrow layout among them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/core/edit_session.h"
#include "text/core/line_breaks.h"

namespace {

class Model {
  public:
    explicit Model(std::uint32_t seed) : random_(seed) {}

    void run(int steps) {
        session_.load(text_);
        session_.setMetrics(narrowMetrics(), 6 * text::kUnitsPerPixel);
        saved_ = text_;
        for (int step = 0; step < steps; ++step) {
            act();
            check();
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }

  private:
    std::size_t below(std::size_t n) { return n == 0 ? 0 : random_() % n; }

    // Rows a few bytes wide, bytes of three widths: most lines wrap, and the
    // layout keeps counts that every edit must bring up to date.
    static text::Advances narrowMetrics() {
        text::Advances advances;
        for (std::size_t byte = 0; byte < advances.width.size(); ++byte) {
            advances.width[byte] = static_cast<std::int32_t>(1 + byte % 3) * text::kUnitsPerPixel;
        }
        advances.tabStop = 4 * text::kUnitsPerPixel;
        return advances;
    }

    std::string randomBytes() {
        static const std::string pieces[] = {
            "a", "b", "\xE9", std::string(1, '\0'), "\xFF", "\r", "\n", "\r\n", " ", "xyz"};
        std::string bytes;
        for (std::size_t n = below(5); n > 0; --n) {
            bytes += pieces[below(std::size(pieces))];
        }
        return bytes;
    }

    // Positions the model can use as they are: not between CR and LF.
    std::size_t boundary(std::size_t position) const {
        const bool inside = position > 0 && position < text_.size() && text_[position - 1] == '\r';
        return inside ? position - 1 : position;
    }

    void act() {
        const std::size_t choice = below(20);
        if (choice < 4) {
            expectUndo();
        } else if (choice < 6) {
            expectRedo();
        } else if (choice < 7) {
            session_.closeUndoGroup();
        } else if (choice < 8) {
            save();
        } else if (choice < 10) {
            moveSelection();
        } else {
            edit();
        }
    }

    void selectRandomRange() {
        const std::size_t position = boundary(below(text_.size() + 1));
        std::size_t end = boundary(std::min(text_.size(), position + below(6)));
        end = std::max(end, position);
        if (below(2) == 0) {
            session_.select(position, end);
        } else {
            session_.select(end, position);
        }
        from_ = position;
        to_ = end;
    }

    // What the step did to the history: a step of its own, or joined to the
    // step before. Either way undo must come back to the text before that
    // step began; a joined step is no longer the text it was saved as.
    void recordStep(const std::string& before, std::size_t steps, std::uint64_t state) {
        if (session_.document().history().state() == state) {
            ASSERT_EQ(text_, before) << "no step, no change";
            return;
        }
        const std::size_t depth = undoTexts_.size();
        if (session_.document().history().stepCount() > steps || undoTexts_.empty()) {
            undoTexts_.push_back(before);
            if (savedDepth_ > depth) {
                saveReachable_ = false;  // undone, then replaced by this step
            }
        } else if (savedDepth_ == depth) {
            saveReachable_ = false;
        }
        redoTexts_.clear();
    }

    void edit() {
        selectRandomRange();
        const std::string before = text_;
        const std::size_t steps = session_.document().history().stepCount();
        const std::uint64_t state = session_.document().history().state();
        const std::string inserted = randomBytes();
        switch (below(4)) {
            case 0:
                session_.type(inserted);
                text_.replace(from_, to_ - from_, text::withCrlfBreaks(inserted));
                break;
            case 1:
                session_.insert(inserted);
                text_.replace(from_, to_ - from_, text::withCrlfBreaks(inserted));
                break;
            case 2:
                session_.eraseBackward(false);
                if (from_ == to_ && from_ > 0) {
                    from_ = boundary(from_ - 1);
                }
                text_.erase(from_, to_ - from_);
                break;
            default:
                session_.eraseForward(false);
                if (from_ == to_ && to_ < text_.size()) {
                    to_ += text_[to_] == '\r' ? 2 : 1;
                }
                text_.erase(from_, to_ - from_);
                break;
        }
        recordStep(before, steps, state);
    }

    void moveSelection() {
        selectRandomRange();
        const std::size_t target = boundary(below(text_.size() + 1));
        const std::string before = text_;
        const std::size_t steps = session_.document().history().stepCount();
        const std::uint64_t state = session_.document().history().state();
        if (!session_.moveSelectionTo(target)) {
            ASSERT_TRUE(from_ == to_ || (target >= from_ && target <= to_));
            return;
        }
        const std::string moved = text_.substr(from_, to_ - from_);
        text_.erase(from_, to_ - from_);
        const std::size_t at = target > to_ ? target - moved.size() : target;
        text_.insert(at, moved);
        ASSERT_EQ(session_.selectedText(), moved);
        recordStep(before, steps, state);
    }

    void save() {
        if (below(4) == 0) {
            session_.setModified(true);
            saveReachable_ = false;
            return;
        }
        session_.setModified(false);
        saved_ = text_;
        savedDepth_ = undoTexts_.size();
        saveReachable_ = true;
    }

    void expectUndo() {
        ASSERT_EQ(session_.canUndo(), !undoTexts_.empty());
        if (undoTexts_.empty()) {
            return;
        }
        redoTexts_.push_back(text_);
        text_ = undoTexts_.back();
        undoTexts_.pop_back();
        session_.undo();
    }

    void expectRedo() {
        ASSERT_EQ(session_.canRedo(), !redoTexts_.empty());
        if (redoTexts_.empty()) {
            return;
        }
        undoTexts_.push_back(text_);
        text_ = redoTexts_.back();
        redoTexts_.pop_back();
        session_.redo();
    }

    void check() {
        ASSERT_NO_THROW(session_.checkInvariants());
        const text::TextDocument& doc = session_.document();
        ASSERT_EQ(doc.text(), text_);
        const bool atSave = saveReachable_ && undoTexts_.size() == savedDepth_;
        ASSERT_EQ(session_.isModified(), !atSave);
        if (!session_.isModified()) {
            ASSERT_EQ(text_, saved_) << "unmodified is the saved text";
        }
        ASSERT_EQ(doc.size(), text_.size());
        std::size_t line = 0;
        for (std::size_t pos = 0; pos <= text_.size(); ++pos) {
            if (pos > 0 && text_[pos - 1] == '\n') {
                ++line;
                ASSERT_EQ(doc.lineStart(line), pos);
            }
            ASSERT_EQ(doc.lineOf(pos), line);
        }
        ASSERT_EQ(doc.lineCount(), line + 1);
        const std::size_t from = below(text_.size() + 1);
        const std::size_t length = below(text_.size() + 2 - from);
        std::string scratch;
        ASSERT_EQ(doc.view(from, length, scratch), text_.substr(from, length));
        // Counts the rows, and keeps the row starts of a line for the next
        // edit to lay out again.
        ASSERT_LT(session_.layout().rowOf(from), session_.layout().totalRows());
        if (from < text_.size()) {
            ASSERT_EQ(doc.at(from), text_[from]);
        }
        if (below(20) == 0) {
            const std::string_view whole = session_.contiguous();
            ASSERT_EQ(whole, text_);
            ASSERT_EQ(whole.data()[whole.size()], '\0') << "a search may read one past the end";
        }
    }

    std::mt19937 random_;
    text::EditSession session_;
    std::string text_ = "d\xE9part\r\n\r\nligne";
    std::string saved_;
    std::size_t savedDepth_ = 0;
    bool saveReachable_ = true;
    std::size_t from_ = 0;
    std::size_t to_ = 0;
    std::vector<std::string> undoTexts_;
    std::vector<std::string> redoTexts_;
};

}  // namespace

TEST(RandomEdits, SessionAgreesWithAPlainString) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Model(seed).run(600);
        if (HasFatalFailure()) {
            return;
        }
    }
}
