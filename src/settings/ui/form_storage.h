#pragma once
// TFormStorage: a window's settings store for its placement and for a list
// of its properties, "Component.Property", each kept under the key
// "Component_Property" in the window's section.
//
// How a window keeps its fields (in FormCreate, once its controls exist):
//
//     FormStorage1.StoredProps = {"Edit1.Text", "RadioGroup1.ItemIndex"};
//     FormStorage1.IniFileName = services().settingsPath();
//     FormStorage1.Options = 0;                  // fields only, no placement
//     FormStorage1.CentreOverMainForm = true;    // a dialog over the main window
//     FormStorage1.Bind(settings::BindFont("FontDialog1", FontDialog1.Font));
//     FormStorage1.Install(*this);
//
// Controls are found by their objectName (case-insensitive) among the
// window's children: QLabel, QCheckBox, QLineEdit, QComboBox, QButtonGroup
// and QTabWidget (its pages by their objectName); see control_bindings.h for
// the properties of each. What is no such child (a text area's font and
// colour, a dialog's remembered font or file name, a calculator's Value, a
// radio group of another make: a BoundComponent with an IntegerProp
// "ItemIndex") is given with Bind, before Install. The store is a member of the window; Saved(),
// Restored() and the placement keys are described in form_placement.h.
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "settings/core/bound_object.h"
#include "settings/core/props_storage.h"
#include "settings/ui/form_placement.h"

namespace settings {

class TFormStorage : public TFormPlacement {
  public:
    QStringList StoredProps;

    // A stored object that is not a named child of the window; it takes
    // precedence over a child of the same name.
    void Bind(std::unique_ptr<BoundComponent> component);

    // The StoredProps lines that name no control or property of the window,
    // as found by Install; debug builds report each one when installing.
    const std::vector<std::string>& UnresolvedProps() const { return unresolved_; }

  protected:
    void Installed() override;
    void LoadStoredProperties(SettingsFile& file, const std::string& section) override;
    void SaveStoredProperties(SettingsFile& file, const std::string& section) override;
    Component* WindowComponent() override { return window_.get(); }

  private:
    TPropsStorage storageFor(SettingsFile& file, const std::string& section) const;
    void addChildren();

    std::vector<std::unique_ptr<BoundComponent>> bound_;
    std::unique_ptr<BoundComponent> window_;
    StoredList list_;
    std::vector<std::string> unresolved_;
};

}  // namespace settings
