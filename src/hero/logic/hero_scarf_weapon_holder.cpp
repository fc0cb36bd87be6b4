/*
 * Keeps a copy of the weapon prefab attached to a hand bone. Equipping creates the copy and then
 * runs AttachWeapon, which the hand switches also use, so a switch moves the existing copy instead
 * of making another. Bones are looked up before each attach, but only while their link is unset.
 */
#include "hero/logic/hero_scarf_weapon_holder.h"

#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"

namespace game {
namespace {

// This object or the first descendant of that name, depth first.
engine::Transform* FindNamed(engine::Transform* node, const std::string& name) {
    if (node->gameObject()->name() == name) return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (engine::Transform* found = FindNamed(node->GetChild(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

void HeroScarfWeaponHolder::Awake() {
    ResolveHandBones();
    if (equipOnAwake) EquipConfiguredWeapon();
}

void HeroScarfWeaponHolder::OnCloned(const engine::CloneMap& clones) {
    weaponPrefab.Remap(clones);
    rightHand.Remap(clones);
    leftHand.Remap(clones);
    weaponInstance = clones.Remap(weaponInstance);
}

void HeroScarfWeaponHolder::ResolveHandBones() {
    if (!rightHand) rightHand.SetTarget(FindNamed(transform(), rightHandBoneName));
    if (!leftHand) leftHand.SetTarget(FindNamed(transform(), leftHandBoneName));
}

void HeroScarfWeaponHolder::EquipConfiguredWeapon() {
    if (!weaponPrefab) return;
    // A missing prefab has already returned above, so in that case the current weapon stays in
    // place.
    if (weaponInstance) engine::Destroy(weaponInstance.Get());
    weaponInstance = engine::Instantiate(*weaponPrefab.Get());
    if (weaponInstance) weaponInstance->SetActive(true);
    AttachWeapon();
}

void HeroScarfWeaponHolder::EquipRightHand() {
    hand = HeroWeaponHand::Right;
    AttachWeapon();
}

void HeroScarfWeaponHolder::EquipLeftHand() {
    hand = HeroWeaponHand::Left;
    AttachWeapon();
}

void HeroScarfWeaponHolder::AttachWeapon() {
    ResolveHandBones();
    engine::Transform* bone = hand == HeroWeaponHand::Right ? rightHand.Get() : leftHand.Get();
    // The hand switches have stored their choice before this return, so a later attach uses the
    // new hand.
    if (!weaponInstance || bone == nullptr) return;
    engine::Transform* weapon = weaponInstance->transform();
    // Parenting comes first because the pose set below is relative to the bone.
    weapon->SetParent(bone, false);
    weapon->SetLocalPosition(localPosition);
    weapon->SetLocalRotation(engine::VectorMath::Euler(localEulerAngles));
    weapon->SetLocalScale(localScale);
}

}  // namespace game
