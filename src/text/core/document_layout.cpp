/*
 * Maps document positions to wrapped rows. rows_ holds each line's row count and is rebuilt in
 * ensure whenever valid_ is false; cache_ holds the row starts, as offsets within the line, of up
 * to kCachedLines lines. setMetrics invalidates everything, and update patches counts and cache
 * after one edit, skipping work when nothing is counted yet. Every query calls ensure first, and
 * all views go through scratch_, so a view is good only until the next one.
 */
#include "text/core/document_layout.h"

#include <algorithm>
#include <stdexcept>

namespace text {

namespace {

// Enough for several screens of lines; past it the cache starts over.
constexpr std::size_t kCachedLines = 512;

// Bytes of lines taken at once when every line is counted.
constexpr std::size_t kStretchBytes = 64 * 1024;

std::uint32_t clampRows(std::size_t rows) {
    // Counts above UINT32_MAX are stored as UINT32_MAX.
    return static_cast<std::uint32_t>(std::min<std::size_t>(rows, UINT32_MAX));
}

}  // namespace

void DocumentLayout::setMetrics(const Advances& advances, std::int64_t rowWidth) {
    advances_ = advances;
    // A zero or negative width is taken as 1.
    rowWidth_ = std::max<std::int64_t>(rowWidth, 1);
    // The next query recounts every line.
    valid_ = false;
}

std::uint32_t DocumentLayout::countLine(std::size_t line) const {
    const std::size_t start = document_.lineStart(line);
    const std::string_view bytes = document_.view(start, document_.lineEnd(line) - start, scratch_);
    return clampRows(countRows(bytes, advances_, rowWidth_));
}

// Lines are taken in stretches of many at a time: one look-up of the bytes
// for each stretch, and each line's end is the next one's start.
void DocumentLayout::ensure() const {
    if (valid_) {
        return;
    }
    cache_.clear();
    const std::size_t lines = document_.lineCount();
    std::string_view stretch;
    std::size_t stretchStart = 0;
    std::size_t start = 0;
    // reset calls this once per line in order, which the shared start and stretch rely on.
    rows_.reset(lines, [&](std::size_t line) {
        const std::size_t next =
            line + 1 < lines ? document_.lineStart(line + 1) : document_.size();
        // Every line but the last ends two bytes before the next line's start, leaving out the
        // bytes between lines.
        const std::size_t end = line + 1 < lines ? next - 2 : next;
        // A new stretch is viewed from this line's start only once the line's end passes the
        // stretch already held.
        if (end > stretchStart + stretch.size()) {
            stretchStart = start;
            stretch = document_.view(start, std::max(end - start, kStretchBytes), scratch_);
        }
        const std::string_view bytes = stretch.substr(start - stretchStart, end - start);
        start = next;
        return clampRows(countRows(bytes, advances_, rowWidth_));
    });
    valid_ = true;
}

// Lays out the line from row start `from` on, after the starts kept.
std::vector<std::size_t> DocumentLayout::layLine(std::size_t line, std::size_t from,
                                                 std::vector<std::size_t> kept) const {
    const std::size_t start = document_.lineStart(line);
    const std::string_view bytes =
        document_.view(start + from, document_.lineEnd(line) - start - from, scratch_);
    // kept holds the row starts before from; from itself opens the first relaid row, and breakRows
    // reports the rest relative to the bytes, hence from + rowStart.
    kept.push_back(from);
    breakRows(bytes, advances_, rowWidth_,
              [&kept, from](std::size_t rowStart) { kept.push_back(from + rowStart); });
    return kept;
}

const std::vector<std::size_t>& DocumentLayout::startsOf(std::size_t line) const {
    if (const auto found = cache_.find(line); found != cache_.end()) {
        return found->second;
    }
    if (cache_.size() >= kCachedLines) {
        // Past the limit the whole cache goes, not just one line.
        cache_.clear();
    }
    // The reference stays good until the cache is next cleared or this line erased.
    return cache_[line] = layLine(line, 0, {});
}

// A row's break depends on bytes up to the first byte of the row after
// next, so rows ending two rows before the first changed byte stay.
bool DocumentLayout::relayInPlace(std::size_t line, std::size_t firstChanged) {
    const auto found = cache_.find(line);
    if (found == cache_.end()) {
        return false;
    }
    std::vector<std::size_t> starts = std::move(found->second);
    cache_.erase(found);
    // With starts {0, 40, 80, 120, 160} and firstChanged 170, row is 5, restart is 5 − 1 − 2 = 2,
    // from is 80 and {0, 40} are kept; near the line's start restart is clamped to 0.
    const auto row = std::upper_bound(starts.begin(), starts.end(), firstChanged) - starts.begin();
    const std::ptrdiff_t restart = std::max<std::ptrdiff_t>(row - 1 - 2, 0);
    const std::size_t from = starts[static_cast<std::size_t>(restart)];
    starts.resize(static_cast<std::size_t>(restart));
    std::vector<std::size_t> laid = layLine(line, from, std::move(starts));
    // Only this line's count changes in rows_, and the relaid starts go back into the cache.
    rows_.replaceLines(line, 1, {clampRows(laid.size())});
    cache_[line] = std::move(laid);
    return true;
}

void DocumentLayout::update(const ChangedRange& change) {
    if (!valid_) {
        return;
    }
    const std::size_t first = document_.lineOf(change.position);
    const std::size_t lastNew = document_.lineOf(change.position + change.inserted);
    // The document already holds the new text while rows_ still has the old line count, so their
    // difference is the lines the edit added or removed.
    const std::size_t addedLines =
        document_.lineCount() - std::min(document_.lineCount(), rows_.lineCount());
    const std::size_t removedLines =
        rows_.lineCount() - std::min(rows_.lineCount(), document_.lineCount());
    const std::size_t lastOld = lastNew + removedLines - addedLines;
    if (first == lastOld && first == lastNew &&
        relayInPlace(first, change.position - document_.lineStart(first))) {
        return;
    }
    if (first != lastOld || first != lastNew) {
        // Line numbers after the edit have shifted, so every cached line may be keyed wrongly.
        cache_.clear();
    } else {
        cache_.erase(first);
    }
    std::vector<std::uint32_t> rows;
    rows.reserve(lastNew - first + 1);
    for (std::size_t line = first; line <= lastNew; ++line) {
        rows.push_back(countLine(line));
    }
    // The old lines first..lastOld are replaced by fresh counts of the new lines first..lastNew.
    rows_.replaceLines(first, lastOld - first + 1, rows);
}

std::uint64_t DocumentLayout::totalRows() const {
    ensure();
    return rows_.totalRows();
}

std::uint64_t DocumentLayout::rowOf(std::size_t position) const {
    ensure();
    position = std::min(position, document_.size());
    const std::size_t line = document_.lineOf(position);
    const auto& starts = startsOf(line);
    const std::size_t offset = position - document_.lineStart(line);
    const auto rowInLine =
        std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin() - 1;
    return rows_.firstRowOf(line) + static_cast<std::uint64_t>(rowInLine);
}

std::size_t DocumentLayout::rowStart(std::uint64_t row) const {
    ensure();
    const RowMap::Place place = rows_.placeOf(row);
    const auto& starts = startsOf(place.line);
    // The row is clamped to the last start held for its line.
    const std::size_t index = std::min<std::size_t>(place.rowInLine, starts.size() - 1);
    return document_.lineStart(place.line) + starts[index];
}

std::size_t DocumentLayout::rowEnd(std::uint64_t row) const {
    ensure();
    const RowMap::Place place = rows_.placeOf(row);
    const auto& starts = startsOf(place.line);
    const std::size_t next = std::size_t{place.rowInLine} + 1;
    // The last row of a line ends at the line's end rather than at any next start.
    return next < starts.size() ? document_.lineStart(place.line) + starts[next]
                                : document_.lineEnd(place.line);
}

std::int64_t DocumentLayout::xOf(std::size_t position) const {
    const std::size_t start = rowStart(rowOf(position));
    // Measures the bytes from the row's start up to position.
    const std::string_view row = document_.view(start, position - start, scratch_);
    return text::xOf(row, row.size(), advances_);
}

std::size_t DocumentLayout::positionAt(std::uint64_t row, std::int64_t x) const {
    const std::size_t start = rowStart(row);
    const std::size_t end = rowEnd(row);
    const std::string_view bytes = document_.view(start, end - start, scratch_);
    const std::size_t index = indexAt(bytes, x, advances_);
    // The end of a wrapped row is the next row's start: stay on this row.
    const bool wrapped = end != document_.lineEnd(document_.lineOf(start));
    return start + (wrapped && index == bytes.size() && index > 0 ? index - 1 : index);
}

// Recounts every line and relays every cached line, throwing logic_error on the first mismatch, so
// it costs as much as a full layout.
void DocumentLayout::checkInvariants() const {
    if (!valid_) {
        return;  // nothing counted yet
    }
    const auto broken = [](const std::string& what) { throw std::logic_error("layout: " + what); };
    const std::size_t lines = document_.lineCount();
    if (rows_.lineCount() != lines) {
        broken(std::to_string(rows_.lineCount()) + " counts for " + std::to_string(lines) +
               " lines");
    }
    std::uint64_t total = 0;
    for (std::size_t line = 0; line < lines; ++line) {
        if (rows_.firstRowOf(line) != total || rows_.rowsOf(line) != countLine(line)) {
            broken("the rows of line " + std::to_string(line) + " are not those it takes");
        }
        total += rows_.rowsOf(line);
    }
    if (rows_.totalRows() != total) {
        broken("the total is not the sum of the lines' rows");
    }
    for (const auto& [line, starts] : cache_) {
        if (line >= lines || starts != layLine(line, 0, {})) {
            broken("the row starts kept for line " + std::to_string(line) + " are stale");
        }
    }
}

}  // namespace text
