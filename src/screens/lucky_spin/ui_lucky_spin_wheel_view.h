#pragma once

#include <memory>
#include <vector>

#include "core/sound/audio_clip_name.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event.h"
#include "events/lucky_spin/lucky_spin_config_so.h"
#include "screens/lucky_spin/ui_lucky_spin_slot_view.h"

namespace game {

class LuckySpinService;

// The Lucky Spin wheel: frame, pointer, special image and one slot widget per slot, the two spin buttons
// with their prices, and the spin itself: the service resolves the batch, the wheel turns forward onto the
// last result's slot (or jumps there with the skip toggle on) and one popup shows every reward of the
// batch. Angles are degrees about the screen axis; slot k rests under the pointer at
// firstSlotAngle + k * 360 / n. The turn runs on unscaled frame time and holds the full-screen blocker
// with kBlockerKey. Main thread only.
class UILuckySpinWheelView : public engine::Behaviour {
public:
    static constexpr int kBlockerKey = 10;
    // The multi-spin count before a service is known.
    static constexpr int kDefaultMultiSpinCount = 10;
    static constexpr engine::Vector4 kDefaultPointerColor{1.0f, 193 / 255.0f, 35 / 255.0f, 1.0f};

    engine::ObjectLink<engine::RectTransform> wheelRoot;
    // Turns with the wheel; ignored when it is wheelRoot itself.
    engine::ObjectLink<engine::RectTransform> rewardsWheelRoot;
    float firstSlotAngle = 22.5f;
    engine::ObjectLink<engine::Image> wheelFrame;
    engine::ObjectLink<engine::Image> specialImage;
    engine::ObjectLink<engine::Image> pointerImage;
    std::vector<engine::ObjectLink<UILuckySpinSlotView>> slotViews;
    engine::ObjectLink<engine::Button> spinOneButton;
    engine::ObjectLink<engine::Button> spinTenButton;
    engine::ObjectLink<engine::Text> spinOneCostText;
    engine::ObjectLink<engine::Text> spinTenCostText;
    engine::ObjectLink<engine::Toggle> skipAnimationToggle;
    float spinDuration = 4.0f;
    int fullRotations = 10;
    engine::Ease spinEase = engine::Ease::InOutQuart;
    AudioClipName spinSound = AudioClipName::None;
    float spinSfxDelay = 0.0f;

    // Raised with the spin buttons' new state whenever they are switched.
    engine::UIEvent<bool> InteractionChanged;
    // After a successful spin, before its rewards are shown.
    engine::UIEvent<> SpinCompleted;
    // A spin refused for lack of spin tokens.
    engine::UIEvent<> ShopRequested;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("wheelRoot", self.wheelRoot);
        v.Member("rewardsWheelRoot", self.rewardsWheelRoot);
        v.Member("firstSlotAngle", self.firstSlotAngle);
        v.Member("wheelFrame", self.wheelFrame);
        v.Member("specialImage", self.specialImage);
        v.Member("pointerImage", self.pointerImage);
        v.Member("slotViews", self.slotViews);
        v.Member("spinOneButton", self.spinOneButton);
        v.Member("spinTenButton", self.spinTenButton);
        v.Member("spinOneCostText", self.spinOneCostText);
        v.Member("spinTenCostText", self.spinTenCostText);
        v.Member("skipAnimationToggle", self.skipAnimationToggle);
        v.Member("spinDuration", self.spinDuration);
        v.Member("fullRotations", self.fullRotations);
        v.Member("spinEase", self.spinEase);
        v.Member("spinSound", self.spinSound);
        v.Member("spinSfxDelay", self.spinSfxDelay);
    }

    void Initialize(std::shared_ptr<LuckySpinService> service) { service_ = std::move(service); }
    bool IsSpinning() const { return spinning_; }

    // Both spin buttons on or off, then InteractionChanged.
    void SetInteraction(bool on);
    // Prices, frame, special image, pointer and slot widgets of the wheel (surplus widgets hidden).
    void Refresh(const LuckySpinWheelSO& wheel);
    // Starts a spin of count when none runs and a service is known; it ends on its own.
    void Spin(int count);
    // Turns the wheel forward onto the slot over spinDuration, holding the blocker key while it turns;
    // the key is released however it ends.
    engine::Task<> AnimateToSlot(int slotIndex);
    float GetSlotAlignment(int slotIndex) const;
    // The angle at progress (0 to 1) of a turn from startAngle onto the slot.
    float GetAnimatedWheelAngle(float startAngle, int slotIndex, float progress) const;
    void SetWheelAngle(float angle);
    void SetWheelToSlot(int slotIndex) { SetWheelAngle(GetSlotAlignment(slotIndex)); }
    // Rests the wheel, unanimated, on the current session's last result (the special slot before any).
    void BindWheelAngle();
    // The skip toggle takes touches over its whole rectangle.
    void EnsureSkipToggleHitArea();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    engine::Task<> RunSpin(int count);
    void SpinOne() { Spin(1); }
    void SpinMulti();
    int SlotCount() const;

    std::shared_ptr<LuckySpinService> service_;
    bool spinning_ = false;
};

}  // namespace game
