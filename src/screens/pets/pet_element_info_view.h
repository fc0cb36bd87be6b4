#pragma once

#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/notify/notify_element.h"
#include "ui/widgets/bars/image_slider.h"

namespace game {

struct PetDefinitionSO;

// One pet's cell in the pet collection: rarity background, icon, level, shard progress towards unlocking
// or the next level, the equipped marker and an upgrade indicator that hops while the pet can be
// upgraded. Its bindings write PetId and SuppressUpgradeNotify; others only read them (the upgrade badge
// inside the cell asks about the cell's pet). Main thread only.
class PetElementInfoView : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Image> petBackground;
    engine::ObjectLink<engine::Image> petIcon;
    engine::ObjectLink<engine::Text> petLevel;
    engine::ObjectLink<engine::GameObject> equipped;
    engine::ObjectLink<engine::GameObject> dim;
    engine::ObjectLink<ImageSlider> petChardSlider;
    engine::ObjectLink<engine::Text> petChardCount;
    engine::ObjectLink<engine::GameObject> upgrade;
    engine::ObjectLink<engine::Button> button;
    engine::ObjectLink<engine::RectTransform> rectTransform;
    // Found among the cell's children (inactive ones included) when unset.
    engine::ObjectLink<NotifyElement> petUpgradeNotify;
    float upgradeBounceFirstY = 15;
    float upgradeBounceSecondY = 10;
    // Seconds of one cycle of the two hops; 0 or less: no hop.
    float upgradeBounceDuration = 0.8f;

    // The bound pet; 0 before a binding.
    int PetId = 0;
    // Set by the display-only bindings of reward displays: no upgrade badge on such a cell.
    bool SuppressUpgradeNotify = false;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("petBackground", self.petBackground);
        v.Member("petIcon", self.petIcon);
        v.Member("petLevel", self.petLevel);
        v.Member("equipped", self.equipped);
        v.Member("dim", self.dim);
        v.Member("petChardSlider", self.petChardSlider);
        v.Member("petChardCount", self.petChardCount);
        v.Member("upgrade", self.upgrade);
        v.Member("button", self.button);
        v.Member("rectTransform", self.rectTransform);
        v.Member("petUpgradeNotify", self.petUpgradeNotify);
        v.Member("upgradeBounceFirstY", self.upgradeBounceFirstY);
        v.Member("upgradeBounceSecondY", self.upgradeBounceSecondY);
        v.Member("upgradeBounceDuration", self.upgradeBounceDuration);
    }

    // The pet's state: owned or not, its level, its shards towards the next goal, the upgrade indicator.
    void Bind(const PetDefinitionSO& definition);
    // A reward display: the shards gained as "+N", no button, no marker, no indicator, no badge.
    void BindSummon(const PetDefinitionSO& definition, int shards);
    // A reward display of a newly unlocked pet: as BindSummon, the count text left as Bind wrote it.
    void BindUnlocked(const PetDefinitionSO& definition);
    // The cell's button: tells the pet tutorial, then opens the pet's info screen.
    void ShowInfo();
    // Shows or hides the indicator; it hops while shown and the cell is active and enabled.
    void SetUpgradeState(bool on);
    bool IsBouncing() const { return bounceMotion_.IsActive(); }

    // The indicator's lift at t of a cycle: two parabolic hops of the two heights, each half a cycle.
    static float BounceOffset(float t, float firstY, float secondY);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void BindDisplayOnly(const PetDefinitionSO& definition);
    void CacheUpgradeBase();
    void StartBounce();
    void StopBounce();
    void RefreshBadge();

    // A copied cell starts without the original's hop.
    struct OwnTween : engine::Tween {
        OwnTween() = default;
        OwnTween(const OwnTween& /*other*/) : engine::Tween() {}
        OwnTween& operator=(const engine::Tween& other) {
            engine::Tween::operator=(other);
            return *this;
        }
    };

    engine::Vector2 upgradeBasePosition_{0, 0};
    bool upgradeBaseCached_ = false;
    OwnTween bounceMotion_;
};

}  // namespace game
