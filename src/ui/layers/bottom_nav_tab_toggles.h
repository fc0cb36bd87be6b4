#pragma once

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "ui/layers/bottom_nav_toggle.h"
#include "ui/widgets/state_handles/image_state_handle.h"

namespace game {

// The navigation bar's tab kinds: each opens its tab's screen.
class HomeToggle final : public BottomNavToggle {
public:
    void OnClick() override;
};

class HeroButton final : public BottomNavToggle {
public:
    // The enabled hero tab's rectangle, for the hero tutorial to point at.
    static engine::Ref<engine::RectTransform> TutorialTarget() { return tutorialTarget_; }
    static void ClearTutorialTarget() { tutorialTarget_ = nullptr; }

    void OnClick() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<engine::RectTransform> tutorialTarget_;
};

class ShopToggle final : public BottomNavToggle {
public:
    // The tab's look; state 1 is set up at each refresh.
    engine::ObjectLink<ImageStateHandle> imageState;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        BottomNavToggle::Describe(v, self);
        v.Member("imageState", self.imageState);
    }

    // The enabled shop tab's rectangle, for the equipment tutorial to point at.
    static engine::Ref<engine::RectTransform> TutorialTarget() { return tutorialTarget_; }
    static void ClearTutorialTarget() { tutorialTarget_ = nullptr; }

    // Tells the equipment tutorial when the shop is unlocked, then opens the shop.
    void OnClick() override;
    // Publishes its rectangle and refreshes, now and whenever the features open by progression change.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
    // The image state 1; the selected tab cannot be pressed again.
    void Refresh();

private:
    static inline engine::Ref<engine::RectTransform> tutorialTarget_;
};

class EquipmentToggle final : public BottomNavToggle {
public:
    // The tab's look; state 1 is set up at each enable.
    engine::ObjectLink<ImageStateHandle> imageState;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        BottomNavToggle::Describe(v, self);
        v.Member("imageState", self.imageState);
    }

    // The enabled equipment tab's rectangle, for the equipment tutorial to point at.
    static engine::Ref<engine::RectTransform> TutorialTarget() { return tutorialTarget_; }
    static void ClearTutorialTarget() { tutorialTarget_ = nullptr; }

    // Tells the equipment tutorial, then opens the equipment screen.
    void OnClick() override;
    // Takes the equipment tab type, publishes its rectangle and refreshes.
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
    // The image state 1; the selected tab cannot be pressed again.
    void Refresh();

private:
    static inline engine::Ref<engine::RectTransform> tutorialTarget_;
};

// The pet tab. Withdraws its request when the pet screen cannot be shown now (no layer manager, a group
// being shown, the pet screen on top), and tells why when the pet data is not loaded.
class PetToggle final : public BottomNavToggle {
public:
    // The tab's look; state 1 is set up at each enable.
    engine::ObjectLink<ImageStateHandle> imageState;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        BottomNavToggle::Describe(v, self);
        v.Member("imageState", self.imageState);
    }

    // The enabled pet tab's rectangle, for the pet tutorial to point at.
    static engine::Ref<engine::RectTransform> TutorialTarget() { return tutorialTarget_; }
    static void ClearTutorialTarget() { tutorialTarget_ = nullptr; }

    // Tells the pet tutorial when the pet screen is unlocked, then opens it.
    void OnClick() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
    // The image state 1; the selected tab cannot be pressed again.
    void Refresh();

private:
    static inline engine::Ref<engine::RectTransform> tutorialTarget_;
};

}  // namespace game
