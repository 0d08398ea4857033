/*
 * Builds the components whose published properties the settings store reads and sets, for Qt
 * widgets and for plain values that a window holds. BindObject tries the kBindings table in order
 * and lets the first match build a component that carries its stored class name and property
 * closures. An object that matches no entry gets a component with only its name and its Qt class
 * name. The getters and setters capture the widget, value or function by reference or by copy, so
 * any referenced object must outlive its component. A setter rejects a value it cannot take by
 * throwing std::out_of_range through refuse.
 */
#include "settings/ui/control_bindings.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <cmath>
#include <stdexcept>

#include "platform/ui/path_bytes.h"
#include "platform/ui/radio_group.h"
#include "settings/core/file_name_text.h"
#include "settings/core/font_object.h"
#include "settings/core/prop_builders.h"
#include "settings/core/text_rules.h"

namespace settings {
namespace {

// QString's standard conversions use UTF-8 both ways.
std::string utf8(const QString& text) {
    return text.toStdString();
}
QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Setters call this to reject a stored value; the widget is then left unchanged.
void refuse() {
    throw std::out_of_range("value not taken");
}

using Factory = std::unique_ptr<BoundComponent> (*)(QObject&, const Component&);

std::unique_ptr<BoundComponent> component(const QObject& object, const char* className) {
    // The object's Qt object name becomes the component name, and the stored class name is given
    // by the caller.
    return std::make_unique<BoundComponent>(utf8(object.objectName()), className);
}

PropInfo textProp(const char* name, std::function<QString()> get,
                  std::function<void(const QString&)> set) {
    // Adapts QString accessors to a string property by converting through UTF-8 on each get and
    // set.
    return StringProp(
        name, [get] { return utf8(get()); },
        [set](const std::string& text) { set(fromUtf8(text)); });
}

std::unique_ptr<BoundComponent> bindLabel(QObject& object, const Component&) {
    auto& label = static_cast<QLabel&>(object);
    auto c = component(label, "TLabel");
    c->Add(textProp(
        "Caption", [&label] { return label.text(); },
        [&label](const QString& text) { label.setText(text); }));
    return c;
}

std::unique_ptr<BoundComponent> bindCheckBox(QObject& object, const Component&) {
    auto& box = static_cast<QCheckBox&>(object);
    auto c = component(box, "TCheckBox");
    c->Add(BooleanProp(
        "Checked", [&box] { return box.isChecked(); }, [&box](bool on) { box.setChecked(on); }));
    return c;
}

// A checkable menu entry; setting it fires toggled, as for a check box.
std::unique_ptr<BoundComponent> bindAction(QObject& object, const Component&) {
    auto& action = static_cast<QAction&>(object);
    auto c = component(action, "TMenuItem");
    c->Add(BooleanProp(
        "Checked", [&action] { return action.isChecked(); },
        [&action](bool on) { action.setChecked(on); }));
    return c;
}

std::unique_ptr<BoundComponent> bindLineEdit(QObject& object, const Component&) {
    auto& edit = static_cast<QLineEdit&>(object);
    // A non-empty input mask makes the component a mask edit.
    auto c = component(edit, edit.inputMask().isEmpty() ? "TEdit" : "TMaskEdit");
    // By property, so that a field of its own make (a mask edit keeping the
    // blanks of its empty places) gives and takes its own text.
    c->Add(textProp(
        "Text", [&edit] { return edit.property("text").toString(); },
        [&edit](const QString& text) { edit.setProperty("text", text); }));
    return c;
}

void setComboText(QComboBox& box, const QString& text) {
    // An editable box takes any text. A read-only box selects the first item whose text matches,
    // and text with no match gives index -1, which clears the selection.
    if (box.isEditable()) {
        box.setEditText(text);
    } else {
        box.setCurrentIndex(box.findText(text));
    }
}

std::unique_ptr<BoundComponent> bindComboBox(QObject& object, const Component&) {
    auto& box = static_cast<QComboBox&>(object);
    auto c = component(box, "TComboBox");
    c->Add(textProp(
        "Text", [&box] { return box.currentText(); },
        [&box](const QString& text) { setComboText(box, text); }));
    return c;
}

std::unique_ptr<BoundComponent> bindButtonGroup(QObject& object, const Component&) {
    auto& group = static_cast<QButtonGroup&>(object);
    auto c = component(group, "TRadioGroup");
    c->Add(IntegerProp(
        "ItemIndex",
        [&group] {
            // The index counts in the group's button list order; with no button checked,
            // indexOf(nullptr) gives -1.
            return static_cast<std::int32_t>(group.buttons().indexOf(group.checkedButton()));
        },
        [&group](std::int32_t index) {
            // In a group of three buttons, 3 is always refused and -1 is refused unless
            // noneStoredAllowed allows an empty choice.
            const bool none = index == -1 && noneStoredAllowed(group);
            if (!none && (index < 0 || index >= group.buttons().size()))
                refuse();
            checkButton(group, index);
        }));
    return c;
}

// The page a reference names; a page control always shows one of its pages.
int pageIndex(const QTabWidget& pages, const Component* page) {
    // A null reference is refused, because no page can be left unselected.
    if (page == nullptr)
        refuse();
    for (int i = 0; i < pages.count(); ++i) {
        // Pages are matched case-insensitively by their widget's object name; a name with no page
        // is refused.
        if (sameName(utf8(pages.widget(i)->objectName()), page->Name()))
            return i;
    }
    refuse();
    return -1;
}

std::unique_ptr<BoundComponent> bindTabWidget(QObject& object, const Component& window) {
    auto& pages = static_cast<QTabWidget&>(object);
    auto c = component(pages, "TPageControl");
    c->Add(ComponentRefProp(
        "ActivePage",
        [&pages, &window]() -> Component* {
            const QWidget* page = pages.currentWidget();
            // The current page is returned as the window's component that has the page's object
            // name, or null when nothing is found.
            return page == nullptr ? nullptr : FindComponent(window, utf8(page->objectName()));
        },
        [&pages](Component* page) { pages.setCurrentIndex(pageIndex(pages, page)); }));
    return c;
}

template <typename Kind>
bool is(QObject& object) {
    // qobject_cast also matches subclasses, so a more specific kind must come earlier in
    // kBindings.
    return qobject_cast<Kind*>(&object) != nullptr;
}

struct Binding {
    bool (*matches)(QObject&);
    Factory bind;
};

// The most specific kinds first (a check box is no label, but a mask edit
// is a line edit).
// clang-format off
const Binding kBindings[] = {
    {is<QCheckBox>, bindCheckBox},
    {is<QLineEdit>, bindLineEdit},
    {is<QComboBox>, bindComboBox},
    {is<QButtonGroup>, bindButtonGroup},
    {is<QTabWidget>, bindTabWidget},
    {is<QLabel>, bindLabel},
    {is<QAction>, bindAction},
};
// clang-format on

}  // namespace

std::unique_ptr<BoundComponent> BindObject(QObject& object, const Component& window) {
    // The first matching entry wins, so the table's order decides the kind of an object that
    // matches several entries.
    for (const Binding& binding : kBindings) {
        if (binding.matches(object))
            return binding.bind(object, window);
    }
    return component(object, object.metaObject()->className());
}

std::unique_ptr<BoundComponent> BindFont(const std::string& name, FontSpec& font) {
    auto c = std::make_unique<BoundComponent>(name, "TFontDialog");
    // Keep ties the font object's lifetime to the component, so the pointer that the Font property
    // returns stays valid as long as the component does.
    PublishedObject& object =
        c->Keep(MakeFontObject([&font] { return font; }, [&font](const FontSpec& f) { font = f; }));
    c->Add(ObjectProp("Font", [&object] { return &object; }));
    return c;
}

std::unique_ptr<BoundComponent> BindFileName(const std::string& name, QString& fileName) {
    auto c = std::make_unique<BoundComponent>(name, "TOpenDialog");
    // The path is converted to local path bytes and then to the stored form when saved, and goes
    // through the reverse on read.
    c->Add(StringProp(
        "FileName", [&fileName] { return storedFileName(localPath(fileName)); },
        [&fileName](const std::string& text) {
            fileName = fromLocalPath(fileNameFromStored(text));
        }));
    return c;
}

std::unique_ptr<BoundComponent> BindValue(const std::string& name, std::function<double()> get,
                                          std::function<void(double)> set) {
    auto c = std::make_unique<BoundComponent>(name, "TCalculator");
    c->Add(FloatProp(
        "Value", TFloatType::ftDouble, [get] { return static_cast<long double>(get()); },
        [set](long double value) {
            const auto number = static_cast<double>(value);
            if (!std::isfinite(number))
                refuse();
            set(number);
        }));
    return c;
}

std::unique_ptr<BoundComponent> BindTextArea(const std::string& name, TextAreaLook look) {
    auto c = std::make_unique<BoundComponent>(name, "TRichEdit");
    // The look's four functions are moved into the font object and the Color property, and from
    // then on these are their only owners.
    PublishedObject& font = c->Keep(MakeFontObject(std::move(look.font), std::move(look.setFont)));
    c->Add(ObjectProp("Font", [&font] { return &font; }));
    c->Add(IntegerProp("Color", std::move(look.color), std::move(look.setColor)));
    return c;
}

}  // namespace settings
