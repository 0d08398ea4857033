#pragma once
// Screen readers read the text area through Qt's accessibility text
// interface: its text, the caret and the selection, in the text area's
// own positions (one character per byte, a line break as two).
#include "platform/ui/shown_children_accessible.h"

class TextArea;

class TextAreaAccessible : public ShownChildrenAccessible, public QAccessibleTextInterface {
  public:
    explicit TextAreaAccessible(TextArea* area);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  protected:
    // The viewport is where the text area draws, not a control of its own:
    // offered too, it would be a second object with the focus.
    bool offers(const QWidget& child) const override;

  private:
    TextArea* area() const;
};

// Makes Qt build a TextAreaAccessible for every text area; once per run.
void installTextAreaAccessibility();
