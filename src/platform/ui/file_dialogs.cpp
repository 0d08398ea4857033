/*
 * Runs Qt's open and save dialogs from a request whose filter alternates descriptions and patterns
 * separated by '|'. toQtFilters turns each pair into a Qt name filter, and qtPatterns turns the
 * semicolon-separated patterns into the space-separated ones Qt reads. run applies the filters,
 * the locale-aware file list and the proposed path, then returns the first selected file, or
 * nothing when the dialog is cancelled.
 */
#include "platform/ui/file_dialogs.h"

#include <QFileDialog>

#include "platform/ui/file_details_model.h"

namespace {

QString qtPatterns(const QString& patterns) {
    QStringList result;
    // Empty entries are dropped: "*.txt;;*.*" gives "*.txt *".
    for (QString pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        result << (pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
    }
    return result.join(u' ');
}

std::optional<QString> run(QFileDialog& dialog, const FileDialogRequest& request) {
    const QStringList filters = toQtFilters(request.filter);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setProxyModel(new FileDetailsModel(&dialog));
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) {
        // The first filter is the one selected when the dialog opens.
        dialog.selectNameFilter(filters.front());
    }
    if (!request.proposedPath.isEmpty()) {
        dialog.selectFile(request.proposedPath);
    }
    // An accepted dialog with no file selected also counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

}  // namespace

// Qt reads a filter's patterns from its last parentheses, which the
// dialog then hides, so the description shows as written.
QStringList toQtFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // A trailing description with no patterns is dropped; "Texte|*.txt|Tous|*.*" gives "Texte
    // (*.txt)" and "Tous (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts[i] + QStringLiteral(" (") + qtPatterns(parts[i + 1]) + u')';
    }
    return filters;
}

std::optional<QString> runOpenDialog(QWidget* owner, const FileDialogRequest& request) {
    QFileDialog dialog(owner, QStringLiteral("Ouvrir"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog, request);
}

std::optional<QString> runSaveDialog(QWidget* owner, const FileDialogRequest& request) {
    QFileDialog dialog(owner, QStringLiteral("Enregistrer sous"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    // Overwriting is confirmed unless the request turns confirmation off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setSizeGripEnabled(true);
    return run(dialog, request);
}
