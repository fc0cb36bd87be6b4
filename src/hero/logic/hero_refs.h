/*
 * Holds links to projectile templates and hand sockets, which the weapon logics read through
 * accessors that ask the link for its current object. A class that adds links overrides OnCloned
 * and Describe, calling its direct parent's version first and then handling its own members, so
 * the chain covers the inherited ones too. A newly added link needs a line in both: Remap to
 * follow the clone map, and Member to be shown to the visitor.
 */
#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "hero/logic/hero_refs_base.h"

namespace game {

// The references each weapon-logic family reads from the hero model. Templates are links into the hero's
// own template (an inactive child carrying the projectile), so a hero copy fires copies of its own.

class HeroBowRefs : public HeroRefsBase {
public:
    engine::ObjectLink<engine::GameObject> arrowProjectilePrefab;

    engine::GameObject* ArrowProjectilePrefab() const { return arrowProjectilePrefab.Get(); }

    // This override replaces the base version, so without the explicit base call the sockets would
    // not go through the clone map.
    void OnCloned(const engine::CloneMap& clones) override {
        HeroRefsBase::OnCloned(clones);
        arrowProjectilePrefab.Remap(clones);
    }
    // Self is deduced, so one body serves const and mutable objects. A static template cannot be
    // virtual, so the base members are visited only because of the explicit call.
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        HeroRefsBase::Describe(v, self);
        v.Member("arrowProjectilePrefab", self.arrowProjectilePrefab);
    }
};

// The hand sockets are direct links of their own, separate from the id-based list that GetSocket
// searches.
class DualHandHeroRefs : public HeroRefsBase {
public:
    engine::ObjectLink<engine::GameObject> basicProjectilePrefab;
    engine::ObjectLink<engine::Transform> leftHandSocket;
    engine::ObjectLink<engine::Transform> rightHandSocket;

    engine::GameObject* BasicProjectilePrefab() const { return basicProjectilePrefab.Get(); }
    engine::Transform* LeftHandSocket() const { return leftHandSocket.Get(); }
    engine::Transform* RightHandSocket() const { return rightHandSocket.Get(); }

    void OnCloned(const engine::CloneMap& clones) override {
        HeroRefsBase::OnCloned(clones);
        basicProjectilePrefab.Remap(clones);
        leftHandSocket.Remap(clones);
        rightHandSocket.Remap(clones);
    }
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        HeroRefsBase::Describe(v, self);
        v.Member("basicProjectilePrefab", self.basicProjectilePrefab);
        v.Member("leftHandSocket", self.leftHandSocket);
        v.Member("rightHandSocket", self.rightHandSocket);
    }
};

class HeroGunnerRefs : public DualHandHeroRefs {
public:
    engine::ObjectLink<engine::GameObject> twinShotProjectilePrefab;
    // A plain value needs no remapping, so OnCloned leaves it out while Describe still passes it
    // on.
    float twinShotVisualScale = 1.6f;

    engine::GameObject* TwinShotProjectilePrefab() const { return twinShotProjectilePrefab.Get(); }
    float TwinShotVisualScale() const { return twinShotVisualScale; }

    void OnCloned(const engine::CloneMap& clones) override {
        DualHandHeroRefs::OnCloned(clones);
        twinShotProjectilePrefab.Remap(clones);
    }
    // The parent calls its own parent in turn, so the visitor sees the sockets, then the basic
    // projectile and both hands, then the two members here.
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        DualHandHeroRefs::Describe(v, self);
        v.Member("twinShotProjectilePrefab", self.twinShotProjectilePrefab);
        v.Member("twinShotVisualScale", self.twinShotVisualScale);
    }
};

// The inherited OnCloned and Describe already cover this type. It is still distinct: a
// dynamic_cast to it fails on a HeroGunnerRefs.
class HeroQiMasterRefs : public DualHandHeroRefs {};

class HeroMageRefs : public HeroRefsBase {
public:
    engine::ObjectLink<engine::GameObject> magicProjectilePrefab;

    // HeroMageLogic passes this accessor as a template argument, so it must stay a const method
    // without parameters that returns engine::GameObject*.
    engine::GameObject* MagicProjectilePrefab() const { return magicProjectilePrefab.Get(); }

    void OnCloned(const engine::CloneMap& clones) override {
        HeroRefsBase::OnCloned(clones);
        magicProjectilePrefab.Remap(clones);
    }
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        HeroRefsBase::Describe(v, self);
        v.Member("magicProjectilePrefab", self.magicProjectilePrefab);
    }
};

class HeroWindyRefs : public HeroRefsBase {
public:
    engine::ObjectLink<engine::GameObject> windProjectilePrefab;

    // Bound as a template argument by HeroWindyLogic, so its signature is fixed in the same way as
    // the mage's accessor.
    engine::GameObject* WindProjectilePrefab() const { return windProjectilePrefab.Get(); }

    void OnCloned(const engine::CloneMap& clones) override {
        HeroRefsBase::OnCloned(clones);
        windProjectilePrefab.Remap(clones);
    }
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        HeroRefsBase::Describe(v, self);
        v.Member("windProjectilePrefab", self.windProjectilePrefab);
    }
};

class HeroSamuraiRefs : public HeroRefsBase {
public:
    engine::ObjectLink<engine::GameObject> kazekiriProjectilePrefab;

    // A null result is allowed here: the samurai's projectile cache then falls back to its shared
    // template.
    engine::GameObject* KazekiriProjectilePrefab() const { return kazekiriProjectilePrefab.Get(); }

    void OnCloned(const engine::CloneMap& clones) override {
        HeroRefsBase::OnCloned(clones);
        kazekiriProjectilePrefab.Remap(clones);
    }
    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        HeroRefsBase::Describe(v, self);
        v.Member("kazekiriProjectilePrefab", self.kazekiriProjectilePrefab);
    }
};

}  // namespace game
