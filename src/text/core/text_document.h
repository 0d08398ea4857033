#pragma once
// A document as the program counts it: code page 1252 bytes, line breaks
// CR LF, a position counting a break as two. The bytes, the line starts and
// the undo history change together, through replace, undo and redo only.
//
// Every CR is followed by LF and every LF follows a CR: entering text has
// its lone breaks made CR LF, and an edit never splits a pair.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/core/byte_store.h"
#include "text/core/deciphered_mark.h"
#include "text/core/line_index.h"
#include "text/core/undo_history.h"

namespace text {

// The largest text the program reads back from a file; no edit may make the
// text larger, or it would save what it cannot open again.
inline constexpr std::size_t kLargestText = std::size_t{512} << 20;

// An edit or a load refused because the text would pass the largest size;
// the document is left as it was.
class TextTooLarge : public std::length_error {
  public:
    TextTooLarge();
};

// Told of every change of the bytes, after it is made: a load, and each
// replacement of [position, position + removed) by inserted (an edit, an
// undo or a redo), with no pair split and breaks already CR LF; and of the
// text becoming deciphered or no longer so.
class EditObserver {
  public:
    virtual ~EditObserver() = default;
    virtual void loaded(std::string_view bytes) = 0;
    virtual void replaced(std::size_t position, std::size_t removed, std::string_view inserted) = 0;
    virtual void decipheredChanged(bool deciphered) = 0;
};

// Where an edit left its inserted bytes.
struct ChangedRange {
    std::size_t position = 0;
    std::size_t removed = 0;   // bytes taken out
    std::size_t inserted = 0;  // bytes put in their place
};

// Two changes one after the other, as one change of the text before both.
ChangedRange merged(const ChangedRange& first, const ChangedRange& second);

class TextDocument {
  public:
    // Replaces everything; the history is cleared. Throws TextTooLarge for
    // more than largestSize() bytes once breaks are made CR LF.
    void load(std::string bytes);

    // The size no edit may pass (kLargestText unless a test lowers it).
    std::size_t largestSize() const { return largest_; }
    void setLargestSize(std::size_t largest) { largest_ = largest; }
    // One observer at most, not owned; null for none.
    void setObserver(EditObserver* observer) { observer_ = observer; }

    // Whether the text comes from a decryption, which must never reach the
    // disk but through the user's own save. Each state of the history keeps
    // its own mark: undo and redo bring back the mark their state had, an
    // edit keeps the mark of the text it changes, a load clears it.
    bool deciphered() const { return history_.mark() != nullptr; }
    const DecipheredMark& decipheredMark() const { return history_.mark(); }
    // Marks the next replace as bringing a deciphered text (a mark) or an
    // enciphered one (null): the change takes effect with that replace,
    // before the observer hears of it, and not at all if it is refused.
    void setDeciphered(DecipheredMark mark) { nextMark_ = std::move(mark); }
    // The user saved the text as shown: its mark ends, in every state that
    // held it.
    void endDeciphered();

    std::size_t size() const { return store_.size(); }
    std::string text() const { return store_.copy(0, store_.size()); }
    std::string copy(std::size_t position, std::size_t length) const;
    char at(std::size_t position) const { return store_.at(position); }
    // In place where possible, else through scratch; valid until the next edit.
    std::string_view view(std::size_t position, std::size_t length, std::string& scratch) const;

    // The whole text in place, followed by a 0 byte, for a search; valid
    // until the next edit.
    std::string_view contiguous() { return store_.contiguous(); }

    // The nearest position at or before position that does not split a CR LF
    // pair, within the text.
    std::size_t boundaryAtOrBefore(std::size_t position) const;

    // Replaces [position, position + removed), clamped to the text and
    // widened so that no pair is split, with inserted (breaks made CR LF).
    // Throws TextTooLarge, changing nothing, when the text would pass
    // largestSize().
    ChangedRange replace(std::size_t position, std::size_t removed, std::string_view inserted,
                         EditKind kind = EditKind::Other);

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // The whole step, as one change; none when there is nothing to undo.
    std::optional<ChangedRange> undo();
    std::optional<ChangedRange> redo();
    void closeUndoGroup() { history_.closeGroup(); }
    const UndoHistory& history() const { return history_; }

    // Lines: a text of n breaks has n + 1 lines (the last one may be empty).
    std::size_t lineCount() const { return lines_.lineCount(); }
    std::size_t lineOf(std::size_t position) const { return lines_.lineOf(position); }
    std::size_t lineStart(std::size_t line) const { return lines_.lineStart(line); }
    // Where the line's text ends, before its CR LF.
    std::size_t lineEnd(std::size_t line) const;

    // Counts every change, so a view can tell its cache is stale.
    std::size_t revision() const { return revision_; }

  private:
    ChangedRange apply(const EditRecord& edit);
    std::optional<ChangedRange> applyStep(const std::vector<EditRecord>& edits);
    // Tells the observer when the text's being deciphered differs from was.
    void tellDeciphered(bool was, bool now);

    ByteStore store_;
    LineIndex lines_;
    UndoHistory history_;
    std::size_t revision_ = 0;
    std::size_t largest_ = kLargestText;
    EditObserver* observer_ = nullptr;
    std::optional<DecipheredMark> nextMark_;
};

}  // namespace text
