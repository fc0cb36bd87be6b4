#pragma once

#include "core/mono_singleton.h"
#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"

namespace engine {
class RectTransform;
}

namespace game {

// Flies energy icons into the piggy bank when a run starts. The piggy bank's counter listens on
// kEnergyFlyChannel and flies the icons itself from the rectangle bound there. Main thread only.
class PiggyBankEnergyFlyAnimator : public MonoSingleton<PiggyBankEnergyFlyAnimator> {
public:
    static constexpr int kEnergyFlyChannel = 1001;

    engine::ObjectLink<engine::GameObject> flyTemplate;
    // Seconds one icon flies.
    float flyDuration = 0.8f;
    // Longest random delay of an icon when more than one flies.
    float randomDelay = 0.2f;
    int flyIconCount = 1;
    // The piggy bank is unlocked, has a collection and is not full; set by the piggy bank. The game has no
    // piggy bank yet, so it stays false and no fly plays.
    bool piggyBankCollecting = false;

    // An animator exists, is active, has its fly template and the piggy bank collects.
    static bool CanPlay();
    // Binds the fly channel with the start rectangle when it can play.
    void Play(engine::RectTransform* start) const;
    // The fly's length, its random delay included when more than one icon flies.
    float TotalFlyDuration() const { return flyDuration + (flyIconCount > 1 ? randomDelay : 0.0f); }

    void OnCloned(const engine::CloneMap& clones) override { flyTemplate.Remap(clones); }
};

}  // namespace game
