#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "screens/profile/profile_catalogue.h"
#include "ui/notify/notify_scale_anim.h"

namespace game {

// A cell of the profile's avatar or frame list: its icon, a lock while not owned, a mark and the toggle
// on while equipped, and a pulsing badge while new. Turning the toggle on chooses the entry. Main thread
// only.
class ProfileItemCell : public engine::Behaviour {
public:
    int id = 0;
    engine::ObjectLink<engine::Image> iconImage;
    engine::ObjectLink<engine::GameObject> lockMark;
    engine::ObjectLink<engine::GameObject> equippedMark;
    engine::ObjectLink<engine::Toggle> toggle;
    engine::ObjectLink<NotifyScaleAnim> notifyScaleAnim;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("id", self.id);
        v.Member("iconImage", self.iconImage);
        v.Member("lockMark", self.lockMark);
        v.Member("equippedMark", self.equippedMark);
        v.Member("toggle", self.toggle);
        v.Member("notifyScaleAnim", self.notifyScaleAnim);
    }

    void SetupData();
    void OnToggleChanged(bool isOn);
    const ProfileCatalogue& Catalogue() const { return catalogue_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    explicit ProfileItemCell(const ProfileCatalogue& catalogue) : catalogue_(catalogue) {}

private:
    const ProfileCatalogue& catalogue_;
};

class Profile_AvatarCell final : public ProfileItemCell {
public:
    Profile_AvatarCell() : ProfileItemCell(ProfileCatalogue::Avatars()) {}
};

class Profile_FrameCell final : public ProfileItemCell {
public:
    Profile_FrameCell() : ProfileItemCell(ProfileCatalogue::Frames()) {}
};

}  // namespace game
