// What the main window keeps between runs: its font, colours, colour-cycle
// positions, stay-on-top state, font-dialog font and last file.
#include "app/ui/tform1.h"
#include "platform/ui/services.h"
#include "settings/ui/control_bindings.h"

void TForm1::installFormStorage() {
    FormStorage1.StoredProps = {
        "mo.Font",           "CoulFont.Caption", "CoulFd.Caption",      "mo.Color",
        "CheckBox1.Checked", "FontDialog1.Font", "OpenDialog1.FileName"};
    FormStorage1.IniFileName = services().settingsPath();
    FormStorage1.Bind(settings::BindFont("FontDialog1", FontDialog1.Font));
    FormStorage1.Bind(settings::BindFileName("OpenDialog1", OpenDialog1.FileName));
    FormStorage1.Install(*this);
}
