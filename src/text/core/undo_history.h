#pragma once
// Undo and redo of a text as records of what each edit removed and inserted,
// never copies of the whole text.
//
// A typed run undoes as one step: typing right after the previous typed
// bytes, and Backspace or Delete next to the previous one of the same key,
// join the step before; anything else, or closeGroup() (a caret move),
// starts a new one. The history keeps at most kHistoryBytes of recorded
// bytes and kHistorySteps steps, dropping the oldest, but always the newest.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace text {

enum class EditKind { Typing, Backspace, ForwardDelete, Other };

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
    // The edit that reverts the newest step; the step moves to the redo list.
    std::optional<EditRecord> takeUndo();
    // The edit that repeats the newest undone step.
    std::optional<EditRecord> takeRedo();

    std::size_t stepCount() const { return undo_.size(); }
    std::size_t bytesHeld() const { return bytes_; }

  private:
    bool joins(const EditRecord& edit, EditKind kind) const;
    void trim();

    std::vector<EditRecord> undo_;  // oldest first
    std::vector<EditRecord> redo_;  // newest undone last
    std::size_t maxBytes_;
    std::size_t maxSteps_;
    std::size_t bytes_ = 0;
    EditKind lastKind_ = EditKind::Other;
    bool open_ = false;
};

// The edit that undoes edit.
EditRecord inverse(const EditRecord& edit);

}  // namespace text
