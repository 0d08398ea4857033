#pragma once
// The stored control kinds bound to Qt widgets and to the plain objects a
// window holds, as components whose published properties the settings
// store reads and sets:
//   label Caption (QLabel), check box Checked (QCheckBox; setting it fires
//   toggled, so a click handler connected to toggled runs), menu item
//   Checked (QAction, the same way), edit and mask
//   edit Text (QLineEdit), combo box Text (QComboBox), radio group ItemIndex
//   (QButtonGroup, by the buttons' order), page control ActivePage (a
//   QTabWidget; the reference names a page widget of the window), a text
//   area's Font and Color, a dialog's remembered Font or FileName, and a
//   floating-point Value (a calculator).
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/font_spec.h"
#include "settings/core/bound_object.h"

class QObject;

namespace settings {

// The component for a named object of a window: a bound control when its
// kind is one of the above, else a component with a name only (a page).
std::unique_ptr<BoundComponent> BindObject(QObject& object, const Component& window);

// Objects that are no widget, under the name the stored list gives them.
std::unique_ptr<BoundComponent> BindFont(const std::string& name, FontSpec& font);
std::unique_ptr<BoundComponent> BindFileName(const std::string& name, QString& fileName);
std::unique_ptr<BoundComponent> BindValue(const std::string& name, std::function<double()> get,
                                          std::function<void(double)> set);

// What the store reads and sets of a text area: the window that holds one
// gives it, so that the store needs no text area of its own.
struct TextAreaLook {
    std::function<FontSpec()> font;
    std::function<void(const FontSpec&)> setFont;
    std::function<TColor()> color;
    std::function<void(TColor)> setColor;
};
std::unique_ptr<BoundComponent> BindTextArea(const std::string& name, TextAreaLook look);

}  // namespace settings
