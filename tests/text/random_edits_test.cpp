// Random edits, undos and redos on a document, checked after every step
// against a plain string: the text, every line start, and the text each
// undo and redo comes back to.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/core/line_breaks.h"
#include "text/core/text_document.h"

namespace {

using text::EditKind;

class Model {
  public:
    explicit Model(std::uint32_t seed) : random_(seed) {}

    void run(int steps) {
        doc_.load(text_);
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
        const std::size_t choice = below(10);
        if (choice < 2) {
            expectUndo();
        } else if (choice < 3) {
            expectRedo();
        } else if (choice < 4) {
            doc_.closeUndoGroup();
        } else {
            edit();
        }
    }

    void edit() {
        const std::size_t position = boundary(below(text_.size() + 1));
        std::size_t end = boundary(std::min(text_.size(), position + below(6)));
        if (end < position) {
            end = position;
        }
        const std::string inserted = randomBytes();
        const EditKind kind = static_cast<EditKind>(below(4));
        const std::string before = text_;
        const std::size_t steps = doc_.history().stepCount();
        doc_.replace(position, end - position, inserted, kind);
        text_.replace(position, end - position, text::withCrlfBreaks(inserted));
        // A step of its own, or part of the step before: either way undo
        // must come back to the text before that step began.
        if (doc_.history().stepCount() > steps || undoTexts_.empty()) {
            undoTexts_.push_back(before);
        }
        redoTexts_.clear();
    }

    void expectUndo() {
        ASSERT_EQ(doc_.canUndo(), !undoTexts_.empty());
        if (undoTexts_.empty()) {
            return;
        }
        redoTexts_.push_back(text_);
        text_ = undoTexts_.back();
        undoTexts_.pop_back();
        doc_.undo();
    }

    void expectRedo() {
        ASSERT_EQ(doc_.canRedo(), !redoTexts_.empty());
        if (redoTexts_.empty()) {
            return;
        }
        undoTexts_.push_back(text_);
        text_ = redoTexts_.back();
        redoTexts_.pop_back();
        doc_.redo();
    }

    void check() {
        ASSERT_EQ(doc_.text(), text_);
        ASSERT_EQ(doc_.size(), text_.size());
        std::size_t line = 0;
        for (std::size_t pos = 0; pos <= text_.size(); ++pos) {
            if (pos > 0 && text_[pos - 1] == '\n') {
                ++line;
                ASSERT_EQ(doc_.lineStart(line), pos);
            }
            ASSERT_EQ(doc_.lineOf(pos), line);
        }
        ASSERT_EQ(doc_.lineCount(), line + 1);
        const std::size_t from = below(text_.size() + 1);
        const std::size_t length = below(text_.size() + 2 - from);
        std::string scratch;
        ASSERT_EQ(doc_.view(from, length, scratch), text_.substr(from, length));
        if (from < text_.size()) {
            ASSERT_EQ(doc_.at(from), text_[from]);
        }
        if (below(20) == 0) {
            const std::string_view whole = doc_.contiguous();
            ASSERT_EQ(whole, text_);
            ASSERT_EQ(whole.data()[whole.size()], '\0') << "a search may read one past the end";
        }
    }

    std::mt19937 random_;
    text::TextDocument doc_;
    std::string text_ = "d\xE9part\r\n\r\nligne";
    std::vector<std::string> undoTexts_;
    std::vector<std::string> redoTexts_;
};

}  // namespace

TEST(RandomEdits, DocumentAgreesWithAPlainString) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Model(seed).run(600);
        if (HasFatalFailure()) {
            return;
        }
    }
}
