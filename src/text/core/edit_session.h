#pragma once
// What editing a document means, without a screen: the caret and the
// anchor of the selection, the goal column of vertical moves, overwrite,
// word and line selection, erasing, moving a selection, undo and redo, and
// "modified" as the history's distance from the save point.
//
// The caret and the anchor never lie between CR and LF. Rows come from the
// session's layout; until a view gives it metrics every byte is one column
// and no line wraps.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "text/core/document_layout.h"
#include "text/core/text_document.h"
#include "text/core/word_bounds.h"

namespace text {

enum class Move {
    Left,
    Right,
    WordLeft,
    WordRight,
    RowUp,
    RowDown,
    PageUp,
    PageDown,
    RowStart,
    RowEnd,
    LineStart,
    LineEnd,
    DocumentStart,
    DocumentEnd
};

// What a mouse selection grows by.
enum class SelectUnit { Character, Word, Line };

class EditSession {
  public:
    EditSession();

    const TextDocument& document() const { return document_; }
    // Told of every change of the bytes; and the mark of a deciphered text
    // (text_document.h). Neither changes the text.
    void setEditObserver(EditObserver* observer) { document_.setObserver(observer); }
    void setDeciphered(DecipheredMark mark) { document_.setDeciphered(std::move(mark)); }
    void endDeciphered() { document_.endDeciphered(); }
    void setLargestSize(std::size_t largest) { document_.setLargestSize(largest); }
    // The whole text in place, followed by a 0 byte; valid until the next edit.
    std::string_view contiguous() { return document_.contiguous(); }
    const DocumentLayout& layout() const { return layout_; }
    void setMetrics(const Advances& advances, std::int64_t rowWidth);

    std::size_t caret() const { return caret_; }
    std::size_t anchor() const { return anchor_; }
    std::size_t selectionFrom() const;
    std::size_t selectionTo() const;
    bool hasSelection() const { return caret_ != anchor_; }
    std::string selectedText() const;

    bool overwrite() const { return overwrite_; }
    void setOverwrite(bool on) { overwrite_ = on; }

    // Replaces everything as a file load does: no history, caret at the
    // start, the save point here.
    void load(std::string bytes);
    bool isModified() const;
    // false: the save point is here (a save). true: modified whatever undo
    // and redo do, until the next save point.
    void setModified(bool modified);

    // Each brought to the nearest boundary at or before it, within the text;
    // a later extendTo grows by characters.
    void select(std::size_t anchor, std::size_t caret);
    // pageRows: the rows a page move goes.
    void move(Move move, bool extend, std::size_t pageRows = 1);

    // Typed bytes: replace the selection, or in overwrite mode as many bytes
    // of the line as they bring; a typed run undoes as one step.
    void type(std::string_view bytes);
    // Replaces the selection as one step; the caret ends after the bytes.
    ChangedRange insert(std::string_view bytes);
    // Replaces [position, position + removed) as one step; the caret ends
    // after the bytes.
    ChangedRange replace(std::size_t position, std::size_t removed, std::string_view bytes);
    void deleteSelection();
    // With a selection, both delete it; else one character (a line break
    // whole) or up to the next word start before or after the caret.
    void eraseBackward(bool byWord);
    void eraseForward(bool byWord);

    // A double or triple click: selects the word (or the run of other bytes)
    // or the line with its break at position; extendTo then grows by whole
    // words or lines and always keeps this first one.
    void selectUnitAt(std::size_t position, SelectUnit unit);
    // Moves the caret to position, or the end of its word or line away
    // from the first one; the anchor stays.
    void extendTo(std::size_t position);
    // Moves the selected text to position as one undo step and selects it
    // there; false (and nothing done) when position lies within the selection.
    bool moveSelectionTo(std::size_t position);
    // Puts bytes at position as one step and selects them.
    void insertAt(std::size_t position, std::string_view bytes);

    bool canUndo() const { return document_.canUndo(); }
    bool canRedo() const { return document_.canRedo(); }
    // The caret ends after the text the step put back.
    bool undo();
    bool redo();
    // A caret move by the program ends a typed run.
    void closeUndoGroup() { document_.closeUndoGroup(); }

    // Throws std::logic_error naming the first rule broken: the caret and
    // the anchor within the text and off CR LF pairs, every break a CR LF
    // pair, the line index where the breaks are, the layout's counts those
    // of a layout made afresh. Passes over the whole text, for tests.
    void checkInvariants() const;

  private:
    ChangedRange edit(std::size_t position, std::size_t removed, std::string_view bytes,
                      EditKind kind);
    bool afterStep(const std::optional<ChangedRange>& change);
    std::size_t target(Move move, bool extend, std::size_t pageRows);
    std::size_t verticalTarget(std::int64_t rows);
    std::size_t nextCharacter(std::size_t position) const;
    ByteRange unitAt(std::size_t position, SelectUnit unit) const;
    void setSelection(std::size_t anchor, std::size_t caret);

    TextDocument document_;
    DocumentLayout layout_{document_};
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::optional<std::int64_t> goalX_;  // kept by vertical moves only
    bool overwrite_ = false;
    std::optional<std::uint64_t> savedState_;  // none: modified whatever the history
    SelectUnit unit_ = SelectUnit::Character;
    ByteRange firstUnit_;
};

}  // namespace text
