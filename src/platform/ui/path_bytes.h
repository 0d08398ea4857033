#pragma once
// File names are bytes; in a QString they are UTF-8 decoded, each byte that
// is not part of UTF-8 kept as the lone code unit U+DC80..U+DCFF, so that
// any name goes through the windows and comes back the same.
#include <QString>
#include <string>
#include <string_view>

QString fromLocalPath(std::string_view bytes);
std::string localPath(const QString& path);
