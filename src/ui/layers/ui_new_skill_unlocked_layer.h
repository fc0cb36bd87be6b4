#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/layers/layer_base.h"

namespace game {

class BaseAbilities;
struct NewSkillNoticeTexts;

// Announces a skill the hero has just unlocked: its icon, and its name in colour followed by its
// description. Closed by a close-the-top-group control on the screen. Main thread only.
class UINewSkillUnlockedLayer : public LayerBase {
public:
    UINewSkillUnlockedLayer() : LayerBase(LayerType::NewSkillUnlockedLayer) {}

    // Found by name ("SkillIcon", "SkillDes") among the screen's objects when not set.
    engine::ObjectLink<engine::Image> skillIcon;
    engine::ObjectLink<engine::Text> skillDescription;
    engine::Vector4 skillNameColor{1.0f, 0.82f, 0.25f, 1.0f};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("skillIcon", self.skillIcon);
        v.Member("skillDescription", self.skillDescription);
        v.Member("skillNameColor", self.skillNameColor);
    }

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;

    using LayerBase::InitData;
    // The skill's icon and texts come through the opener links; without a skill: no icon, an empty text.
    void InitData(std::shared_ptr<const BaseAbilities> skill);
    const std::shared_ptr<const BaseAbilities>& skill() const { return skill_; }

    // "<color=#RRGGBBAA>name</color>: description".
    static std::string FormatSkillDescription(const NewSkillNoticeTexts& texts, engine::Vector4 nameColor);
    // Each channel clamped to 0..1, times 255, rounded; eight upper-case hexadecimal digits.
    static std::string ColorToHexRGBA(engine::Vector4 color);

    // The first component of that kind on the screen or below it, hidden ones included, whose object has
    // exactly that name; nullptr when there is none.
    template <class T>
    T* FindComponentByName(std::string_view name) const {
        for (T* component : gameObject()->GetComponentsInChildren<T>(true))
            if (component->gameObject()->name() == name) return component;
        return nullptr;
    }

private:
    void ResolveReferences();

    std::shared_ptr<const BaseAbilities> skill_;
};

}  // namespace game
