#pragma once
// The open and save dialogs.
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/ui/services.h"

// "Description|patterns|Description|patterns" as Qt's name filters; "*.*"
// means every file, with or without a dot.
QStringList toQtFilters(const QString& filter);

std::optional<QString> runOpenDialog(QWidget* owner, const FileDialogRequest& request);
std::optional<QString> runSaveDialog(QWidget* owner, const FileDialogRequest& request);
