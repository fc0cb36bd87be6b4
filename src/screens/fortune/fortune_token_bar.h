#pragma once

#include <string>
#include <vector>

#include "data/records/resource_data.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

// A one-line strip of resource balances, each after its inline token sprite, hanging from the top of its
// parent below the screen's notch. Refreshes while enabled on every Fortune data or gem change.
class FortuneTokenBar : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "FortuneTokenBar";

    // Finds the parent's bar or makes one, sets what it shows, moves it to the front and refreshes it;
    // null for no parent.
    static FortuneTokenBar* Attach(engine::Transform* parent, std::vector<ResourceTypes> resources);
    // The inline sprite of a resource's token; "gem" for any resource without one.
    static std::string SpriteName(ResourceTypes resource);
    // Rich text on and the configured token sprite set, when the Fortune configuration names one.
    static void ApplySpriteAsset(engine::Text* text);

    // Lays the strip out under the notch and adds its label in the parent's font.
    void Build();
    // Rewrites the label; nothing before Build.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    engine::Text* Label() const { return text_; }
    const std::vector<ResourceTypes>& Resources() const { return resources_; }

private:
    engine::Text* text_ = nullptr;
    std::vector<ResourceTypes> resources_;
};

}  // namespace game
