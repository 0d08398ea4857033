#pragma once
// Published objects made of property descriptions: a plain object (a font,
// a collection item), a component, and a window that owns components.
#include <memory>
#include <string>
#include <vector>

#include "settings/core/published.h"

namespace settings {

class BoundObject : public PublishedObject {
  public:
    explicit BoundObject(std::string className, std::vector<PropInfo> props = {});
    BoundObject& Add(PropInfo prop);
    std::vector<PropInfo> Properties() override { return props_; }
    std::string ClassName() const override { return className_; }

  private:
    std::string className_;
    std::vector<PropInfo> props_;
};

class BoundComponent : public Component {
  public:
    BoundComponent(std::string name, std::string className, std::vector<PropInfo> props = {});
    BoundComponent& Add(PropInfo prop);
    // Components this one owns, in order; owned ones are kept alive here.
    Component& Own(std::unique_ptr<Component> component);
    void Hold(Component& component) { components_.push_back(&component); }
    void SetOwner(Component* owner) { owner_ = owner; }
    // Keeps an object one of the properties hands out (a font, a list).
    PublishedObject& Keep(std::unique_ptr<PublishedObject> object);

    std::vector<PropInfo> Properties() override { return props_; }
    std::string ClassName() const override { return className_; }
    std::string Name() const override { return name_; }
    Component* Owner() const override { return owner_; }
    std::vector<Component*> Components() const override { return components_; }

  private:
    std::string name_;
    std::string className_;
    std::vector<PropInfo> props_;
    Component* owner_ = nullptr;
    std::vector<std::unique_ptr<Component>> owned_;
    std::vector<std::unique_ptr<PublishedObject>> kept_;
    std::vector<Component*> components_;
};

}  // namespace settings
