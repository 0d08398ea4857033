#pragma once
// The file list of the open and save dialogs with sizes and dates written
// as the application's default locale writes them (Qt's own list follows
// the system locale, which names no language on many a system), and
// folders named in the program's language.
#include <QIdentityProxyModel>

class FileDetailsModel : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};
