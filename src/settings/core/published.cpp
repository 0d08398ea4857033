/*
 * Looks up a component by case-insensitive name among the owner's components, skipping null
 * entries and returning the first match.
 */
#include "settings/core/published.h"

#include "settings/core/text_rules.h"

namespace settings {

Component* FindComponent(const Component& owner, const std::string& name) {
    for (Component* component : owner.Components()) {
        if (component != nullptr && sameName(component->Name(), name))
            return component;
    }
    return nullptr;
}

}  // namespace settings
