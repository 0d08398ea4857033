#include "platform/ui/file_details_model.h"

#include <QCoreApplication>
#include <QFileSystemModel>
#include <QLocale>

namespace {

// The columns of Qt's file system model.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

}  // namespace

QVariant FileDetailsModel::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr) {
        return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex source = mapToSource(index);
    if (index.column() == kSizeColumn && !files->isDir(source)) {
        return QLocale().formattedDataSize(files->size(source));
    }
    // Qt's catalogue holds the word under the dialog's name, not under the
    // one the file list asks with.
    if (index.column() == kTypeColumn && files->isDir(source)) {
        return QCoreApplication::translate("QFileDialog", "Folder");
    }
    if (index.column() == kDateColumn) {
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
}
