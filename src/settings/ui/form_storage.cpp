/*
 * Builds a component tree for the window when the store is installed, then loads and saves the
 * StoredProps lines through it. The components given with Bind go in first, then every named child
 * of the window not already in the tree. Each StoredProps line is then resolved against that tree.
 * Load and save hand the tree and the resolved list to a fresh TPropsStorage tied to the settings
 * file and section. Bind only counts before Install: Installed moves bound_ into the tree and
 * clears it.
 */
#include "settings/ui/form_storage.h"

#include <QtGlobal>

#include "platform/ui/services.h"
#include "settings/core/file_binding.h"
#include "settings/ui/control_bindings.h"

namespace settings {
namespace {

// The window's own name, as a component: its object name, else its class
// name without the leading "T".
std::string windowName(const Form& form) {
    // A set object name wins over the class name.
    if (!form.objectName().isEmpty())
        return form.objectName().toStdString();
    std::string name = form.metaObject()->className();
    // For example, class "TMainForm" gives "MainForm". A class name without a leading T stays as
    // it is.
    if (!name.empty() && (name.front() == 'T' || name.front() == 't'))
        name.erase(0, 1);
    return name;
}

// A mistake in the window's own declaration, not in the settings file: the
// developer hears of it, the user's stored files stay read as leniently.
void reportUnresolved(const Component& window, const std::vector<std::string>& lines) {
#ifndef NDEBUG
    for (const std::string& line : lines)
        qCritical("%s: stored property \"%s\" names no control or property", window.Name().c_str(),
                  line.c_str());
#else
    (void)window;
    (void)lines;
#endif
}

}  // namespace

void TFormStorage::Bind(std::unique_ptr<BoundComponent> component) {
    bound_.push_back(std::move(component));
}

void TFormStorage::Installed() {
    window_ =
        std::make_unique<BoundComponent>(windowName(*form()), form()->metaObject()->className());
    // Bound components enter the tree first, so addChildren's lookup skips any child of the same
    // name; this is how Bind takes precedence.
    for (auto& component : bound_) {
        component->SetOwner(window_.get());
        window_->Own(std::move(component));
    }
    bound_.clear();
    addChildren();
    // The list is rebuilt from StoredProps, so lines never pile up from an earlier state.
    list_.clear();
    std::vector<std::string> lines;
    for (const QString& line : StoredProps)
        lines.push_back(line.toStdString());
    for (const std::string& line : lines)
        list_.push_back({line});
    // Unresolved lines are collected before resolution, so UnresolvedProps reflects the lines
    // exactly as written.
    unresolved_ = TPropsStorage::UnresolvedLines(*window_, lines);
    reportUnresolved(*window_, unresolved_);
    TPropsStorage::ResolveStoredList(*window_, list_, true);
}

void TFormStorage::addChildren() {
    // findChildren searches recursively, so controls nested in layouts or group boxes are found
    // too.
    for (QObject* child : form()->findChildren<QObject*>()) {
        const std::string name = child->objectName().toStdString();
        // Unnamed objects and Qt's internal "qt_" objects are skipped. So is any name already in
        // the tree, whether bound or from an earlier child with that name.
        if (name.empty() || name.starts_with("qt_") || FindComponent(*window_, name) != nullptr) {
            continue;
        }
        std::unique_ptr<BoundComponent> component = BindObject(*child, *window_);
        component->SetOwner(window_.get());
        window_->Own(std::move(component));
    }
}

// A new storage is made at each load and save, so the decimal separator in effect at that moment
// is used.
TPropsStorage TFormStorage::storageFor(SettingsFile& file, const std::string& section) const {
    TPropsStorage storage;
    ConnectToFile(storage, file);
    storage.Section = section;
    storage.DecimalSeparator = form()->services().decimalSeparator().toStdString();
    storage.FindWindow = &TFormPlacement::FindWindowComponent;
    return storage;
}

void TFormStorage::LoadStoredProperties(SettingsFile& file, const std::string& section) {
    // Before Install there is no tree, and nothing is loaded or saved.
    if (window_)
        storageFor(file, section).LoadStoredProps(*window_, list_);
}

void TFormStorage::SaveStoredProperties(SettingsFile& file, const std::string& section) {
    if (window_)
        storageFor(file, section).SaveStoredProps(*window_, list_);
}

}  // namespace settings
