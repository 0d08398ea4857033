#include "text/core/undo_history.h"

#include <algorithm>

namespace text {

namespace {

// What a record costs beside its bytes.
constexpr std::size_t kRecordOverhead = sizeof(EditRecord);

std::size_t costOf(const EditRecord& edit) {
    return edit.removed.size() + edit.inserted.size() + kRecordOverhead;
}

}  // namespace

EditRecord inverse(const EditRecord& edit) {
    return {edit.position, edit.inserted, edit.removed};
}

void UndoHistory::clear() {
    undo_.clear();
    redo_.clear();
    bytes_ = 0;
    open_ = false;
}

bool UndoHistory::joins(const EditRecord& edit, EditKind kind) const {
    if (!open_ || undo_.empty() || kind != lastKind_) {
        return false;
    }
    const EditRecord& last = undo_.back();
    switch (kind) {
        case EditKind::Typing:
            return edit.position == last.position + last.inserted.size();
        case EditKind::Backspace:
            return edit.inserted.empty() && last.inserted.empty() &&
                   edit.position + edit.removed.size() == last.position;
        case EditKind::ForwardDelete:
            return edit.inserted.empty() && last.inserted.empty() && edit.position == last.position;
        case EditKind::Other:
            break;
    }
    return false;
}

// Joined records stay one record: the later edit starts where the earlier
// one ended (typing, Delete) or ends where it started (Backspace).
void UndoHistory::record(EditRecord edit, EditKind kind) {
    for (const EditRecord& undone : redo_) {
        bytes_ -= costOf(undone);
    }
    redo_.clear();
    if (joins(edit, kind)) {
        EditRecord& last = undo_.back();
        bytes_ += edit.removed.size() + edit.inserted.size();
        if (kind == EditKind::Backspace) {
            last.position = edit.position;
            last.removed.insert(0, edit.removed);
        } else {
            last.removed += edit.removed;
            last.inserted += edit.inserted;
        }
    } else {
        bytes_ += costOf(edit);
        undo_.push_back(std::move(edit));
    }
    lastKind_ = kind;
    open_ = kind != EditKind::Other;
    trim();
}

void UndoHistory::trim() {
    std::size_t excess = 0;
    std::size_t bytes = bytes_;
    while (undo_.size() - excess > 1 && (bytes > maxBytes_ || undo_.size() - excess > maxSteps_)) {
        bytes -= costOf(undo_[excess]);
        ++excess;
    }
    if (excess != 0) {
        undo_.erase(undo_.begin(), undo_.begin() + static_cast<std::ptrdiff_t>(excess));
        bytes_ = bytes;
    }
}

std::optional<EditRecord> UndoHistory::takeUndo() {
    if (undo_.empty()) {
        return std::nullopt;
    }
    open_ = false;
    EditRecord step = std::move(undo_.back());
    undo_.pop_back();
    EditRecord revert = inverse(step);
    redo_.push_back(std::move(step));
    return revert;
}

std::optional<EditRecord> UndoHistory::takeRedo() {
    if (redo_.empty()) {
        return std::nullopt;
    }
    open_ = false;
    EditRecord step = std::move(redo_.back());
    redo_.pop_back();
    EditRecord again = step;
    undo_.push_back(std::move(step));
    return again;
}

}  // namespace text
