#include "editor/core/replace_all.h"

#include "editor/core/search.h"
#include "editor/core/selection_match.h"

namespace {

// Collects the replaced ranges as one span of the old text and its new bytes.
class EditBuilder {
  public:
    EditBuilder(const std::string& text, std::string_view replaceText)
        : text_(text), replaceText_(replaceText) {}

    void replace(int pos, int length) {
        if (edit_.replacements == 0) {
            edit_.start = pos;
        } else {
            edit_.newBytes.append(text_, static_cast<size_t>(copiedTo_),
                                  static_cast<size_t>(pos - copiedTo_));
        }
        edit_.newBytes.append(replaceText_);
        copiedTo_ = pos + length;
        ++edit_.replacements;
    }

    std::optional<ReplaceAllEdit> finish() {
        if (edit_.replacements == 0) {
            return std::nullopt;
        }
        edit_.length = copiedTo_ - edit_.start;
        edit_.caret = edit_.start + static_cast<int>(edit_.newBytes.size());
        return std::move(edit_);
    }

  private:
    const std::string& text_;
    std::string_view replaceText_;
    ReplaceAllEdit edit_;
    int copiedTo_ = 0;
};

// The selected bytes; empty when the selection lies outside the text.
std::string_view selectedBytes(const std::string& text, int selStart, int selLength) {
    const int n = static_cast<int>(text.size());
    if (selStart < 0 || selLength < 0 || selStart + selLength > n) {
        return {};
    }
    return std::string_view(text).substr(static_cast<size_t>(selStart),
                                         static_cast<size_t>(selLength));
}

}  // namespace

// A forward scan never reads before its start, and after a replacement it
// starts right after the inserted text, on the bytes that followed the
// match; so every scan can run on the original text from the match's end.
std::optional<ReplaceAllEdit> PlanReplaceAll(const std::string& text, int selStart, int selLength,
                                             std::string_view findText,
                                             std::string_view replaceText, SearchOptions options) {
    if (findText.empty()) {
        return std::nullopt;  // a find gives up on it, and so does every step here
    }
    options.down = true;
    const int n = static_cast<int>(text.size());
    const int m = static_cast<int>(findText.size());
    EditBuilder builder(text, replaceText);
    if (SelectionIsFindText(selectedBytes(text, selStart, selLength), findText)) {
        builder.replace(selStart, selLength);
    }
    const Scanner scanner(findText, options);
    int start = selStart + selLength;
    // A find gives up on an empty text, which a replace-all
    // can leave behind; then nothing is left to find anyway.
    while (n > 0) {
        auto found = scanner.scan(text.c_str(), n, start, 0);
        if (!found) {
            break;
        }
        builder.replace(*found, m);
        start = *found + m;
    }
    return builder.finish();
}

std::string ApplyEdit(const std::string& text, const ReplaceAllEdit& edit) {
    std::string result;
    result.reserve(text.size() - static_cast<size_t>(edit.length) + edit.newBytes.size());
    result.append(text, 0, static_cast<size_t>(edit.start));
    result.append(edit.newBytes);
    result.append(text, static_cast<size_t>(edit.start + edit.length));
    return result;
}
