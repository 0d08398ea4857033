#pragma once
// A one-line text field as screen readers read it: its text as shown, the
// caret and the selection counted in that text, through Qt's accessibility
// text interface. The field's line edit may be the widget itself or an
// editor inside it (an editable combo box's).
#include <QAccessibleWidget>

class QLineEdit;

class LineTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    LineTextAccessible(QWidget* widget, QLineEdit* edit, QAccessible::Role role);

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
    QLineEdit* edit() const { return edit_; }
    // The text as the field shows it, one character a place.
    virtual QString shownText() const;

  private:
    QLineEdit* edit_;
};

// An editable combo box: one object with the focus, whose text is its
// editor's, and whose list is offered only while it is open.
class ComboBoxAccessible : public LineTextAccessible {
  public:
    explicit ComboBoxAccessible(QWidget* comboBox);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
};
