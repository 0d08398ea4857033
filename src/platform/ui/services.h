#pragma once
// Every system service a window uses, in the windows' own terms. QtServices
// is the program's; tests use FakeServices, which records and scripts.
#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/font_spec.h"

class QPrinter;
class QWidget;

struct FileDialogRequest {
    QString filter;            // "Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*"
    QString proposedPath;      // the name the dialog proposes, may be empty
    QString defaultExtension;  // added to a name typed without one ("TXT"), save only
    bool confirmOverwrite = false;
};

struct UtcTime {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Services {
  public:
    virtual ~Services() = default;

    // Modal box, OK only, no icon, caption "Scrivane"; its top-left corner at
    // topLeft, except that a negative coordinate leaves that axis centred.
    virtual void showNotice(QWidget* owner, const QString& text, QPoint topLeft) = 0;
    // Modal box placed as showNotice, with the buttons "&Oui" and "&Non"
    // (Alt+O, Alt+N), "&Non" the default (Enter, Escape); true for "&Oui".
    virtual bool askYesNo(QWidget* owner, const QString& text, QPoint topLeft) = 0;
    // Modal box placed as showNotice with the given buttons (captions with
    // their "&" mnemonics); the one at defaultButton (-1: the last) is the
    // default (Enter), the last one Escape's and the close box's. The index
    // of the button chosen.
    virtual int askChoice(QWidget* owner, const QString& text, const QStringList& buttons,
                          QPoint topLeft, int defaultButton = -1) = 0;
    // Modal box with the error icon; text already carries its final stop.
    virtual void showError(QWidget* owner, const QString& text) = 0;
    virtual void beep() = 0;

    virtual UtcTime utcNow() = 0;
    virtual QDateTime localNow() = 0;
    virtual std::uint32_t tickCount() = 0;

    // Regional settings; French conventions when the system names none.
    virtual QString decimalSeparator() = 0;
    virtual QString currencySymbol() = 0;
    virtual QString shortDateFormat() = 0;  // Qt date format, e.g. "dd/MM/yyyy"

    virtual bool clipboardHasText() = 0;
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual void clearClipboard() = 0;
    // The primary selection of X11 (what was last selected, pasted with the
    // middle button); empty on systems without one.
    virtual QString selectionText() = 0;
    virtual void setSelectionText(const QString& text) = 0;

    // Open a file with the desktop's viewer; false when it could not.
    virtual bool shellOpen(const QString& path) = 0;

    virtual std::optional<QString> openFileDialog(QWidget* owner, const FileDialogRequest&) = 0;
    virtual std::optional<QString> saveFileDialog(QWidget* owner, const FileDialogRequest&) = 0;
    virtual std::optional<FontSpec> fontDialog(QWidget* owner, const FontSpec& initial) = 0;
    // The print dialog, which sets up printer; false when cancelled. With
    // no printer on the system it proposes printing to the PDF file given.
    virtual bool printDialog(QWidget* owner, QPrinter& printer, const QString& proposedPdf) = 0;

    // The running program's real path, and the two files named after it
    // (".txt" and ".ini"), moved to the user's folders when the program's
    // folder cannot be written.
    virtual QString executablePath() = 0;
    virtual QString defaultTextPath() = 0;
    virtual QString settingsPath() = 0;
    // The user's own folder for the program's state (the recovery journal,
    // the copies of a write in place): made on demand, readable by the user
    // alone.
    virtual QString stateFolder() = 0;
};
