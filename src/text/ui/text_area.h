#pragma once
// The text area `mo`: a plain-text edit whose text, to the rest of the
// program, is code page 1252 bytes with CR LF line breaks, and whose
// positions count a line break as two.
//
// The bytes and what editing them means live in an edit session (text/core);
// the widget turns events into its calls, scrolls, and draws only the rows
// on screen, one glyph per byte.
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/font_spec.h"
#include "text/core/edit_session.h"
#include "text/ui/painted_row.h"

class GlyphTable;
class QMimeData;
class Services;

class TextArea : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit TextArea(Services& services, QWidget* parent = nullptr);
    ~TextArea() override;

    std::string text() const;
    // The same bytes without a copy, followed by a 0 byte, for reading;
    // valid until the next edit.
    std::string_view textView();
    int textLength() const;

    // Replaces everything as a file load does: no undo step, flag cleared.
    void loadText(std::string bytes);
    // Replaces everything as one undoable edit and sets the modified flag.
    void replaceAllText(const std::string& bytes);

    int selStart() const;
    int selLength() const;
    // A position between CR and LF, or past the end, comes to the nearest
    // one before it.
    void select(int start, int length);
    std::string selectedText() const;
    // One undoable edit; the caret ends after the inserted text.
    void replaceSelection(const std::string& bytes);

    bool canUndo() const;
    void undoEdit();
    bool canRedo() const;
    void redoEdit();
    void cutSelection();
    void copySelection();
    void pasteClipboard();
    void deleteSelection();

    bool isModified() const;
    void setModified(bool modified);
    // Lines of text, a last empty line not counted: 0 for an empty text.
    int lineCount() const;

    FontSpec fontSpec() const;
    void setFontSpec(const FontSpec& font);
    TColor background() const;
    void setBackground(TColor color);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Told of every change of the bytes (the recovery journal); null for none.
    void setEditObserver(text::EditObserver* observer) { session_.setEditObserver(observer); }
    // Marks the next replacement as bringing a deciphered text (a mark) or
    // an enciphered one (null): a deciphered text is kept off the disk.
    void setDeciphered(text::DecipheredMark mark) { session_.setDeciphered(std::move(mark)); }
    // The user saved the text as shown: it is no longer deciphered.
    void endDeciphered() { session_.endDeciphered(); }

    // For the view's helpers and tests.
    const text::TextDocument& document() const { return session_.document(); }
    bool overwriteMode() const { return session_.overwrite(); }
    std::size_t caretPosition() const { return session_.caret(); }
    std::size_t anchorPosition() const { return session_.anchor(); }
    // A smaller limit on the text's size than the one it can be read back in.
    void setLargestSize(std::size_t largest) { session_.setLargestSize(largest); }
    void setCaret(std::size_t caret, std::size_t anchor);
    // The caret's rectangle, in the viewport's coordinates.
    QRect caretRect() const;
    QRect rectOfPosition(std::size_t position) const;
    std::size_t positionAtPoint(QPoint viewportPoint) const;
    int firstVisibleRow() const;
    std::uint64_t rowCount() const { return session_.layout().totalRows(); }
    int rowHeight() const;
    // The glyphs of a row, as drawn, and its text range.
    QString rowGlyphs(std::uint64_t row) const;
    // Drawn over every row painted, after its text; empty for none.
    void setRowDecoration(RowDecoration decoration);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Text entering from outside (the clipboard, a drop).
    virtual void insertFromMimeData(const QMimeData* source);
    virtual QMimeData* createMimeDataFromSelection() const;

  private:
    // Runs a call of the session, then brings the view up to date with
    // what it changed: rows, scroll position, caret, screen readers.
    void run(const std::function<void()>& call);

    // Editing.
    void insertEntering(const QString& text, bool typed);
    QString selectionForClipboard() const;
    void selectionChanged();

    // Keys.
    bool handleCommandKey(QKeyEvent* event);
    bool handleMoveKey(QKeyEvent* event);
    bool handleEditKey(QKeyEvent* event);

    // Mouse.
    void startDrag();
    void autoScroll();
    QPoint withinVisibleRows(QPoint point) const;

    // View.
    void applyFont();
    void applyColors();
    void relayout();
    void updateScrollBar();
    void rememberScrollAnchor();
    bool caretInView() const;
    void ensureCaretVisible();
    void restartBlink();
    int visibleRows() const;
    std::int64_t rowWidthUnits() const;
    void paintRow(QPainter& painter, std::uint64_t row, int y) const;
    void paintPreedit(QPainter& painter) const;
    void notifyAccessibility();

    // What a re-layout keeps: the text at the top of the view, and the
    // caret in view when it was.
    struct ScrollAnchor {
        std::size_t topPosition;
        bool caretVisible;
    };
    std::optional<ScrollAnchor> scrollAnchor_;

    Services& services_;
    text::EditSession session_;
    std::unique_ptr<GlyphTable> glyphs_;
    FontSpec font_;
    TColor background_ = clWindow;
    bool caretShown_ = true;
    QBasicTimer blink_;
    QBasicTimer scrollTimer_;
    bool mouseSelecting_ = false;
    bool maybeDrag_ = false;
    QPoint pressPoint_;
    QPoint lastMousePoint_;
    QString preedit_;
    bool scrollBarStale_ = true;
    bool movedByDrop_ = false;
    ulong lastDoubleClick_ = 0;
    std::size_t dropCaret_ = SIZE_MAX;
    RowDecoration rowDecoration_;
};
