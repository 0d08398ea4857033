/*
 * Implements the Services interface on Qt. Dialogs, message boxes, regional settings and program
 * paths forward to helper functions, while clipboard, clock, beep and shell calls use Qt directly.
 * The text-file and settings paths both come from the resolved executable through companionPath,
 * each with its own standard fallback location. Selection-clipboard calls read empty and write
 * nothing where the platform has no selection clipboard.
 */
#include "platform/ui/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>
#include <chrono>

#include "platform/ui/file_dialogs.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/program_paths.h"
#include "platform/ui/regional_settings.h"

void QtServices::showNotice(QWidget* owner, const QString& text, QPoint topLeft) {
    showNoticeBox(owner, text, topLeft);
}

bool QtServices::askYesNo(QWidget* owner, const QString& text, QPoint topLeft) {
    return askYesNoBox(owner, text, topLeft);
}

int QtServices::askChoice(QWidget* owner, const QString& text, const QStringList& buttons,
                          QPoint topLeft, int defaultButton) {
    return askChoiceBox(owner, text, buttons, topLeft, defaultButton);
}

void QtServices::showError(QWidget* owner, const QString& text) {
    showErrorBox(owner, text);
}

void QtServices::beep() {
    QApplication::beep();
}

UtcTime QtServices::utcNow() {
    const QTime time = QDateTime::currentDateTimeUtc().time();
    // Only the time of day is returned; the date is dropped.
    return {time.hour(), time.minute(), time.second(), time.msec()};
}

QDateTime QtServices::localNow() {
    return QDateTime::currentDateTime();
}

// Milliseconds since an arbitrary start, wrapping at 2^32 as the desktop's
// tick counter does.
std::uint32_t QtServices::tickCount() {
    // steady_clock is monotonic, so changes to the wall clock do not affect it. The cast keeps the
    // low 32 bits, so the value wraps after about 49.7 days.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

QString QtServices::decimalSeparator() {
    // Goes through regionalSettings, so the value follows the locale that applicationLocale
    // derives from the system one.
    return regionalSettings(QLocale::system()).decimalSeparator;
}

QString QtServices::currencySymbol() {
    return regionalSettings(QLocale::system()).currencySymbol;
}

QString QtServices::shortDateFormat() {
    return regionalSettings(QLocale::system()).shortDateFormat;
}

bool QtServices::clipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // mimeData can be null, which counts as no text.
    return data != nullptr && data->hasText();
}

QString QtServices::clipboardText() {
    return QGuiApplication::clipboard()->text();
}

void QtServices::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void QtServices::clearClipboard() {
    QGuiApplication::clipboard()->clear();
}

QString QtServices::selectionText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
}

void QtServices::setSelectionText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
        clipboard->setText(text, QClipboard::Selection);
    }
}

bool QtServices::shellOpen(const QString& path) {
    // fromLocalFile keeps characters such as spaces or '#' in the path from being read as URL
    // syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

std::optional<QString> QtServices::openFileDialog(QWidget* owner,
                                                  const FileDialogRequest& request) {
    return runOpenDialog(owner, request);
}

std::optional<QString> QtServices::saveFileDialog(QWidget* owner,
                                                  const FileDialogRequest& request) {
    return runSaveDialog(owner, request);
}

std::optional<FontSpec> QtServices::fontDialog(QWidget* owner, const FontSpec& initial) {
    return runFontDialog(owner, initial);
}

bool QtServices::printDialog(QWidget* owner, QPrinter& printer, const QString& proposedPdf) {
    return runPrintDialog(owner, printer, proposedPdf);
}

QString QtServices::executablePath() {
    return realExecutablePath();
}

QString QtServices::defaultTextPath() {
    // The executable's name with .txt, beside it or in the application data folder.
    return companionPath(executablePath(), QStringLiteral(".txt"),
                         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString QtServices::stateFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    // Owner-only read, write and enter permissions; group and others get none.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QString QtServices::settingsPath() {
    // The executable's name with .ini, beside it or in the application config folder.
    return companionPath(executablePath(), QStringLiteral(".ini"),
                         QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}
