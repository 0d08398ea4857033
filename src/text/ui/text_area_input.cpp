// The text area and input methods: dead keys and compose sequences arrive
// as committed text; the caret's rectangle and the current line answer the
// input method's questions.
#include <QInputMethodEvent>

#include "platform/ui/text_codec.h"
#include "text/ui/text_area.h"

namespace {

// Longest stretch of the line around the caret offered as surrounding text.
constexpr std::size_t kSurroundingBytes = 4096;

}  // namespace

void TextArea::inputMethodEvent(QInputMethodEvent* event) {
    // Qt gives the replaced range relative to the caret: with the caret at 10, start -2 and length
    // 2 select 8 to 10, so the committed text below replaces those bytes. A start before 0 is held
    // at 0.
    if (event->replacementLength() > 0 || event->replacementStart() != 0) {
        const long long start =
            static_cast<long long>(session_.caret()) + event->replacementStart();
        const auto from = static_cast<std::size_t>(std::max<long long>(start, 0));
        setCaret(from + static_cast<std::size_t>(std::max(event->replacementLength(), 0)), from);
    }
    if (!event->commitString().isEmpty()) {
        // Committed text counts as typed, so it joins a typed run and overwrites in overwrite
        // mode.
        insertEntering(event->commitString(), true);
    }
    // The preedit text is not inserted; it is kept to be painted over the view until it is
    // committed.
    preedit_ = event->preeditString();
    viewport()->update();
    event->accept();
}

QVariant TextArea::inputMethodQuery(Qt::InputMethodQuery query) const {
    const text::TextDocument& document = session_.document();
    const std::size_t caret = session_.caret();
    const std::size_t line = document.lineOf(caret);
    const std::size_t lineStart = document.lineStart(line);
    // The window is part of the caret's line: at most 2048 bytes before the caret and 4096 bytes
    // in all. A caret 5000 bytes into its line starts the window at 2952.
    const std::size_t from = caret - std::min(caret - lineStart, kSurroundingBytes / 2);
    const std::size_t to = std::min(document.lineEnd(line), from + kSurroundingBytes);
    const auto within = [&](std::size_t position) {
        // Positions relative to from, clamped into the window, so an anchor outside it reports the
        // nearer end.
        return static_cast<int>(std::clamp(position, from, to) - from);
    };
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            // From the viewport's coordinates to the widget's, shifted by the viewport's offset.
            return caretRect().translated(viewport()->pos());
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return within(caret);
        case Qt::ImAnchorPosition:
            return within(session_.anchor());
        case Qt::ImSurroundingText:
            return decodeDocument(document.copy(from, to - from));
        case Qt::ImCurrentSelection: {
            const std::size_t start = std::clamp(session_.selectionFrom(), from, to);
            return decodeDocument(
                document.copy(start, std::clamp(session_.selectionTo(), from, to) - start));
        }
        case Qt::ImHints:
            return static_cast<int>(Qt::ImhMultiLine);
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}
