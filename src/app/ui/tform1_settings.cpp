// What the main window keeps between runs: its font, colours, colour-cycle
// positions, stay-on-top state, font-dialog font and last file.
#include <QLabel>
#include <stdexcept>

#include "app/core/color_cycle.h"
#include "app/ui/tform1.h"
#include "platform/ui/services.h"
#include "settings/ui/control_bindings.h"
#include "text/ui/text_area.h"

namespace {

// A caption that is not an integer can only come from a settings file
// edited by hand; it ends the show as a failed conversion would.
int cycleIndexOf(const QLabel* caption) {
    const std::string text = caption->text().toStdString();
    const std::optional<int> index = cycleIndexFromCaption(text);
    if (!index) {
        throw std::runtime_error(notAnIntegerMessage(text));
    }
    return *index;
}

}  // namespace

void TForm1::installFormStorage() {
    FormStorage1.StoredProps = {"mo.Font", "CoulFont.Caption", "CoulFd.Caption", "mo.Color",
                                "CheckBox1.Checked", "FontDialog1.Font", "OpenDialog1.FileName",
                                // Added after the others, so that their keys stay as they were.
                                "Vrificationorthographique1.Checked"};
    FormStorage1.IniFileName = services().settingsPath();
    FormStorage1.Bind(settings::BindFont("FontDialog1", FontDialog1.Font));
    FormStorage1.Bind(settings::BindFileName("OpenDialog1", OpenDialog1.FileName));
    FormStorage1.Bind(settings::BindTextArea(
        "mo", {[this] { return mo->fontSpec(); }, [this](const FontSpec& f) { mo->setFontSpec(f); },
               [this] { return mo->background(); }, [this](TColor c) { mo->setBackground(c); }}));
    FormStorage1.Install(*this);
}

// The cycles go on from the restored captions.
void TForm1::readCycleIndexes() {
    FontColorIndex = cycleIndexOf(CoulFont);
    BackColorIndex = cycleIndexOf(CoulFd);
}
