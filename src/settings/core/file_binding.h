#pragma once
// Connects a property storage to an open settings file: reads with
// ReadText, writes with WriteText after the quoting rule, clears with
// ClearSection.
#include "settings/core/props_storage.h"
#include "settings/core/settings_file.h"

namespace settings {

void ConnectToFile(TPropsStorage& storage, SettingsFile& file);

}  // namespace settings
