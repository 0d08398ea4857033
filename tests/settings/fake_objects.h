/*
 * Builds an in-memory window, Form1, whose components publish properties through lambdas bound to
 * plain fields, so the settings code can load and save every property kind without real widgets.
 * Values holds one field per scalar kind and scalarProps turns it into property descriptions;
 * LineList and ItemList stand in for a string list and a collection; Window owns every component
 * through its form and wires font, colour, check and page-reference properties to its own members.
 * Every lambda captures a reference or this, so those objects must outlive the properties, and a
 * Window must stay where it was built.
 */
#pragma once
// Small stored objects covering every property kind, for the encoding tests.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/font_spec.h"
#include "settings/core/bound_object.h"
#include "settings/core/font_object.h"
#include "settings/core/prop_builders.h"

namespace fakes {

using namespace settings;

inline const std::vector<std::string> kModes = {"mdOff", "mdOn", "mdAuto"};
inline const std::vector<std::string> kStyles = {"fsBold", "fsItalic", "fsUnderline",
                                                 "fsStrikeOut"};

// Values of every scalar kind.
struct Values {
    std::int32_t number = 7;
    // Larger than any 32-bit integer, so it only comes back whole through a 64-bit path.
    std::int64_t big = 5000000000;
    unsigned char letter = 'a';
    char32_t wide = U'b';
    int mode = 1;
    bool flag = false;
    long double ratio = 0.5;
    long double single = 0.25;
    // A third has no finite binary form, so it shows how many digits the extended float type
    // keeps.
    long double extended = 1.0L / 3;
    std::string text = "text";
    std::uint32_t style = 0;
    std::uint32_t digits = 0;
    std::string variant = "v";

    // Lets a test compare a whole set of values after a load in one check.
    bool operator==(const Values&) const = default;
};

// Every getter and setter captures v by reference, so v must outlive the returned list. The Ratio
// and Single setters narrow to double and float before storing into the long double fields, so
// those fields hold only what that type can represent. OnClick and WideText are built with
// UnstoredProp, giving the list a method and a wide-string kind as well.
inline std::vector<PropInfo> scalarProps(Values& v) {
    return {
        IntegerProp(
            "Number", [&v] { return v.number; }, [&v](std::int32_t x) { v.number = x; }),
        Int64Prop(
            "Big", [&v] { return v.big; }, [&v](std::int64_t x) { v.big = x; }),
        CharProp(
            "Letter", [&v] { return v.letter; }, [&v](unsigned char x) { v.letter = x; }),
        WideCharProp(
            "Wide", [&v] { return v.wide; }, [&v](char32_t x) { v.wide = x; }),
        EnumProp(
            "Mode", kModes, [&v] { return v.mode; }, [&v](int x) { v.mode = x; }),
        BooleanProp(
            "Flag", [&v] { return v.flag; }, [&v](bool x) { v.flag = x; }),
        FloatProp(
            "Ratio", TFloatType::ftDouble, [&v] { return v.ratio; },
            [&v](long double x) { v.ratio = static_cast<double>(x); }),
        FloatProp(
            "Single", TFloatType::ftSingle, [&v] { return v.single; },
            [&v](long double x) { v.single = static_cast<float>(x); }),
        FloatProp(
            "Extended", TFloatType::ftExtended, [&v] { return v.extended; },
            [&v](long double x) { v.extended = x; }),
        StringProp(
            "Text", [&v] { return v.text; }, [&v](const std::string& x) { v.text = x; }),
        SetProp(
            "Style", kStyles, [&v] { return v.style; }, [&v](std::uint32_t x) { v.style = x; }),
        SetProp(
            "Digits", {}, [&v] { return v.digits; }, [&v](std::uint32_t x) { v.digits = x; }),
        VariantProp(
            "Variant", [&v] { return v.variant; }, [&v](const std::string& x) { v.variant = x; }),
        UnstoredProp("OnClick", TTypeKind::tkMethod),
        UnstoredProp("WideText", TTypeKind::tkWString),
    };
}

// Keeps the lines as a plain vector; SetLines replaces them whole.
class LineList : public StringListObject {
  public:
    std::vector<std::string> lines;
    std::vector<std::string> Lines() const override { return lines; }
    void SetLines(std::vector<std::string> l) override { lines = std::move(l); }
    std::string ClassName() const override { return "TStringList"; }
};

// A collection of named items; counts its update brackets.
class ItemList : public CollectionObject {
  public:
    struct Entry {
        std::string name;
        std::int32_t width = 0;
    };
    std::vector<Entry> items;
    // BeginUpdate adds one and EndUpdate takes one away, so it is back at zero once every bracket
    // is closed.
    int openUpdates = 0;

    int Count() const override { return static_cast<int>(items.size()); }
    // Resizes the wrapper cache to the item count and builds a new wrapper for the index on each
    // call, replacing the one an earlier call returned, so a caller must not keep the reference
    // across calls; at() throws std::out_of_range for an index outside the items.
    PublishedObject& Item(int index) override {
        const auto i = static_cast<std::size_t>(index);
        objects_.resize(items.size());
        objects_.at(i) = object(items.at(i));
        return *objects_[i];
    }
    void Clear() override { items.clear(); }
    // Appends an entry with an empty name and width 0 and returns a wrapper for it through Item.
    PublishedObject& Add() override {
        items.emplace_back();
        return Item(Count() - 1);
    }
    void BeginUpdate() override { ++openUpdates; }
    void EndUpdate() override { --openUpdates; }
    std::string ClassName() const override { return "TItemList"; }

  private:
    // The lambdas capture the entry by reference, and a later emplace_back in Add may move the
    // entries to new storage, so a wrapper holds only until items next grows; Item rebuilds one on
    // every call.
    static std::unique_ptr<PublishedObject> object(Entry& item) {
        return std::make_unique<BoundObject>(
            "TItem", std::vector<PropInfo>{StringProp(
                                               "Name", [&item] { return item.name; },
                                               [&item](const std::string& x) { item.name = x; }),
                                           IntegerProp(
                                               "Width", [&item] { return item.width; },
                                               [&item](std::int32_t x) { item.width = x; })});
    }
    // One slot per item, filled by Item when that index is asked for.
    std::vector<std::unique_ptr<PublishedObject>> objects_;
};

// A window "Form1" holding one gadget of every kind, a text area with a font
// and a colour, a check box, and a page control whose pages it owns.
struct Window {
    // Root and owner of every component; FindComponent searches it by name.
    BoundComponent form{"Form1", "TForm1"};
    Values values;
    FontSpec font;
    TColor color = clWindow;
    bool checked = false;
    LineList lines;
    ItemList items;
    // Set through PageControl1's ActivePage property; null until a load names a page.
    Component* activePage = nullptr;
    // Reads and writes font through this, so it is tied to this Window's own font member.
    std::unique_ptr<PublishedObject> fontObject =
        MakeFontObject([this] { return font; }, [this](const FontSpec& f) { font = f; });

    // Gadget1 carries the scalar properties plus Lines and Items as object properties; the two tab
    // sheets have no properties and give ActivePage pages it can name.
    Window() {
        auto gadget = std::make_unique<BoundComponent>("Gadget1", "TGadget", scalarProps(values));
        gadget->Add(ObjectProp("Lines", [this] { return &lines; }));
        gadget->Add(ObjectProp("Items", [this] { return &items; }));
        add(std::move(gadget));
        // Color goes through an int32 property, so the colour is stored as its integer value.
        add(std::make_unique<BoundComponent>(
            "mo", "TRichEdit",
            std::vector<PropInfo>{
                ObjectProp("Font", [this] { return fontObject.get(); }),
                IntegerProp(
                    "Color", [this] { return color; }, [this](std::int32_t c) { color = c; })}));
        add(std::make_unique<BoundComponent>(
            "CheckBox1", "TCheckBox",
            std::vector<PropInfo>{BooleanProp(
                "Checked", [this] { return checked; }, [this](bool b) { checked = b; })}));
        add(std::make_unique<BoundComponent>("TabSheet1", "TTabSheet"));
        add(std::make_unique<BoundComponent>("TabSheet2", "TTabSheet"));
        add(std::make_unique<BoundComponent>("PageControl1", "TPageControl",
                                             std::vector<PropInfo>{ComponentRefProp(
                                                 "ActivePage", [this] { return activePage; },
                                                 [this](Component* page) { activePage = page; })}));
    }
    // Dereferences the FindComponent result unchecked, so the name must belong to one of the
    // form's components.
    Component& component(const std::string& name) { return *FindComponent(form, name); }

  private:
    // Sets the form as owner first, then moves the component into the form's ownership.
    void add(std::unique_ptr<BoundComponent> c) {
        c->SetOwner(&form);
        form.Own(std::move(c));
    }
};

}  // namespace fakes
