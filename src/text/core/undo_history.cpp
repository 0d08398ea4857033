/*
 * Keeps edits on an undo list and a redo list, grouped into steps. record either joins a typed run
 * into the last entry or pushes a new one, flagging SameStep entries to go with the one before,
 * then trims the oldest steps past the byte or step limit. takeUndo and takeRedo move one step
 * between the lists. Each entry carries the state number and deciphered mark of the text after it,
 * while baseState_ and baseMark_ stand for the text below the oldest entry.
 */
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
    steps_ = 0;
    open_ = false;
    // A fresh number, so a cleared history never matches a state seen before it.
    baseState_ = nextState();
    baseMark_.reset();
}

std::uint64_t UndoHistory::state() const {
    return undo_.empty() ? baseState_ : undo_.back().state;
}

const DecipheredMark& UndoHistory::mark() const {
    return undo_.empty() ? baseMark_ : undo_.back().mark;
}

void UndoHistory::endMark(const DecipheredMark& mark) {
    const auto end = [&](DecipheredMark& held) {
        if (held == mark) {
            held.reset();
        }
    };
    end(baseMark_);
    for (std::vector<Entry>* entries : {&undo_, &redo_}) {
        for (Entry& entry : *entries) {
            end(entry.mark);
        }
    }
}

bool UndoHistory::joins(const EditRecord& edit, EditKind kind, const DecipheredMark& mark) const {
    if (!open_ || undo_.empty() || kind != lastKind_ || mark != undo_.back().mark) {
        return false;
    }
    const EditRecord& last = undo_.back().edit;
    switch (kind) {
        case EditKind::Typing:
            // Example: typing two bytes at 10, then one at 12, joins; one at 11 does not.
            return edit.position == last.position + last.inserted.size();
        case EditKind::Backspace:
            return edit.inserted.empty() && last.inserted.empty() &&
                   edit.position + edit.removed.size() == last.position;
        case EditKind::ForwardDelete:
            return edit.inserted.empty() && last.inserted.empty() && edit.position == last.position;
        case EditKind::Other:
        case EditKind::SameStep:
            break;
    }
    return false;
}

// Joined records stay one record: the later edit starts where the earlier
// one ended (typing, Delete) or ends where it started (Backspace). A joined
// record is a new state, since the text is no longer the one before.
void UndoHistory::record(EditRecord edit, EditKind kind, DecipheredMark mark) {
    for (const Entry& undone : redo_) {
        bytes_ -= costOf(undone.edit);
    }
    redo_.clear();
    if (joins(edit, kind, mark)) {
        Entry& last = undo_.back();
        // Only the bytes are added, since the entry's overhead was counted when it was pushed.
        bytes_ += edit.removed.size() + edit.inserted.size();
        if (kind == EditKind::Backspace) {
            last.edit.position = edit.position;
            last.edit.removed.insert(0, edit.removed);
        } else {
            last.edit.removed += edit.removed;
            last.edit.inserted += edit.inserted;
        }
        last.state = nextState();
    } else {
        // A SameStep edit with nothing before it starts its own step.
        const bool sameStep = kind == EditKind::SameStep && !undo_.empty();
        bytes_ += costOf(edit);
        undo_.push_back({std::move(edit), sameStep, nextState(), std::move(mark)});
        steps_ += sameStep ? 0 : 1;
    }
    lastKind_ = kind;
    open_ =
        kind == EditKind::Typing || kind == EditKind::Backspace || kind == EditKind::ForwardDelete;
    trim();
}

// Drops whole steps, oldest first.
void UndoHistory::trim() {
    std::size_t excess = 0;
    std::size_t bytes = bytes_;
    std::size_t steps = steps_;
    // steps > 1 keeps the newest step however large it is. Each pass drops one entry and the
    // sameStep entries after it, which is one whole step.
    while (steps > 1 && (bytes > maxBytes_ || steps > maxSteps_)) {
        do {
            bytes -= costOf(undo_[excess].edit);
            ++excess;
        } while (excess < undo_.size() && undo_[excess].sameStep);
        --steps;
    }
    if (excess != 0) {
        // The base becomes the state after the last dropped entry, so state() and mark() still
        // name the text below the oldest kept entry.
        baseState_ = undo_[excess - 1].state;
        baseMark_ = undo_[excess - 1].mark;
        undo_.erase(undo_.begin(), undo_.begin() + static_cast<std::ptrdiff_t>(excess));
        bytes_ = bytes;
        steps_ = steps;
    }
}

std::vector<EditRecord> UndoHistory::takeUndo() {
    std::vector<EditRecord> reverts;
    open_ = false;
    while (!undo_.empty()) {
        Entry entry = std::move(undo_.back());
        undo_.pop_back();
        // Inverses come newest first, the order that reverts the step. The loop stops after the
        // step's first entry, the one not flagged sameStep.
        reverts.push_back(inverse(entry.edit));
        const bool more = entry.sameStep;
        redo_.push_back(std::move(entry));
        if (!more) {
            --steps_;
            break;
        }
    }
    return reverts;
}

// The redo list holds a step's entries newest first, so they come back in
// the order they were made.
std::vector<EditRecord> UndoHistory::takeRedo() {
    std::vector<EditRecord> again;
    open_ = false;
    while (!redo_.empty()) {
        again.push_back(redo_.back().edit);
        undo_.push_back(std::move(redo_.back()));
        redo_.pop_back();
        // The step goes on while the entry now at the back is flagged sameStep; an entry not
        // flagged starts the next undone step.
        if (redo_.empty() || !redo_.back().sameStep) {
            ++steps_;
            break;
        }
    }
    return again;
}

}  // namespace text
