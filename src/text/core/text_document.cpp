/*
 * Keeps the bytes, the line index and the undo history in step: replace, undo and redo all end in
 * apply, which changes the store and the line index, bumps the revision and then tells the
 * observer. replace widens its range so that no CR LF pair splits, and keeps the removed bytes for
 * the history. undo and redo fold a whole step into one range with merged.
 */
#include "text/core/text_document.h"

#include <algorithm>
#include <utility>

#include "text/core/line_breaks.h"

namespace text {

// The limit is shown in whole units of 2^20 bytes, rounded down.
TextTooLarge::TextTooLarge()
    : std::length_error("Le texte dépasserait la taille maximale de " +
                        std::to_string(kLargestText >> 20) + " Mo") {}

// The line starts are found first: they tell, almost for free, whether the
// breaks need fixing, which is seldom. A text too large leaves the document
// as it was.
void TextDocument::load(std::string bytes) {
    if (bytes.size() > largest_) {
        throw TextTooLarge();
    }
    LineIndex lines;
    lines.reset(bytes);
    if (!lines.hasOnlyCrlfBreaks(bytes)) {
        // Making lone breaks CR LF turns each into two bytes, so the size is checked again.
        // Nothing is assigned before both checks pass, so a throw leaves the document untouched.
        bytes = withCrlfBreaks(bytes);
        if (bytes.size() > largest_) {
            throw TextTooLarge();
        }
        lines.reset(bytes);
    }
    lines_ = std::move(lines);
    store_.assign(std::move(bytes));
    history_.clear();
    ++revision_;
    nextMark_.reset();
    if (observer_ != nullptr) {
        observer_->loaded(contiguous());
    }
}

std::string TextDocument::copy(std::size_t position, std::size_t length) const {
    // Positions past the end clamp to it, and lengths to what remains, so a copy past the end is
    // empty.
    position = std::min(position, size());
    return store_.copy(position, std::min(length, size() - position));
}

std::string_view TextDocument::view(std::size_t position, std::size_t length,
                                    std::string& scratch) const {
    position = std::min(position, size());
    return store_.view(position, std::min(length, size() - position), scratch);
}

std::size_t TextDocument::boundaryAtOrBefore(std::size_t position) const {
    position = std::min(position, size());
    // Every LF follows a CR, so an LF at position means position sits inside a pair: in a, b, CR,
    // LF, c, position 3 gives 2.
    const bool insidePair = position > 0 && position < size() && at(position) == '\n';
    return insidePair ? position - 1 : position;
}

std::size_t TextDocument::lineEnd(std::size_t line) const {
    if (line + 1 >= lineCount()) {
        return size();
    }
    return lineStart(line + 1) - 2;
}

ChangedRange TextDocument::replace(std::size_t position, std::size_t removed,
                                   std::string_view inserted, EditKind kind) {
    const std::size_t from = std::min(position, size());
    const std::size_t to = from + std::min(removed, size() - from);
    const std::size_t start = boundaryAtOrBefore(from);
    // A removal ending between CR and LF takes the LF too.
    const bool splitsPair = to != from && boundaryAtOrBefore(to) != to;
    // Example: in a, CR, LF, b, removing 1 at position 1 gives to 2, which splits the pair, so end
    // is 3 and the whole break goes. A bare insertion uses start for both ends.
    const std::size_t end = to == from ? start : to + (splitsPair ? 1 : 0);
    std::string crlf = withCrlfBreaks(inserted);
    // The pending mark is taken before the size check, so a refused replace drops it as well.
    const std::optional<DecipheredMark> next = std::exchange(nextMark_, std::nullopt);
    if (size() - (end - start) + crlf.size() > largest_) {
        throw TextTooLarge();
    }
    DecipheredMark mark = next ? *next : history_.mark();
    if (next && observer_ != nullptr) {
        observer_->decipheredChanged(mark != nullptr);  // a cipher made it: start afresh
    } else {
        tellDeciphered(deciphered(), mark != nullptr);
    }
    // The removed bytes are copied before apply overwrites them, since the history needs them to
    // invert the edit.
    EditRecord edit{start, store_.copy(start, end - start), std::move(crlf)};
    const ChangedRange changed = apply(edit);
    history_.record(std::move(edit), kind, std::move(mark));
    return changed;
}

void TextDocument::endDeciphered() {
    if (deciphered()) {
        history_.endMark(DecipheredMark(history_.mark()));
        tellDeciphered(true, false);
    }
}

// Before the bytes change, so that the observer never takes a deciphered
// text for one it may keep.
void TextDocument::tellDeciphered(bool was, bool now) {
    if (was != now && observer_ != nullptr) {
        observer_->decipheredChanged(now);
    }
}

ChangedRange TextDocument::apply(const EditRecord& edit) {
    store_.replace(edit.position, edit.removed.size(), edit.inserted);
    lines_.replace(edit.position, edit.removed.size(), edit.inserted);
    ++revision_;
    if (observer_ != nullptr) {
        observer_->replaced(edit.position, edit.removed.size(), edit.inserted);
    }
    return {edit.position, edit.removed.size(), edit.inserted.size()};
}

// Two changes one after the other, as one replacement of the text before
// the first.
ChangedRange merged(const ChangedRange& first, const ChangedRange& second) {
    const std::size_t start = std::min(first.position, second.position);
    const std::size_t end =
        std::max(first.position + first.inserted, second.position + second.removed);
    // Example: first replaces 2 bytes at 5 with 3, and second replaces 1 byte at 10 with 4. end is
    // 11, so the result replaces 5 bytes at 5 (11 - 3 + 2 - 5) with 9 (11 - 1 + 4 - 5).
    return {start, end - first.inserted + first.removed - start,
            end - second.removed + second.inserted - start};
}

std::optional<ChangedRange> TextDocument::applyStep(const std::vector<EditRecord>& edits) {
    std::optional<ChangedRange> changed;
    for (const EditRecord& edit : edits) {
        const ChangedRange one = apply(edit);
        changed = changed ? merged(*changed, one) : one;
    }
    return changed;
}

std::optional<ChangedRange> TextDocument::undo() {
    const bool was = deciphered();
    // Taking the step moves the history to the earlier state, so deciphered() already gives that
    // state's mark, and it is told before the bytes change.
    const std::vector<EditRecord> edits = history_.takeUndo();
    tellDeciphered(was, deciphered());
    return applyStep(edits);
}

std::optional<ChangedRange> TextDocument::redo() {
    const bool was = deciphered();
    const std::vector<EditRecord> edits = history_.takeRedo();
    tellDeciphered(was, deciphered());
    return applyStep(edits);
}

}  // namespace text
