/*
 * Keeps a text as a list of pieces, each a slice of either original_ (the assigned bytes) or
 * added_ (every inserted byte, only ever appended). pieces_ is in text order and ends_ holds each
 * piece's running end position, kept the same length, so pieceAt finds a position by binary
 * search. replace splits pieces at both ends of the range, erases those between, inserts or
 * extends a piece for the new bytes and then recomputes ends_ from the edit on. contiguous folds
 * everything back into a single original piece.
 */
#include "text/core/byte_store.h"

#include <algorithm>
#include <cassert>

namespace text {

void ByteStore::assign(std::string bytes) {
    original_ = std::move(bytes);
    added_.clear();
    added_.shrink_to_fit();
    size_ = original_.size();
    pieces_.clear();
    ends_.clear();
    // An empty text has no pieces at all, and added_ gives back its memory.
    if (size_ != 0) {
        pieces_.push_back({false, 0, size_});
        ends_.push_back(size_);
    }
}

std::string_view ByteStore::bytesOf(const Piece& piece) const {
    const std::string& source = piece.added ? added_ : original_;
    return std::string_view(source).substr(piece.start, piece.length);
}

// Index of the piece holding the byte at position (position < size).
std::size_t ByteStore::pieceAt(std::size_t position) const {
    // With ends_ {3, 7}, position 3 gives index 1 since byte 3 is the second piece's first;
    // position 7 (the size) gives 2, one past the last piece.
    return static_cast<std::size_t>(std::upper_bound(ends_.begin(), ends_.end(), position) -
                                    ends_.begin());
}

char ByteStore::at(std::size_t position) const {
    assert(position < size_);
    const std::size_t index = pieceAt(position);
    const std::size_t begin = ends_[index] - pieces_[index].length;
    return bytesOf(pieces_[index])[position - begin];
}

template <typename Take>
void ByteStore::forEachPart(std::size_t position, std::size_t length, Take take) const {
    std::size_t index = pieceAt(position);
    // Each substr stops at its piece's end, so a range spanning pieces is delivered in consecutive
    // parts; only the first part starts inside its piece.
    while (length != 0 && index < pieces_.size()) {
        const std::size_t begin = ends_[index] - pieces_[index].length;
        const std::string_view part = bytesOf(pieces_[index]).substr(position - begin, length);
        take(part);
        position += part.size();
        length -= part.size();
        ++index;
    }
}

std::string ByteStore::copy(std::size_t position, std::size_t length) const {
    assert(position <= size_ && length <= size_ - position);
    std::string out;
    out.reserve(length);
    forEachPart(position, length, [&out](std::string_view part) { out.append(part); });
    return out;
}

std::string_view ByteStore::view(std::size_t position, std::size_t length,
                                 std::string& scratch) const {
    assert(position <= size_ && length <= size_ - position);
    if (length == 0) {
        return {};
    }
    const std::size_t index = pieceAt(position);
    const std::size_t begin = ends_[index] - pieces_[index].length;
    // Inside one piece the view points into original_ or added_ with no copy; a later append may
    // move added_, hence valid only until the next edit.
    if (position + length <= ends_[index]) {
        return bytesOf(pieces_[index]).substr(position - begin, length);
    }
    scratch = copy(position, length);
    return scratch;
}

std::string_view ByteStore::contiguous() {
    // size_ equal to original_'s size with one original piece from 0 means that piece already
    // spans all of original_.
    const bool whole = pieces_.size() == 1 && !pieces_.front().added &&
                       pieces_.front().start == 0 && size_ == original_.size();
    if (!whole && size_ != 0) {
        // assign makes original_ exactly the text, and its c_str supplies the trailing 0 byte.
        assign(copy(0, size_));
    }
    return std::string_view(original_.c_str(), size_);
}

// Makes position a boundary between pieces; returns the index of the piece
// that starts there (pieces_.size() at the end).
std::size_t ByteStore::splitAt(std::size_t position) {
    // At the end no piece is split.
    if (position == size_) {
        return pieces_.size();
    }
    const std::size_t index = pieceAt(position);
    const std::size_t begin = ends_[index] - pieces_[index].length;
    if (position == begin) {
        return index;
    }
    // A piece at text position 10 with length 10, split at 14, becomes a head of length 4 and a
    // tail starting 4 bytes further into its buffer with length 6; ends_ gains 14 before the old
    // end 20.
    Piece head = pieces_[index];
    head.length = position - begin;
    Piece tail = pieces_[index];
    tail.start += head.length;
    tail.length -= head.length;
    pieces_[index] = head;
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(index) + 1, tail);
    ends_.insert(ends_.begin() + static_cast<std::ptrdiff_t>(index), position);
    return index + 1;
}

// Typing appends to the piece that ended the last addition, so a run of
// keys makes one piece.
bool ByteStore::extendsLastAddition(std::size_t index, std::size_t position) const {
    if (index == 0) {
        return false;
    }
    const Piece& before = pieces_[index - 1];
    // The piece before must end both at the end of added_ and at position, so the new bytes follow
    // it in the buffer and in the text alike.
    return before.added && before.start + before.length == added_.size() &&
           ends_[index - 1] == position;
}

void ByteStore::recomputeEnds(std::size_t from) {
    ends_.resize(pieces_.size());
    // Ends before from are still right, so the running total starts from the last of them.
    std::size_t end = from == 0 ? 0 : ends_[from - 1];
    for (std::size_t i = from; i < pieces_.size(); ++i) {
        end += pieces_[i].length;
        ends_[i] = end;
    }
}

void ByteStore::replace(std::size_t position, std::size_t removed, std::string_view inserted) {
    assert(position <= size_ && removed <= size_ - position);
    // This also covers any insert into an empty text, since there position 0 and removed 0 equal
    // size_, so splitAt never runs on no pieces.
    if (position == 0 && removed == size_) {
        // A whole new text starts afresh instead of piling up additions.
        assign(std::string(inserted));
        return;
    }
    const std::size_t first = splitAt(position);
    // Splitting at the later position only inserts pieces after first, so first still names the
    // piece starting at position.
    const std::size_t last = splitAt(position + removed);
    const auto begin = pieces_.begin();
    pieces_.erase(begin + static_cast<std::ptrdiff_t>(first),
                  begin + static_cast<std::ptrdiff_t>(last));
    // ends_ is stale from first on until recomputeEnds, but extendsLastAddition reads only
    // ends_[first - 1], a piece before the edit that kept its end.
    size_ -= removed;
    if (!inserted.empty()) {
        if (extendsLastAddition(first, position)) {
            pieces_[first - 1].length += inserted.size();
        } else {
            pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(first),
                           Piece{true, added_.size(), inserted.size()});
        }
        added_.append(inserted);
        size_ += inserted.size();
    }
    // Starts one piece early because that piece may have just been extended.
    recomputeEnds(first == 0 ? 0 : first - 1);
}

}  // namespace text
