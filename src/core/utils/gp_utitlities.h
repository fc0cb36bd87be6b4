#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <typeinfo>

#include "engine/object.h"
#include "engine/platform/static_resets.h"

namespace game {

// How the registry reads a hero; the hero's own code specialises it with
//   static glm::vec3 Position(const Hero&)    the hero's world position
//   static bool IsUntargetable(const Hero&)   its stats component is alive and marks him untargetable
template <class Hero>
struct HeroTraits;

// The hero of the current run, read by enemies, bosses and drops. Its position is read once and kept until
// the next registration or ResetCache (which the run loop calls once per frame); without a hero the last
// position read stands. Every boot starts with no hero at the origin.
template <class Hero>
class HeroRegistry {
public:
    static void RegisterPlayer(engine::Ref<Hero> player) {
        (void)&resetAtBoot_;
        hero_ = std::move(player);
        cacheValid_ = false;
    }

    // Only the registered hero is cleared; a destroyed registered hero also matches a missing one.
    static void UnregisterPlayer(const engine::Ref<Hero>& player) {
        const bool same = hero_.Raw() == player.Raw() || (!hero_.Alive() && !player.Alive());
        if (!same) return;
        hero_ = {};
        cacheValid_ = false;
    }

    static Hero* GetPlayerControl() { return hero_.Get(); }

    static glm::vec3 GetPlayerPosition() {
        if (!cacheValid_ && hero_.Alive()) {
            cachedPosition_ = HeroTraits<Hero>::Position(*hero_.Get());
            cacheValid_ = true;
        }
        return cachedPosition_;
    }

    static bool IsPlayerUntargetable() {
        return hero_.Alive() && HeroTraits<Hero>::IsUntargetable(*hero_.Get());
    }

    // Forgets the cached position only: the registered hero stays.
    static void ResetCache() { cacheValid_ = false; }

private:
    static void ResetAtBoot() {
        hero_ = {};
        cacheValid_ = false;
        cachedPosition_ = glm::vec3(0.0f);
    }

    static inline engine::Ref<Hero> hero_;
    static inline glm::vec3 cachedPosition_{0.0f};
    static inline bool cacheValid_ = false;
    static inline const engine::StaticResetRegistration resetAtBoot_{
        std::string("HeroRegistry<") + typeid(Hero*).name() + ">", [] { ResetAtBoot(); }};
};

class PlayerControl;
using GP_Utitlities = HeroRegistry<PlayerControl>;

}  // namespace game
