// A save and a restore of a window holding the date window's 25 stored
// properties (24 text fields and the active page), with the other windows'
// sections in the same file, as the program does them: the file is read
// once, edited in memory and, for a save, written once atomically.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "settings/core/bound_object.h"
#include "settings/core/file_binding.h"
#include "settings/core/prop_builders.h"
#include "settings/core/props_storage.h"
#include "settings/core/settings_file.h"

namespace {

using namespace settings;

// The order matters: the stored list is built in this order, with the active page slotted in after
// the sixth name.
const std::vector<std::string> kFields = {
    "Edit1",      "MaskEdit1",  "MaskEdit2",  "MaskEdit3",  "MaskEdit4", "Edit3",
    "MaskEdit5",  "MaskEdit6",  "MaskEdit7",  "MaskEdit8",  "Edit2",     "Edit4",
    "MaskEdit9",  "MaskEdit10", "MaskEdit11", "MaskEdit12", "Edit5",     "Edit6",
    "MaskEdit17", "MaskEdit18", "MaskEdit19", "MaskEdit20", "Edit9",     "Edit10"};

// A form that owns 24 mask edits, a tab sheet and a page control, whose stored properties read and
// write this struct's `texts` and `page` through lambdas that capture `this`, so a window must
// stay where it was built.
struct DateWindow {
    BoundComponent form{"Form10", "TForm10"};
    // Every field starts with the same text, so a first save has a value to write for each one.
    std::vector<std::string> texts = std::vector<std::string>(kFields.size(), "12/05/2026");
    Component* page = nullptr;
    StoredList list;

    DateWindow() {
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            auto field = std::make_unique<BoundComponent>(kFields[i], "TMaskEdit");
            field->Add(StringProp(
                "Text", [this, i] { return texts[i]; },
                [this, i](const std::string& t) { texts[i] = t; }));
            field->SetOwner(&form);
            form.Own(std::move(field));
        }
        auto sheet = std::make_unique<BoundComponent>("TabSheet1", "TTabSheet");
        sheet->SetOwner(&form);
        // `Own` returns the owned component, and `page` keeps its address as the page control's
        // current value.
        page = &form.Own(std::move(sheet));
        auto pages = std::make_unique<BoundComponent>("PageControl1", "TPageControl");
        pages->Add(ComponentRefProp(
            "ActivePage", [this] { return page; }, [this](Component* c) { page = c; }));
        pages->SetOwner(&form);
        form.Own(std::move(pages));
        // Pushing the active page when i is 5 places it after "Edit3.Text", giving 25 entries: 24
        // texts and the page.
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            list.push_back({kFields[i] + ".Text"});
            if (i == 5)
                list.push_back({"PageControl1.ActivePage"});
        }
        // The list is resolved once against the form here, so each walk only saves or loads.
        TPropsStorage::ResolveStoredList(form, list, true);
    }
};

// The temporary folder is made on the first call only, so seeding and every walk share one file.
std::string settingsPath() {
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
        return std::string(::mkdtemp(pattern.data())) + "/scrivane.ini";
    }();
    return path;
}

// Each call opens the file anew and reads and writes only the TForm10 section; a save also sets
// FormVersion to 0 and finishes with `Release`, which a load never calls.
void walk(DateWindow& window, bool save) {
    SettingsFile file(settingsPath());
    TPropsStorage storage;
    ConnectToFile(storage, file);
    storage.Section = "TForm10";
    if (save) {
        file.WriteNumber("TForm10", "FormVersion", 0);
        storage.SaveStoredProps(window.form, window.list);
        file.Release();
    } else {
        storage.LoadStoredProps(window.form, window.list);
    }
}

// 4 sections of 20 keys, 80 entries in all, which every save must carry through unchanged.
void seedOtherSections() {
    SettingsFile file(settingsPath());
    for (const char* section : {"TForm1", "TForm2", "TForm11", "TForm12"}) {
        for (int i = 0; i < 20; ++i) {
            file.WriteText(section, "Key" + std::to_string(i), "value " + std::to_string(i));
        }
    }
    file.Release();
}

void BM_SaveDateWindow(benchmark::State& state) {
    seedOtherSections();
    DateWindow window;
    int n = 0;
    for (auto _ : state) {
        // A new first text on each pass (0, 1, 2 and so on), so no save writes the same contents
        // as the one before it.
        window.texts[0] = std::to_string(n++);
        walk(window, true);
    }
}
BENCHMARK(BM_SaveDateWindow)->Unit(benchmark::kMicrosecond);

void BM_RestoreDateWindow(benchmark::State& state) {
    seedOtherSections();
    DateWindow window;
    // One save first, so the restores find a TForm10 section to read.
    walk(window, true);
    for (auto _ : state)
        walk(window, false);
}
BENCHMARK(BM_RestoreDateWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
