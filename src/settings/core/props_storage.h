#pragma once
// TPropsStorage turns a window's stored properties (lines "Component.Property")
// into settings-file keys and texts and reads them back, through three
// callbacks, so it knows nothing of files. Keys are "<component>_<property>";
// a nested object's keys extend its property's key ("mo_FontSize"); string
// lists and collections get sections of their own ("<section>.<key>").
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "settings/core/published.h"

namespace settings {

// One stored property line and the component it was resolved to.
struct StoredLine {
    std::string Text;
    Component* Object = nullptr;
};
using StoredList = std::vector<StoredLine>;

struct StoredPath {
    std::string ComponentName;
    std::string PropertyName;
    bool Ok = false;
};

class TPropsStorage {
  public:
    using ReadCallback = std::function<std::string(
        const std::string& section, const std::string& key, const std::string& defaultValue)>;
    using WriteCallback = std::function<void(const std::string& section, const std::string& key,
                                             const std::string& value)>;
    using EraseCallback = std::function<void(const std::string& section)>;
    using WindowLookup = std::function<Component*(const std::string& name)>;

    virtual ~TPropsStorage() = default;

    PublishedObject* Target = nullptr;
    Component* OwnerWindow = nullptr;  // set only while a whole list is walked
    std::string Prefix;
    std::string Section;
    ReadCallback OnReadString;
    WriteCallback OnWriteString;
    EraseCallback OnEraseSection;
    // The user's decimal separator, for reading floating-point texts.
    std::string DecimalSeparator = ".";
    // The open window of that name (case-insensitive), for component
    // references into another window; unset means none.
    WindowLookup FindWindow;

    // "Component.Property", split at the first "." and trimmed.
    static StoredPath SplitStoredPath(std::string_view line);
    // fromWindow: attach each line's component by name, drop the others.
    // Otherwise: rewrite each attached line with its component's current name
    // and drop the lines without one.
    static void ResolveStoredList(const Component& window, StoredList& list, bool fromWindow);
    // The lines that name no component of the window, or a property its
    // component does not have: a declaration that stores nothing.
    static std::vector<std::string> UnresolvedLines(const Component& window,
                                                    const std::vector<std::string>& lines);

    // Writing fails with the write callback's error; loading never fails: a
    // property that cannot take its stored text keeps its value.
    void SaveStoredProps(const Component& window, StoredList& list);
    void LoadStoredProps(const Component& window, StoredList& list);
    void SaveOneProperty(const PropInfo& prop);
    void LoadOneProperty(const PropInfo& prop);

  protected:
    virtual std::string ReadValue(const std::string& section, const std::string& key,
                                  const std::string& defaultValue);
    virtual void WriteValue(const std::string& section, const std::string& key,
                            const std::string& value);
    virtual void ClearSection(const std::string& section);
    virtual std::string ItemKey(std::string_view propertyName) const;
    virtual std::unique_ptr<TPropsStorage> CreateNested();

  private:
    enum class Direction { Save, Load };
    void walk(const Component& window, StoredList& list, Direction direction);
    std::unique_ptr<TPropsStorage> nested(PublishedObject& target, std::string prefix,
                                          std::string section, Direction direction);
    void walkObject(Direction direction);
    void saveClass(const PropInfo& prop);
    void loadClass(const PropInfo& prop, const std::string& text);
    void saveStrings(const PropInfo& prop, StringListObject& list);
    void loadStrings(const PropInfo& prop, StringListObject& list);
    void saveCollection(const PropInfo& prop, CollectionObject& items);
    void loadCollection(const PropInfo& prop, CollectionObject& items);
    std::string referenceText(const Component* component) const;
    void loadReference(const PropInfo& prop, const std::string& text);
};

// The object's published properties but method pointers, in case-insensitive
// name order.
std::vector<PropInfo> StoredPropertiesOf(PublishedObject& object);

}  // namespace settings
