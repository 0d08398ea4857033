/*
 * Builds published objects from lists of property descriptions, and lets a component list child
 * components that it owns or only refers to. Properties() hands back a copy of the stored list, so
 * later Add calls do not change a list already handed out.
 */
#include "settings/core/bound_object.h"

namespace settings {

BoundObject::BoundObject(std::string className, std::vector<PropInfo> props)
    : className_(std::move(className)), props_(std::move(props)) {}

// Returns the object itself so that several Add calls can be chained while it is being built.
BoundObject& BoundObject::Add(PropInfo prop) {
    props_.push_back(std::move(prop));
    return *this;
}

BoundComponent::BoundComponent(std::string name, std::string className, std::vector<PropInfo> props)
    : name_(std::move(name)), className_(std::move(className)), props_(std::move(props)) {}

BoundComponent& BoundComponent::Add(PropInfo prop) {
    props_.push_back(std::move(prop));
    return *this;
}

// The raw pointer joins those added by Hold, so Components() lists owned and held children in the
// order they were added, while owned_ keeps the owned ones alive as long as this component.
Component& BoundComponent::Own(std::unique_ptr<Component> component) {
    owned_.push_back(std::move(component));
    components_.push_back(owned_.back().get());
    return *owned_.back();
}

// A kept object is only held alive here; it is never listed by Components().
PublishedObject& BoundComponent::Keep(std::unique_ptr<PublishedObject> object) {
    kept_.push_back(std::move(object));
    return *kept_.back();
}

}  // namespace settings
