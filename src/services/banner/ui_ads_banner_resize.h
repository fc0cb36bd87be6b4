#pragma once

#include <cstdint>
#include <memory>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/animations/anim_show_ui_element.h"

namespace game {

class BaseAdManager;

// Keeps one screen element clear of the banner advert at the bottom of the screen: while a banner shows,
// the element moves up by the banner's height or gives that height up at its bottom; once the banner is
// gone it goes back. Heights are scaled from the reference screen to this one and always applied to the
// position and height the element had when this component was created, so repeated banners never add
// up. A player who removed the ads keeps the hidden layout. Main thread only.
class UIAdsBannerResize final : public engine::Behaviour {
public:
    enum class MoveMode : int32_t {
        // The element moves up by the banner's height, and its slide-in animation knows that height.
        ShiftUp = 0,
        // The element's height shrinks by the banner's height.
        ResizeBottom = 1,
        // The element moves up by moveUpPercent of the banner's height.
        ShiftUpByPercent = 2,
    };
    // The range of the reference-to-screen height factor.
    static constexpr float kMinBannerScale = 0.8f;
    static constexpr float kMaxBannerScale = 1.5f;

    // The element that moves or shrinks; the component's own rectangle when unset.
    engine::ObjectLink<engine::RectTransform> targetToAdjust;
    MoveMode moveMode = MoveMode::ShiftUp;
    float moveUpPercent = 100;
    engine::ObjectLink<AnimShowUIElement> animShowUI;
    // The screen height the ad service's banner heights are given for.
    float referenceScreenHeight = 1920;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("targetToAdjust", self.targetToAdjust);
        v.Member("moveMode", self.moveMode);
        v.Member("moveUpPercent", self.moveUpPercent);
        v.Member("animShowUI", self.animShowUI);
        v.Member("referenceScreenHeight", self.referenceScreenHeight);
    }

    // referenceScreenHeight / screenHeight within kMinBannerScale .. kMaxBannerScale.
    static float BannerScale(float referenceScreenHeight, float screenHeight);

    // The banner's reported height, scaled, applied as moveMode says.
    void ApplyShownLayout();
    // The element back at its remembered position and height; the animation's banner height 0.
    void ApplyHiddenLayout();

    float startAnchoredY() const { return startAnchoredY_; }
    float startHeight() const { return startHeight_; }

    // Remembers the element's position and height, follows the ad manager's banner and applies the layout
    // of the banner showing now.
    void Awake() override;
    void OnDestroy() override;
    // The scene builder's validation hook: an unset target becomes the own rectangle.
    void OnValidate();
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void Follow(bool follow);

    float startAnchoredY_ = 0;
    float startHeight_ = 0;
    std::weak_ptr<BaseAdManager> followed_;
};

}  // namespace game
