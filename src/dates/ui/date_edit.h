#pragma once
// The date field: ten characters "dd/mm/yyyy" with fixed "/", digits only,
// "_" drawn for an empty place. Its text keeps a blank for every empty place.
// Escape gives back the text it had on entry (or when last filled by the
// window), and once changed it refuses to be left while a year digit is
// missing.
#include <QLineEdit>

class Services;

class DateEdit : public QLineEdit {
    Q_OBJECT
    // The settings store reads and sets fields by property: this one is the
    // field's own text, blanks included, not the line edit's.
    Q_PROPERTY(QString text READ text WRITE setText USER true)

  public:
    DateEdit(Services& services, QWidget* parent);

    QString text() const;
    // Any text, fitted to the field; it becomes the text Escape gives back.
    void setText(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Services& services_;
    QString entryText_;
    bool dropPress_ = false;

    // Beeps, keeps the cursor on the missing digit and shows why; false when
    // the field may be left.
    bool refuseToLeave();
    bool inThisWindow(QObject* target) const;
};
