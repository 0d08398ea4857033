#pragma once
// Undo and redo of a text as records of what each edit removed and inserted,
// never copies of the whole text.
//
// A typed run undoes as one step: typing right after the previous typed
// bytes, and Backspace or Delete next to the previous one of the same key,
// join the step before; anything else, or closeGroup() (a caret move),
// starts a new one. An edit of kind SameStep belongs to the step before
// whatever it is (a selection moved is a removal and an insertion, undone
// together). The history keeps at most kHistoryBytes of recorded bytes and
// kHistorySteps steps, dropping the oldest, but always the newest.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace text {

enum class EditKind { Typing, Backspace, ForwardDelete, Other, SameStep };

// [position, position + removed.size()) of the text before the edit became
// inserted.
struct EditRecord {
    std::size_t position = 0;
    std::string removed;
    std::string inserted;
};

inline constexpr std::size_t kHistoryBytes = std::size_t{256} << 20;
inline constexpr std::size_t kHistorySteps = 10000;

class UndoHistory {
  public:
    explicit UndoHistory(std::size_t maxBytes = kHistoryBytes, std::size_t maxSteps = kHistorySteps)
        : maxBytes_(maxBytes), maxSteps_(maxSteps) {}
    void clear();
    void record(EditRecord edit, EditKind kind);
    void closeGroup() { open_ = false; }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // The edits that revert the newest step, in the order to apply them;
    // the step moves to the redo list. Empty when there is nothing to undo.
    std::vector<EditRecord> takeUndo();
    // The edits that repeat the newest undone step, in order.
    std::vector<EditRecord> takeRedo();

    std::size_t stepCount() const { return steps_; }
    std::size_t bytesHeld() const { return bytes_; }

    // Names the text the history stands at: two moments have the same state
    // exactly when undo and redo lead from one to the other and back without
    // an edit in between. A cleared history starts a state never seen before.
    std::uint64_t state() const;

  private:
    struct Entry {
        EditRecord edit;
        bool sameStep;        // undone together with the entry before it
        std::uint64_t state;  // the state after this entry
    };

    bool joins(const EditRecord& edit, EditKind kind) const;
    void trim();
    std::uint64_t nextState() { return ++lastState_; }

    std::vector<Entry> undo_;  // oldest first
    std::vector<Entry> redo_;  // newest undone last
    std::size_t maxBytes_;
    std::size_t maxSteps_;
    std::size_t bytes_ = 0;
    std::size_t steps_ = 0;
    EditKind lastKind_ = EditKind::Other;
    bool open_ = false;
    std::uint64_t lastState_ = 0;
    std::uint64_t baseState_ = 0;  // the state below the oldest entry
};

// The edit that undoes edit.
EditRecord inverse(const EditRecord& edit);

}  // namespace text
