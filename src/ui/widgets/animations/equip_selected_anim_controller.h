#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <string>
#include "engine/anim/animation_curve.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

// Flies a copy of a card (a rarity frame with an icon) from one place to another along a low arc, on
// unscaled time, one flight at a time. Positions of rectangles are the screen points of their pivots, so
// the lift is along the screen's up axis. The arrival callback runs exactly once per started flight: on
// arrival, or at once when the object is disabled mid-flight. Main thread only.
class EquipSelectedAnimController final : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Image> rarityBackground;
    engine::ObjectLink<engine::Image> equipmentIcon;
    // Seconds; raised to 0.01 when a flight starts.
    float duration = 0.35f;
    // World units above the straight line at mid-time.
    float arcHeight = 45;
    // Flight progress to share of the way; none moves at constant speed.
    std::optional<engine::AnimationCurve> movementCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("rarityBackground", self.rarityBackground);
        v.Member("equipmentIcon", self.equipmentIcon);
        v.Member("duration", self.duration);
        v.Member("arcHeight", self.arcHeight);
    }

    // From the source's current position; false without a source.
    bool TryPlay(const engine::RectTransform* source, const engine::RectTransform* target,
                 const std::string& raritySprite, const std::string& iconSprite,
                 std::function<void()> onArrived);
    // False, changing nothing, while flying, without a target or icon, or with an image unset. The target's
    // position is read once here; a target that moves later is not followed.
    bool TryPlay(engine::Vector3 startPosition, const engine::RectTransform* target,
                 const std::string& raritySprite, const std::string& iconSprite,
                 std::function<void()> onArrived);
    bool IsPlaying() const { return isPlaying_; }
    // Hides both images; their objects stay as they are.
    void Hide();

    void Awake() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    engine::Task<void> Fly(engine::Vector3 start, engine::Vector3 end, std::function<void()> onArrived,
                           int version);
    void FindSelfRect();
    // Places the pivot at the point (screen pixels for a rectangle, the world otherwise).
    void MoveTo(engine::Vector3 position);

    engine::Ref<engine::RectTransform> selfRect_;
    bool isPlaying_ = false;
    int playVersion_ = 0;
    std::function<void()> pendingOnArrived_;
};

}  // namespace game
