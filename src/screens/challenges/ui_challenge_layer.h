#pragma once

#include <memory>
#include <string>
#include <vector>

#include "challenges/challenge_database_so.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "events/carnival/challenge_type.h"
#include "screens/challenges/ui_challenge_view.h"
#include "ui/layers/layer_base.h"

namespace game {

// The challenge screen: one card per configured challenge, then the coming-soon card; the whole screen's
// locked face while the challenge screen is still locked. The cards are rebuilt at each initialisation and
// refreshed on progress changes, daily refills, pass changes and each show. Main thread only.
class UIChallengeLayer : public LayerBase {
public:
    UIChallengeLayer() : LayerBase(LayerType::ChallengeLayer) {}

    std::shared_ptr<const ChallengeDatabaseSO> challengeDatabase;
    engine::ObjectLink<UIChallengeView> viewTemplate;
    engine::ObjectLink<engine::Transform> viewContainer;
    engine::ObjectLink<engine::GameObject> comingSoonTemplate;
    engine::ObjectLink<engine::GameObject> unlockedScreen;
    engine::ObjectLink<engine::GameObject> lockedScreen;
    engine::ObjectLink<engine::Text> lockConditionText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("viewTemplate", self.viewTemplate);
        v.Member("viewContainer", self.viewContainer);
        v.Member("comingSoonTemplate", self.comingSoonTemplate);
        v.Member("unlockedScreen", self.unlockedScreen);
        v.Member("lockedScreen", self.lockedScreen);
        v.Member("lockConditionText", self.lockConditionText);
    }

    // Starts the daily refills with the screen's database, subscribes the refreshes, builds the cards and
    // writes the lock condition.
    void InitData() override;
    void ShowLayerAsync() override;
    void RefreshChallengeViews();
    // "feature_unlock_condition_percent" of the last milestone unlocking the challenge screen; empty
    // without one.
    static std::string TextConditionUnlock();

    const std::vector<engine::Ref<UIChallengeView>>& views() const { return views_; }
    engine::GameObject* comingSoon() const { return comingSoon_.Get(); }

    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnProgressChanged(ChallengeType type);
    void SpawnChallengeViews();
    void ClearChallengeViews();
    void SpawnComingSoon();

    std::vector<engine::Ref<UIChallengeView>> views_;
    engine::Ref<engine::GameObject> comingSoon_;
};

}  // namespace game
