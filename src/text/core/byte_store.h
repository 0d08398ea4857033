#pragma once
// The bytes of a document as a piece table: the loaded bytes stay where they
// were read, typed and pasted bytes are appended to a second buffer, and an
// edit only splits the list of pieces, whatever the size of the text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace text {

class ByteStore {
  public:
    // Replaces everything with the given bytes, taken over without a copy.
    void assign(std::string bytes);

    std::size_t size() const { return size_; }
    char at(std::size_t position) const;
    std::string copy(std::size_t position, std::size_t length) const;
    // The bytes of [position, position + length) in place when they lie in
    // one piece, else copied into scratch; valid until the next edit.
    std::string_view view(std::size_t position, std::size_t length, std::string& scratch) const;

    // All the bytes in one piece, followed by a 0 byte, gathered once after
    // edits; valid until the next edit.
    std::string_view contiguous();

    // Replaces [position, position + removed) with inserted; the range must
    // lie inside the text.
    void replace(std::size_t position, std::size_t removed, std::string_view inserted);

    std::size_t pieceCount() const { return pieces_.size(); }

  private:
    struct Piece {
        bool added;
        std::size_t start;
        std::size_t length;
    };

    std::string_view bytesOf(const Piece& piece) const;
    std::size_t pieceAt(std::size_t position) const;
    std::size_t splitAt(std::size_t position);
    bool extendsLastAddition(std::size_t index, std::size_t position) const;
    void recomputeEnds(std::size_t from);
    template <typename Take>
    void forEachPart(std::size_t position, std::size_t length, Take take) const;

    std::string original_;
    std::string added_;
    std::vector<Piece> pieces_;
    std::vector<std::size_t> ends_;  // end position of each piece
    std::size_t size_ = 0;
};

}  // namespace text
