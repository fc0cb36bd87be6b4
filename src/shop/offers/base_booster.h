#pragma once

#include <memory>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "offers/boosters/booster_data_so.h"

namespace game {

// The base of the booster buttons: a booster, its lock and its purchase options. The base only wires the
// button's click to OnButtonClick; every action is the derived booster's.
class BaseBooster : public engine::Behaviour {
public:
    std::shared_ptr<const BoosterDataSO> BoosterData;
    engine::ObjectLink<engine::Button> button;
    engine::ObjectLink<engine::GameObject> boosterLockGO;
    engine::ObjectLink<engine::GameObject> boosterGO;
    engine::ObjectLink<engine::Text> boosterLockText;

    // With a button, adds OnButtonClick as its click listener.
    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;

    virtual void ChangeLockStateBooster() = 0;
    virtual void OnButtonClick() = 0;
    virtual void ExecuteBooster() = 0;
    virtual void BuyBooster() = 0;
    virtual void OnBuyBoosterByGold() = 0;
    virtual void OnBuyBoosterByAds() = 0;
};

}  // namespace game
