/*
 * Declares QtServices, the Qt and desktop implementation of the Services interface. Its overrides
 * fall into message boxes and beep, time, regional conventions, clipboard and selection, shell
 * opening, file, font and print dialogs, and program paths.
 */
#pragma once
// The program's services, on Qt and the desktop.
#include "platform/ui/services.h"

class QtServices : public Services {
  public:
    void showNotice(QWidget* owner, const QString& text, QPoint topLeft) override;
    bool askYesNo(QWidget* owner, const QString& text, QPoint topLeft) override;
    int askChoice(QWidget* owner, const QString& text, const QStringList& buttons, QPoint topLeft,
                  int defaultButton = -1) override;
    void showError(QWidget* owner, const QString& text) override;
    void beep() override;

    UtcTime utcNow() override;
    QDateTime localNow() override;
    // Milliseconds that wrap at 2^32.
    std::uint32_t tickCount() override;

    QString decimalSeparator() override;
    QString currencySymbol() override;
    QString shortDateFormat() override;

    bool clipboardHasText() override;
    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    void clearClipboard() override;
    // These two act on the selection clipboard, and do nothing where the platform has none.
    QString selectionText() override;
    void setSelectionText(const QString& text) override;

    bool shellOpen(const QString& path) override;

    std::optional<QString> openFileDialog(QWidget* owner, const FileDialogRequest&) override;
    std::optional<QString> saveFileDialog(QWidget* owner, const FileDialogRequest&) override;
    std::optional<FontSpec> fontDialog(QWidget* owner, const FontSpec& initial) override;
    bool printDialog(QWidget* owner, QPrinter& printer, const QString& proposedPdf) override;

    QString executablePath() override;
    QString defaultTextPath() override;
    QString settingsPath() override;
    QString stateFolder() override;
};
