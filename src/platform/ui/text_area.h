#pragma once
// The text area `mo`: a plain-text edit whose text, to the rest of the
// program, is code page 1252 bytes with CR LF line breaks, and whose
// positions count a line break as two.
#include <QPlainTextEdit>
#include <string>
#include <string_view>

#include "platform/core/font_spec.h"

class Services;

class TextArea : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TextArea(Services& services, QWidget* parent = nullptr);

    std::string text() const;
    int textLength() const;

    // Replaces everything as a file load does: no undo step, flag cleared.
    void loadText(const std::string& bytes);
    // Replaces everything as one undoable edit and sets the modified flag.
    void replaceAllText(const std::string& bytes);

    // A position of the text area's own (Qt) counting in the program's, and
    // back; a position inside a CR LF pair comes to the one before it.
    int crlfFromQt(int qtPosition) const;
    int qtFromCrlf(int crlfPosition) const;

    int selStart() const;
    int selLength() const;
    void select(int start, int length);
    std::string selectedText() const;
    // One undoable edit; the caret ends after the inserted text.
    void replaceSelection(const std::string& bytes);

    bool canUndo() const;
    void undoEdit();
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

    // Whole file as plain bytes. Throw FileError (platform/file_error.h)
    // with the system's description when the file cannot be read or written;
    // a failed save leaves the previous file intact.
    void loadFile(const QString& path);
    void saveFile(const QString& path) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

  private:
    void loadDocument(std::string_view bytes);
    void noteChange(int position, int removed, int added);
    void insertEntering(const QString& text);
    QString selectionForClipboard() const;
    bool handleClipboardKey(QKeyEvent* event);
    void applyColors();

    Services& services_;
    FontSpec font_;
    TColor background_ = clWindow;
    bool modified_ = false;
    bool loading_ = false;
};
