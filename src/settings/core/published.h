#pragma once
// Published properties: what each stored object exposes by name, with the
// kind of each property and the means to read and set it. The property
// encoding walks these descriptions and never knows a window.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace settings {

enum class TTypeKind {
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkInt64,
};

enum class TFloatType { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

// A class property either holds an object of its own (a font, a string
// list, a collection: the object's type decides how it is stored) or refers
// to another component, which is stored by name.
enum class TClassRole { OwnedObject, ComponentReference };

class PublishedObject;
class Component;

struct PropInfo {
    std::string Name;
    TTypeKind Kind = TTypeKind::tkInteger;

    // Enumeration: identifiers by ordinal. Set: identifiers of the element
    // type by ordinal, or none when the elements are plain integers.
    std::vector<std::string> Identifiers;
    TFloatType FloatType = TFloatType::ftDouble;
    TClassRole ClassRole = TClassRole::OwnedObject;

    // Integer, 64-bit integer, character codes, enumeration ordinal, and the
    // members of a set as bits 0 to 31.
    std::function<std::int64_t()> GetOrdinal;
    std::function<void(std::int64_t)> SetOrdinal;
    std::function<long double()> GetFloat;
    std::function<void(long double)> SetFloat;
    // Strings (UTF-8) and the string form of a variant.
    std::function<std::string()> GetString;
    std::function<void(const std::string&)> SetString;
    // Class properties; SetObject only for component references.
    std::function<PublishedObject*()> GetObject;
    std::function<void(Component*)> SetObject;
};

// An object whose properties can be stored. A setter may throw to refuse a
// value; loading then keeps the property as it was.
class PublishedObject {
  public:
    virtual ~PublishedObject() = default;
    virtual std::vector<PropInfo> Properties() = 0;
    virtual std::string ClassName() const = 0;
};

// A list of text lines, stored in a section of its own.
class StringListObject : public PublishedObject {
  public:
    virtual std::vector<std::string> Lines() const = 0;
    virtual void SetLines(std::vector<std::string> lines) = 0;
    std::vector<PropInfo> Properties() override { return {}; }
};

// Items of one class, each stored as a plain object.
class CollectionObject : public PublishedObject {
  public:
    virtual int Count() const = 0;
    virtual PublishedObject& Item(int index) = 0;
    virtual void Clear() = 0;
    virtual PublishedObject& Add() = 0;
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}
    std::vector<PropInfo> Properties() override { return {}; }
};

// A named object with an owner; windows are components that own the
// components they hold.
class Component : public PublishedObject {
  public:
    virtual std::string Name() const = 0;
    virtual Component* Owner() const { return nullptr; }
    virtual std::vector<Component*> Components() const { return {}; }
};

// The owned component of that name (case-insensitive), or nullptr.
Component* FindComponent(const Component& owner, const std::string& name);

}  // namespace settings
