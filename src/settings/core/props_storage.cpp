/*
 * Saves and loads a window's stored property lines through the read, write and erase callbacks.
 * SaveStoredProps and LoadStoredProps first drop the lines whose component is gone. For each
 * remaining line they set Target and Prefix to that component and hand the named property to
 * SaveOneProperty or LoadOneProperty. Scalar values become one key each, while class properties
 * branch by object type: component references are stored by name, string lists and collections get
 * a section of their own, and other objects are walked by a nested storage that shares the
 * callbacks and extends the key prefix.
 */
#include "settings/core/props_storage.h"

#include <algorithm>
#include <map>

#include "platform/core/integer_text.h"
#include "platform/core/trim.h"
#include "settings/core/text_rules.h"
#include "settings/core/value_text.h"

namespace settings {
namespace {

// A count read from a damaged file must not make a load run for ever.
constexpr int kMaxStoredItems = 100000;
// The text that stands for a null component reference; loading compares it with sameName.
constexpr std::string_view kNull = "(null)";

// Clears the owner window when a walk ends, also by an error.
class OwnerWindowScope {
  public:
    // Points the storage's OwnerWindow slot at the window for the length of the walk. The
    // const_cast only lets the pointer be kept; the window is only read through it.
    OwnerWindowScope(Component*& slot, const Component& window) : slot_(slot) {
        slot_ = const_cast<Component*>(&window);
    }
    // Runs on every exit, including a throwing write callback, so OwnerWindow is reset once the
    // walk is over.
    ~OwnerWindowScope() { slot_ = nullptr; }
    OwnerWindowScope(const OwnerWindowScope&) = delete;
    OwnerWindowScope& operator=(const OwnerWindowScope&) = delete;

  private:
    Component*& slot_;
};

// Brackets a collection load in BeginUpdate and EndUpdate; EndUpdate runs even when an item's load
// throws.
class UpdateScope {
  public:
    explicit UpdateScope(CollectionObject& items) : items_(items) { items_.BeginUpdate(); }
    ~UpdateScope() { items_.EndUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

  private:
    CollectionObject& items_;
};

// These kinds are read from the file even when their current text is empty. Without this, an empty
// string or a class property could never pick up a stored value.
bool readEvenWhenEmpty(TTypeKind kind) {
    return kind == TTypeKind::tkString || kind == TTypeKind::tkLString ||
           kind == TTypeKind::tkWChar || kind == TTypeKind::tkClass;
}

// These kinds are written even when empty, so an emptied string replaces the older value in the
// file. tkClass needs no entry because SaveOneProperty handles class properties before this check.
bool writtenWhenEmpty(TTypeKind kind) {
    return kind == TTypeKind::tkString || kind == TTypeKind::tkLString ||
           kind == TTypeKind::tkWChar;
}

// Case-insensitive linear search that returns the first match, or nullptr.
const PropInfo* findProperty(const std::vector<PropInfo>& props, std::string_view name) {
    for (const PropInfo& prop : props) {
        if (sameName(prop.Name, name))
            return &prop;
    }
    return nullptr;
}

// For example, "Main" and "mo_Lines" give "Main.mo_Lines".
std::string subSection(const std::string& section, const std::string& key) {
    return section + "." + key;
}

std::string itemName(int index) {
    return concat({"Item", std::to_string(index)});
}

// A stored count, or `fallback` when the text is not a sane count.
int storedCount(const std::string& text, int fallback) {
    // Control characters are trimmed first. A non-numeric count, a negative one or one above
    // kMaxStoredItems gives the fallback, so "-1" and "999999" both fall back.
    const auto count = readDecimal32(trimControls(text));
    return count && *count >= 0 && *count <= kMaxStoredItems ? *count : fallback;
}

// Qualifies references into another window with the owner's name. When the owner has no name, its
// class name is used without a leading T or t, so "TMainForm" gives "MainForm".
std::string ownerName(const Component& owner) {
    if (!owner.Name().empty())
        return owner.Name();
    std::string name = owner.ClassName();
    if (!name.empty() && (name.front() == 'T' || name.front() == 't'))
        name.erase(0, 1);
    return name;
}

}  // namespace

std::vector<PropInfo> StoredPropertiesOf(PublishedObject& object) {
    std::vector<PropInfo> props = object.Properties();
    // Method-pointer properties are dropped. stable_sort keeps the declaration order among names
    // that nameLess ranks as equal.
    std::erase_if(props, [](const PropInfo& p) { return p.Kind == TTypeKind::tkMethod; });
    std::stable_sort(props.begin(), props.end(),
                     [](const PropInfo& a, const PropInfo& b) { return nameLess(a.Name, b.Name); });
    return props;
}

StoredPath TPropsStorage::SplitStoredPath(std::string_view line) {
    // Only the first dot splits, so "Grid.Font.Size" gives component "Grid" and property
    // "Font.Size". A line with no dot, or with an empty side after trimming, returns Ok false.
    const std::size_t dot = line.find('.');
    if (dot == std::string_view::npos)
        return {};
    StoredPath path{std::string(trimControls(line.substr(0, dot))),
                    std::string(trimControls(line.substr(dot + 1)))};
    path.Ok = !path.ComponentName.empty() && !path.PropertyName.empty();
    return path;
}

void TPropsStorage::ResolveStoredList(const Component& window, StoredList& list, bool fromWindow) {
    // Walking backwards means erasing line i leaves the indexes still to visit unchanged.
    for (std::size_t i = list.size(); i-- > 0;) {
        StoredLine& line = list[i];
        const StoredPath path = SplitStoredPath(line.Text);
        // Only a fromWindow pass replaces Object; otherwise the attached pointer is kept and only
        // the text is rewritten.
        if (fromWindow)
            line.Object = path.Ok ? FindComponent(window, path.ComponentName) : nullptr;
        if (path.Ok && line.Object != nullptr) {
            // The component's current Name replaces the name in the text, so a renamed component
            // keeps its line.
            line.Text = line.Object->Name() + "." + path.PropertyName;
        } else {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

std::vector<std::string> TPropsStorage::UnresolvedLines(const Component& window,
                                                        const std::vector<std::string>& lines) {
    std::vector<std::string> unresolved;
    for (const std::string& line : lines) {
        const StoredPath path = SplitStoredPath(line);
        // Each line is resolved anew against the window, and each occurrence of a bad line is
        // reported.
        Component* component = path.Ok ? FindComponent(window, path.ComponentName) : nullptr;
        if (component == nullptr ||
            findProperty(StoredPropertiesOf(*component), path.PropertyName) == nullptr) {
            unresolved.push_back(line);
        }
    }
    return unresolved;
}

void TPropsStorage::SaveStoredProps(const Component& window, StoredList& list) {
    walk(window, list, Direction::Save);
}

void TPropsStorage::LoadStoredProps(const Component& window, StoredList& list) {
    walk(window, list, Direction::Load);
}

void TPropsStorage::walk(const Component& window, StoredList& list, Direction direction) {
    // Resolving first drops every line without a component, so the line.Object dereferences below
    // have a target.
    ResolveStoredList(window, list, false);
    // Each component's property list is built once, however many lines name it.
    std::map<Component*, std::vector<PropInfo>> lookup;
    for (const StoredLine& line : list) {
        if (!lookup.contains(line.Object))
            lookup[line.Object] = StoredPropertiesOf(*line.Object);
    }
    OwnerWindowScope scope(OwnerWindow, window);
    for (const StoredLine& line : list) {
        const StoredPath path = SplitStoredPath(line.Text);
        Target = line.Object;
        // Keys become "<component>_<property>": with Prefix "Edit1_", property Text is stored
        // under "Edit1_Text".
        Prefix = line.Object->Name() + "_";
        const PropInfo* prop = findProperty(lookup[line.Object], path.PropertyName);
        // A line naming a property the component lacks is skipped without error.
        if (prop == nullptr)
            continue;
        if (direction == Direction::Save) {
            SaveOneProperty(*prop);
        } else {
            LoadOneProperty(*prop);
        }
    }
}

void TPropsStorage::SaveOneProperty(const PropInfo& prop) {
    if (prop.Kind == TTypeKind::tkClass) {
        saveClass(prop);
        return;
    }
    // Class properties return above; every other kind is written as valueText's text, trimmed of
    // control characters.
    const std::string text = valueText(prop);
    // An empty text is skipped except for the string kinds, so the file keeps what it had for that
    // key.
    if (text.empty() && !writtenWhenEmpty(prop.Kind))
        return;
    WriteValue(Section, ItemKey(prop.Name), std::string(trimControls(text)));
}

void TPropsStorage::LoadOneProperty(const PropInfo& prop) {
    try {
        // The current value's text is the read default, so a missing key loads the same value
        // back.
        std::string text = valueText(prop);
        if (!text.empty() || readEvenWhenEmpty(prop.Kind)) {
            text = trimControls(ReadValue(Section, ItemKey(prop.Name), text));
        } else {
            // Any other kind with an empty current text is not read, and goes on with an empty
            // text.
            text.clear();
        }
        if (prop.Kind == TTypeKind::tkClass) {
            loadClass(prop, text);
        } else {
            applyValueText(prop, text, DecimalSeparator);
        }
    } catch (const std::exception&) {
        // The property keeps its value; the others still load.
    }
}

std::string TPropsStorage::ReadValue(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) {
    // With no read callback every key reads as empty, not as the default.
    return OnReadString ? OnReadString(section, key, defaultValue) : std::string();
}

void TPropsStorage::WriteValue(const std::string& section, const std::string& key,
                               const std::string& value) {
    if (OnWriteString)
        OnWriteString(section, key, value);
}

void TPropsStorage::ClearSection(const std::string& section) {
    if (OnEraseSection)
        OnEraseSection(section);
}

// At the top level Prefix is "<component>_". In a nested object it is the parent's key with no
// separator, so Prefix "mo_Font" and property Size give "mo_FontSize".
std::string TPropsStorage::ItemKey(std::string_view propertyName) const {
    return Prefix + std::string(propertyName);
}

// Virtual so a derived storage can make nested storages of its own type, keeping its overridden
// reads and writes.
std::unique_ptr<TPropsStorage> TPropsStorage::CreateNested() {
    return std::make_unique<TPropsStorage>();
}

// The nested storage takes only one direction's callbacks, plus the separator and the window
// lookup. Its Target, Prefix and Section are its own, and its OwnerWindow stays unset.
std::unique_ptr<TPropsStorage> TPropsStorage::nested(PublishedObject& target, std::string prefix,
                                                     std::string section, Direction direction) {
    std::unique_ptr<TPropsStorage> storage = CreateNested();
    storage->Target = &target;
    storage->Prefix = std::move(prefix);
    storage->Section = std::move(section);
    storage->DecimalSeparator = DecimalSeparator;
    storage->FindWindow = FindWindow;
    if (direction == Direction::Save) {
        storage->OnWriteString = OnWriteString;
        storage->OnEraseSection = OnEraseSection;
    } else {
        storage->OnReadString = OnReadString;
    }
    return storage;
}

void TPropsStorage::walkObject(Direction direction) {
    // Covers every stored property of Target; nested storages use this because they have no
    // stored-line list.
    for (const PropInfo& prop : StoredPropertiesOf(*Target)) {
        if (direction == Direction::Save) {
            SaveOneProperty(prop);
        } else {
            LoadOneProperty(prop);
        }
    }
}

void TPropsStorage::saveClass(const PropInfo& prop) {
    PublishedObject* object = prop.GetObject();
    if (prop.ClassRole == TClassRole::ComponentReference) {
        // Written even when null, as kNull, so a cleared reference also loads back as null. An
        // object that is not a Component is written as kNull too.
        WriteValue(Section, ItemKey(prop.Name),
                   referenceText(dynamic_cast<const Component*>(object)));
        return;
    }
    // An absent owned object has nothing to write.
    if (object == nullptr)
        return;
    if (auto* list = dynamic_cast<StringListObject*>(object)) {
        saveStrings(prop, *list);
    } else if (auto* items = dynamic_cast<CollectionObject*>(object)) {
        saveCollection(prop, *items);
    } else {
        // The nested storage is a temporary, destroyed as soon as its walk returns.
        nested(*object, ItemKey(prop.Name), Section, Direction::Save)->walkObject(Direction::Save);
    }
}

void TPropsStorage::loadClass(const PropInfo& prop, const std::string& text) {
    if (prop.ClassRole == TClassRole::ComponentReference) {
        // Only references use the text LoadOneProperty read; the other branches read their own
        // keys.
        loadReference(prop, text);
        return;
    }
    PublishedObject* object = prop.GetObject();
    if (object == nullptr)
        return;
    if (auto* list = dynamic_cast<StringListObject*>(object)) {
        loadStrings(prop, *list);
    } else if (auto* items = dynamic_cast<CollectionObject*>(object)) {
        loadCollection(prop, *items);
    } else {
        nested(*object, ItemKey(prop.Name), Section, Direction::Load)->walkObject(Direction::Load);
    }
}

void TPropsStorage::saveStrings(const PropInfo& prop, StringListObject& list) {
    const std::string section = subSection(Section, ItemKey(prop.Name));
    // Clearing the section first removes Item keys left over from a longer earlier list.
    ClearSection(section);
    const std::vector<std::string> lines = list.Lines();
    // An empty list leaves the section without a Count key, and loading then leaves the list as it
    // is.
    if (lines.empty())
        return;
    // The layout is Count=3 followed by Item0 to Item2, all in the list's own section.
    WriteValue(section, "Count", std::to_string(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        WriteValue(section, itemName(static_cast<int>(i)), lines[i]);
    }
}

void TPropsStorage::loadStrings(const PropInfo& prop, StringListObject& list) {
    const std::string section = subSection(Section, ItemKey(prop.Name));
    // A missing, invalid or zero count leaves the list unchanged instead of emptying it.
    const int count = storedCount(ReadValue(section, "Count", "0"), 0);
    if (count <= 0)
        return;
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(ReadValue(section, itemName(i), ""));
    list.SetLines(std::move(lines));
}

void TPropsStorage::saveCollection(const PropInfo& prop, CollectionObject& items) {
    const std::string key = ItemKey(prop.Name);
    const std::string section = subSection(Section, key);
    ClearSection(section);
    // The count goes in the parent section as "<key>.Count", so clearing the items' section does
    // not erase it.
    WriteValue(Section, key + ".Count", std::to_string(items.Count()));
    for (int i = 0; i < items.Count(); ++i) {
        PublishedObject& item = items.Item(i);
        // Each item's keys go in the collection's section with the prefix "Item<i>_", as in
        // "Item0_Caption".
        nested(item, itemName(i) + "_", section, Direction::Save)->walkObject(Direction::Save);
    }
}

void TPropsStorage::loadCollection(const PropInfo& prop, CollectionObject& items) {
    const std::string key = ItemKey(prop.Name);
    const std::string section = subSection(Section, key);
    const std::string current = std::to_string(items.Count());
    // The current count is both the read default and the fallback, so a missing or invalid count
    // keeps the existing items.
    const int count = storedCount(ReadValue(Section, key + ".Count", current), items.Count());
    UpdateScope update(items);
    // Items are rebuilt only when the counts differ. Equal counts load into the existing items,
    // while a stored 2 over 3 items clears them and adds 2 new ones.
    if (count != items.Count()) {
        items.Clear();
        for (int i = 0; i < count; ++i)
            items.Add();
    }
    for (int i = 0; i < count; ++i) {
        PublishedObject& item = items.Item(i);
        nested(item, itemName(i) + "_", section, Direction::Load)->walkObject(Direction::Load);
    }
}

// A component with no owner, or owned by the walked window, is written by bare name; any other as
// "<owner>.<name>" through ownerName.
std::string TPropsStorage::referenceText(const Component* component) const {
    if (component == nullptr)
        return std::string(kNull);
    const Component* owner = component->Owner();
    if (owner == nullptr || owner == OwnerWindow)
        return component->Name();
    return ownerName(*owner) + "." + component->Name();
}

void TPropsStorage::loadReference(const PropInfo& prop, const std::string& text) {
    // An empty text leaves the reference unchanged.
    if (text.empty())
        return;
    if (sameName(text, kNull)) {
        prop.SetObject(nullptr);
        return;
    }
    const std::size_t dot = text.find('.');
    // Only the first dot separates owner from name. Text without a dot is looked up in
    // OwnerWindow.
    const std::string owner =
        dot == std::string::npos ? "" : std::string(trimControls(text.substr(0, dot)));
    const std::string name(trimControls(dot == std::string::npos ? text : text.substr(dot + 1)));
    const Component* window = OwnerWindow;
    if (!owner.empty())
        window = FindWindow ? FindWindow(owner) : nullptr;
    if (window == nullptr)
        return;
    // A name the window does not own sets the reference to nullptr.
    prop.SetObject(FindComponent(*window, name));
}

}  // namespace settings
