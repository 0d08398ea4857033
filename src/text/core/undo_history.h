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
//
// Each state keeps the deciphered mark its text had, so undo and redo bring
// it back with the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "text/core/deciphered_mark.h"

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
    // Back to one state, not deciphered.
    void clear();
    // mark: the deciphered mark of the text the edit leaves; an edit joins
    // the step before only under the same mark.
    void record(EditRecord edit, EditKind kind, DecipheredMark mark = {});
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
    // The deciphered mark of the state the history stands at; null when its
    // text is not deciphered.
    const DecipheredMark& mark() const;
    // Every state that holds mark loses it (the user saved the text in
    // clear): the mark ends.
    void endMark(const DecipheredMark& mark);

  private:
    struct Entry {
        EditRecord edit;
        bool sameStep;        // undone together with the entry before it
        std::uint64_t state;  // the state after this entry
        DecipheredMark mark;  // of the state after this entry
    };

    bool joins(const EditRecord& edit, EditKind kind, const DecipheredMark& mark) const;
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
    DecipheredMark baseMark_;      // its mark
};

// The edit that undoes edit.
EditRecord inverse(const EditRecord& edit);

}  // namespace text
