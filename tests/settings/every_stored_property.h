#pragma once
// Every kind of stored property, loaded from a settings file then saved to
// it through a fresh fake window: what the random settings test and the
// settings fuzz target put each file through.
#include <string>
#include <vector>

#include "fake_objects.h"
#include "settings/core/file_binding.h"
#include "settings/core/props_storage.h"
#include "settings/core/settings_file.h"

inline void loadAndSaveEveryProperty(settings::SettingsFile& file) {
    static const std::vector<std::string> kStoredLines = {
        "Gadget1.Number",   "Gadget1.Big",    "Gadget1.Letter",
        "Gadget1.Wide",     "Gadget1.Mode",   "Gadget1.Flag",
        "Gadget1.Ratio",    "Gadget1.Single", "Gadget1.Extended",
        "Gadget1.Text",     "Gadget1.Style",  "Gadget1.Digits",
        "Gadget1.Variant",  "Gadget1.Lines",  "Gadget1.Items",
        "mo.Font",          "mo.Color",       "PageControl1.ActivePage",
        "CheckBox1.Checked"};
    fakes::Window window;
    settings::TPropsStorage storage;
    settings::ConnectToFile(storage, file);
    storage.Section = "TForm1";
    settings::StoredList list;
    for (const std::string& line : kStoredLines) {
        list.push_back({line});
    }
    settings::TPropsStorage::ResolveStoredList(window.form, list, true);
    storage.LoadStoredProps(window.form, list);
    storage.SaveStoredProps(window.form, list);
}
