#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/fortune_type.h"
#include "core/sound/audio_clip_name.h"
#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event.h"
#include "screens/lucky_spin/ui_lucky_spin_slot_view.h"

namespace game {

class FortuneService;
class FortuneSO;

// The wheel of a Fortune main screen: lays its slot widgets out on a circle, fills them from the running
// wheel's slots, shows the prices of one spin and of a multi-spin, spins through the service and turns
// forward until the last result's drawn widget rests under the pointer (or jumps there with the skip
// toggle on), then shows every reward of the batch in one popup. Slot angles are measured from where the
// widgets actually are, so a hand-placed layout turns true too. Angles are degrees about the screen axis,
// counter-clockwise, 90 pointing up; the wheel's angle is its rotation beyond the base angle it had when
// first seen. The turn runs on unscaled frame time and holds the full-screen blocker with kBlockerKey.
// Main thread only.
class UIFortuneWheelView : public engine::Behaviour {
public:
    static constexpr int kBlockerKey = 10;
    // The multi-spin count before a service is known.
    static constexpr int kDefaultMultiSpinCount = 10;

    engine::ObjectLink<engine::RectTransform> wheelRoot;
    // Turns with the wheel and carries the slot widgets; ignored for turning when it is wheelRoot itself.
    engine::ObjectLink<engine::RectTransform> rewardsWheelRoot;
    std::vector<engine::ObjectLink<UILuckySpinSlotView>> slotViews;
    engine::ObjectLink<engine::Button> spinOneButton;
    engine::ObjectLink<engine::Button> spinTenButton;
    engine::ObjectLink<engine::Text> spinOneCostText;
    engine::ObjectLink<engine::Text> spinTenCostText;
    engine::ObjectLink<engine::Toggle> skipAnimationToggle;
    // Place the widgets on the circle below at each refresh.
    bool autoLayoutSlots = true;
    float slotRadius = 200.0f;
    float firstSlotAngle = 67.5f;
    // 0 or less: 360 / slot count.
    float slotAngleStep = 0.0f;
    // Slots follow each other with decreasing angle.
    bool slotsClockwise = true;
    float slotRotationOffset = 0.0f;
    // The circle's centre in the widgets' parent.
    engine::Vector2 slotCenterOffset{0.0f, 0.0f};
    float spinDuration = 4.0f;
    int fullRotations = 10;
    engine::Ease spinEase = engine::Ease::InOutQuart;
    AudioClipName spinSound = AudioClipName::None;
    float spinSfxDelay = 0.0f;
    // Where the pointer points, in the wheel's parent frame.
    float pointerAngle = 90.0f;

    // Whether a spin is allowed: after each refresh and when a spin starts and ends.
    engine::UIEvent<bool> InteractionChanged;
    // After a successful spin, before its rewards are shown.
    engine::UIEvent<> SpinCompleted;
    // A spin refused for lack of spin tokens.
    engine::UIEvent<> ShopRequested;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("wheelRoot", self.wheelRoot);
        v.Member("rewardsWheelRoot", self.rewardsWheelRoot);
        v.Member("slotViews", self.slotViews);
        v.Member("spinOneButton", self.spinOneButton);
        v.Member("spinTenButton", self.spinTenButton);
        v.Member("spinOneCostText", self.spinOneCostText);
        v.Member("spinTenCostText", self.spinTenCostText);
        v.Member("skipAnimationToggle", self.skipAnimationToggle);
        v.Member("autoLayoutSlots", self.autoLayoutSlots);
        v.Member("slotRadius", self.slotRadius);
        v.Member("firstSlotAngle", self.firstSlotAngle);
        v.Member("slotAngleStep", self.slotAngleStep);
        v.Member("slotsClockwise", self.slotsClockwise);
        v.Member("slotRotationOffset", self.slotRotationOffset);
        v.Member("slotCenterOffset", self.slotCenterOffset);
        v.Member("spinDuration", self.spinDuration);
        v.Member("fullRotations", self.fullRotations);
        v.Member("spinEase", self.spinEase);
        v.Member("spinSound", self.spinSound);
        v.Member("spinSfxDelay", self.spinSfxDelay);
        v.Member("pointerAngle", self.pointerAngle);
    }

    void Initialize(std::shared_ptr<FortuneService> service, FortuneType type);
    bool IsSpinning() const { return spinning_; }
    // Raises InteractionChanged; the buttons stay as they are.
    void SetInteraction(bool allowed);
    // Prices, layout and slot widgets of the wheel's data (surplus widgets hidden); nothing without data
    // or a service.
    void Refresh(const FortuneSO* data);
    // Places the first count widgets on the circle; a widget already in place is not written.
    void ApplySlotLayout(int count);
    // The data's slot count with a service and slots; else the number of widgets.
    int SlotCount() const;
    // The first call only: the wheel's and the rewards layer's rotations become their base angles.
    void CaptureBaseAngles();
    // The wheel angle that puts slot i's widget under the pointer, in [0, 360].
    float GetSlotAlignment(int slotIndex);
    // The angle at progress (0 to 1) of a forward turn from startAngle onto the slot.
    float GetAnimatedWheelAngle(float startAngle, int slotIndex, float progress);
    void SetWheelAngle(float degrees);
    void SetWheelToSlot(int slotIndex) { SetWheelAngle(GetSlotAlignment(slotIndex)); }
    // The wheel at rest on its base angle.
    void BindWheelAngle() { SetWheelAngle(0.0f); }
    // Turns forward onto the slot over spinDuration, holding the blocker key while it turns; the key is
    // released however the turn ends.
    engine::Task<> AnimateToSlot(int slotIndex);
    // Starts a spin of count when none runs and a service is held; it ends on its own.
    void Spin(int count);
    void EnsureSkipToggleHitArea();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    engine::Task<> RunSpin(int count);
    void SpinOne();
    void SpinMulti();
    void OnSkipToggled(bool on);
    void TrackButton(const std::string& buttonName) const;
    // The base angle of the wheel or of the rewards layer.
    float BaseAngleOf(const engine::RectTransform* root) const;
    const FortuneSO* Data() const;

    std::shared_ptr<FortuneService> service_;
    FortuneType type_ = FortuneType::None;
    bool spinning_ = false;
    bool baseAnglesCaptured_ = false;
    float wheelBaseAngle_ = 0.0f;
    float rewardsBaseAngle_ = 0.0f;
};

}  // namespace game
