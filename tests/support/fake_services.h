#pragma once
// Services for window tests: records every box and beep, answers dialogs
// from a script, and keeps clock, locale, clipboard and paths in memory.
// A dialog with no scripted answer fails the test and is cancelled, so no
// test ever waits on a modal box. Constructing one also creates the test
// program's QApplication.
#include <QTemporaryDir>
#include <deque>
#include <vector>

#include "platform/ui/services.h"

struct RecordedNotice {
    QString text;
    QPoint topLeft;
};

class FakeServices : public Services {
  public:
    FakeServices();

    void showNotice(QWidget* owner, const QString& text, QPoint topLeft) override;
    bool askYesNo(QWidget* owner, const QString& text, QPoint topLeft) override;
    int askChoice(QWidget* owner, const QString& text, const QStringList& buttons, QPoint topLeft,
                  int defaultButton = -1) override;
    void showError(QWidget* owner, const QString& text) override;
    void beep() override { ++beeps; }

    UtcTime utcNow() override { return utc; }
    QDateTime localNow() override { return local; }
    std::uint32_t tickCount() override { return ticks += tickStep; }

    QString decimalSeparator() override { return decimal; }
    QString currencySymbol() override { return currency; }
    QString shortDateFormat() override { return dateFormat; }

    bool clipboardHasText() override { return clipboard.has_value(); }
    QString clipboardText() override { return clipboard.value_or(QString()); }
    void setClipboardText(const QString& text) override { clipboard = text; }
    void clearClipboard() override { clipboard.reset(); }
    QString selectionText() override { return selection; }
    void setSelectionText(const QString& text) override { selection = text; }

    bool shellOpen(const QString& path) override;

    std::optional<QString> openFileDialog(QWidget* owner, const FileDialogRequest&) override;
    std::optional<QString> saveFileDialog(QWidget* owner, const FileDialogRequest&) override;
    std::optional<FontSpec> fontDialog(QWidget* owner, const FontSpec& initial) override;
    // A scripted path makes the printer write that PDF file.
    bool printDialog(QWidget* owner, QPrinter& printer, const QString& proposedPdf) override;

    QString executablePath() override { return exePath; }
    QString defaultTextPath() override { return textPath; }
    QString settingsPath() override { return iniPath; }
    QString stateFolder() override;

    // The per-test folder the paths point into; removed with the fake.
    QString folder() const { return dir_.path(); }
    QString pathIn(const QString& name) const { return dir_.filePath(name); }

    // What the program showed.
    std::vector<RecordedNotice> notices;
    std::vector<RecordedNotice> questions;
    std::vector<QString> errors;
    int beeps = 0;
    std::vector<QString> shellOpened;

    // Scripted answers, used in order; nullopt is a cancel.
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<FontSpec>> fontAnswers;
    std::deque<bool> questionAnswers;  // true for "Oui"
    // The buttons offered by each question of several buttons, asked in
    // `questions` too, and the scripted answers: the index of the button.
    std::vector<QStringList> choiceButtons;
    std::vector<int> choiceDefaults;  // the default button's index, -1 the last
    std::deque<int> choiceAnswers;
    std::deque<std::optional<QString>> printAnswers;
    // What the dialogs were asked.
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    std::vector<FontSpec> fontRequests;
    std::vector<QString> printRequests;  // the proposed PDF paths

    UtcTime utc{12, 0, 0, 0};
    QDateTime local{QDate(2026, 12, 6), QTime(12, 0)};
    std::uint32_t ticks = 0;
    std::uint32_t tickStep = 0;  // added to ticks at each reading, so waits end
    QString decimal = QStringLiteral(",");
    QString currency = QStringLiteral("€");
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
    std::optional<QString> clipboard;
    QString selection;  // the primary selection
    bool shellOpenResult = true;

  private:
    QTemporaryDir dir_;  // first, so the paths below can point into it

  public:
    QString exePath;
    QString textPath;
    QString iniPath;
};
