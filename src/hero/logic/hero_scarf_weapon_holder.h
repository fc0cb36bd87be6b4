#pragma once

#include <cstdint>
#include <string>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {

enum class HeroWeaponHand : int32_t { Right = 0, Left = 1 };

// Puts a weapon model into one hand of the scarf hero's model. Hand bones not set are found by name
// among this object and its descendants. When it wakes it equips the configured weapon unless told not
// to; the hero assets switch hands through EquipRightHand and EquipLeftHand.
class HeroScarfWeaponHolder : public engine::Behaviour {
public:
    // Copied for every equip; an inactive template (a child of the hero's template) is switched on in
    // the copy.
    engine::ObjectLink<engine::GameObject> weaponPrefab;
    HeroWeaponHand hand = HeroWeaponHand::Right;
    bool equipOnAwake = true;
    engine::ObjectLink<engine::Transform> rightHand;
    engine::ObjectLink<engine::Transform> leftHand;
    std::string rightHandBoneName = "Wrist_R";
    std::string leftHandBoneName = "Wrist_L";
    engine::Vector3 localPosition{0.0f};
    engine::Vector3 localEulerAngles{0.0f};
    engine::Vector3 localScale{1.0f};

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;

    // Replaces the current weapon with a new copy of weaponPrefab in the selected hand; nothing without
    // a prefab.
    void EquipConfiguredWeapon();
    void EquipRightHand();
    void EquipLeftHand();

    engine::GameObject* WeaponInstance() const { return weaponInstance.Get(); }

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("weaponPrefab", self.weaponPrefab);
        v.Member("hand", self.hand);
        v.Member("equipOnAwake", self.equipOnAwake);
        v.Member("rightHand", self.rightHand);
        v.Member("leftHand", self.leftHand);
        v.Member("rightHandBoneName", self.rightHandBoneName);
        v.Member("leftHandBoneName", self.leftHandBoneName);
        v.Member("localPosition", self.localPosition);
        v.Member("localEulerAngles", self.localEulerAngles);
        v.Member("localScale", self.localScale);
    }

private:
    void ResolveHandBones();
    // Parents the weapon to the selected hand's bone at the configured local pose; nothing without
    // weapon or bone.
    void AttachWeapon();

    engine::Ref<engine::GameObject> weaponInstance;
};

}  // namespace game
