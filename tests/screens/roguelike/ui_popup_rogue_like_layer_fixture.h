/*
 * Builds the scene for tests of the roguelike popup: a paused run, a hero, a scripted offer
 * generator and the popup with its slots and buttons. An offer goes from the generator through
 * RoguelikeSystem::TryGenerateRerollOffer into SetupOffer; what the picks did is then read back
 * through the analytics events, the gem count, the hero's stats and the card scales. The
 * constructor's order matters: services and resources first, then run, offers and hero, with the
 * popup after them and analytics last, since starting it steps frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/progression_unlock/progression_bar_config.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "progression/progression_bar_fixture.h"
#include "roguelike/hero_stat_card_data.h"
#include "roguelike/roguelike_config_so.h"
#include "roguelike/roguelike_offer_system.h"
#include "roguelike/roguelike_system.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"
#include "screens/roguelike/ui_popup_rogue_like_layer.h"
#include "screens/roguelike/ui_skill_upgrade_item.h"
#include "screens/roguelike/ui_stat_upgrade_item.h"
#include "screens/run/ui_game_play_layer.h"
#include "support/analytics_ready.h"

namespace game::testing {

// A generator that hands out the offers a test queued, then three stat cards.
class ScriptedOfferSystem : public RoguelikeOfferSystem {
public:
    // Ignores the number of picks: a queued offer is returned at whatever length the test gave it.
    // The queue is served first in, first out, and once it is empty each call builds the default
    // three cards from the hero's current stats.
    std::vector<RoguelikeCard> GenerateOffer(PlayerControl& hero, int /*picksPerOffer*/) override {
        // Counted before the queue is looked at, so default offers are included.
        ++generated;
        if (queued.empty()) return ThreeStatCards(hero.GetCombatStats());
        // Moved out before pop_front, which destroys the element that front() refers to.
        std::vector<RoguelikeCard> next = std::move(queued.front());
        queued.pop_front();
        return next;
    }
    int CountEmptySkillSlots(PlayerControl& /*hero*/) const override { return 1; }

    // The order here becomes the slot order: DamagePunch in slot 0, RangePunch in 1,
    // CriticalChange in 2. Tests that check the order of upgrades depend on it.
    static std::vector<RoguelikeCard> ThreeStatCards(const CombatStats* stats) {
        return {StatCard(StatsType::DamagePunch, 10, stats), StatCard(StatsType::RangePunch, 20, stats),
                StatCard(StatsType::CriticalChange, 30, stats)};
    }
    // The formula type is the same for all cards made here, so they differ just in stat and value.
    static HeroStatCardData StatCard(StatsType stat, float value, const CombatStats* stats) {
        StatUpgradeInfor upgrade;
        upgrade.StatsType = stat;
        upgrade.FormulaType = StatFormulaType::MultiplyPercentIncrease;
        upgrade.Value = value;
        return HeroStatCardData(upgrade, stats);
    }

    std::deque<std::vector<RoguelikeCard>> queued;
    int generated = 0;
};

// A run mode whose paid level-up actions can be switched off, as the challenge modes do.
class RewardedActionRunMode : public RecordingRunMode {
public:
    using RecordingRunMode::RecordingRunMode;
    // Reads the flag on each call, so a test can switch the actions off after the run mode has
    // been handed over.
    bool OpenRewardedActionRogueLike() override { return opensRewardedActions; }
    bool opensRewardedActions = true;
};

// A paused run with its hero, the offer system with a scripted generator (2 ads of each action, reroll
// 50 gems, claim all 100), the paid actions unlocked, 1000 gems, and the popup built in code: three
// 200 x 300 slots at x -250, 0 and 250 under a 720 x 1280 canvas, their views, the paid-action buttons
// with icons and counters, and the pick and round texts. No entrance animation, no HUD, no layer manager.
class UIPopupRogueLikeLayerFixture : public ProgressionBarFixture {
protected:
    // Without analytics started no frame is stepped before the test, and the events wait unsent.
    explicit UIPopupRogueLikeLayerFixture(bool startAnalytics = true) {
        // The member initialisers run before this body, so analytics already exists although it is
        // declared near the end of the class. The fixture keeps its own shared pointer to read the
        // events from the same object that the game code reports to.
        engine::OutsideServices::Install(std::static_pointer_cast<engine::AnalyticsService>(analytics));
        holder->ProgressionBarConfigSO->ShopUnlockCompletedRuns = 0;
        Player().GameResources->ChangeResource(ResourceTypes::Gem, 1000);

        gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        auto mode = std::make_unique<RewardedActionRunMode>(&runLog);
        // Taken before the move, after which mode is empty. The manager owns the run mode, so this
        // pointer is good only while the manager keeps it.
        runMode = mode.get();
        gameplay->SetRunMode(std::move(mode));
        gameplay->ChangeState(GameplayState::Ready);

        system = engine::GameObject::Create("offers")->AddComponent<RoguelikeSystem>();
        // The fixture and the system share this one generator, so offers queued or limits changed
        // by a test take effect in the system too.
        generator = std::make_shared<ScriptedOfferSystem>();
        generator->roguelikeConfig = std::make_shared<RoguelikeConfigSO>();
        system->offerSystem = generator;

        engine::GameObject* heroObject = engine::GameObject::Create("hero");
        // Added before PlayerControl, so it is already on the object when that component arrives.
        heroObject->AddComponent<PlayerGameplayStats>();
        hero = heroObject->AddComponent<PlayerControl>();
        hero->Init({.DamagePunch = 10, .RangePunch = 2, .RatePunch = 1, .Health = 100});
        gameplay->PauseGameplay();
        BuildPopup();
        if (startAnalytics) StartAnalyticsGranted(host);
    }
    // The active HUD is a static pointer that outlives the fixture. Without this, the next test
    // would find a HUD from a scene that is gone.
    ~UIPopupRogueLikeLayerFixture() override { UIGamePlayLayer::SetActiveInstance(nullptr); }

    template <class T>
    static T* AddNode(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* node = engine::GameObject::Create(name);
        node->transform()->SetParent(parent.transform(), false);
        node->AddComponent<engine::RectTransform>();
        // The node already has its RectTransform from the line above. Asking for that type returns
        // the existing one instead of adding a second.
        if constexpr (std::is_same_v<T, engine::RectTransform>) {
            return node->GetComponent<engine::RectTransform>();
        } else {
            return node->AddComponent<T>();
        }
    }

    void BuildPopup() {
        root = engine::GameObject::Create("popup");
        // Inactive until the layout and its references are complete, because the popup looks for
        // its slots when it wakes.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasGroup>();
        popup = AddPopupLayout(*root);
        popup->Reset();
        // Collected in slot order, so cards[i] is the card of slot i. The names must match those
        // that AddPopupLayout gives its nodes.
        for (const char* name : {"CardSlot0", "CardSlot1", "CardSlot2"})
            cards.push_back(root->transform()
                                ->FindDescendant(name)
                                ->FindDescendant("Card")
                                ->gameObject()
                                ->GetComponent<engine::RectTransform>());
        root->SetActive(true);
    }

    // The popup's nodes under object and the popup on it, its references set (the slots are found on Awake).
    static UIPopupRogueLikeLayer* AddPopupLayout(engine::GameObject& object) {
        // The object should still be inactive when it is passed in, so that the popup wakes with
        // its slots in place.
        for (int index = 0; index < 3; ++index) {
            auto* slot = AddNode<engine::RectTransform>(object, "CardSlot" + std::to_string(index));
            slot->SetSizeDelta({200, 300});
            // Gives x = -250, 0 and 250, which leaves gaps of 50 between slots 200 wide.
            slot->SetAnchoredPosition({-250.0f + 250.0f * static_cast<float>(index), 0});
            auto* card = AddNode<engine::RectTransform>(*slot->gameObject(), "Card");
            card->SetSizeDelta({200, 300});
            // The 10 units upwards make the card's resting place differ from the slot's origin, so
            // a card reset to zero wouldn't pass for one that has reached its target.
            card->SetAnchoredPosition({0, 10});
            // Both views hang under each card, so any slot can show a stat or a skill.
            auto* stat = AddNode<UIStatUpgradeItem>(*card->gameObject(), "StatUpgradeItem");
            stat->selectBtn = AddNode<engine::Button>(*stat->gameObject(), "Select");
            auto* skill = AddNode<UISkillUpgradeItem>(*card->gameObject(), "SkillUpgradeItem");
            skill->selectBtn = AddNode<engine::Button>(*skill->gameObject(), "Select");
        }
        engine::GameObject* actions = AddNode<engine::RectTransform>(object, "actions")->gameObject();
        auto* layer = object.AddComponent<UIPopupRogueLikeLayer>();
        layer->rewardedActionsGroup = actions;
        layer->rerollButton = AddNode<engine::Button>(*actions, "reroll");
        layer->claimAllButton = AddNode<engine::Button>(*actions, "claim_all");
        engine::GameObject& reroll = *layer->rerollButton->gameObject();
        engine::GameObject& claimAll = *layer->claimAllButton->gameObject();
        layer->rerollIconAds = AddNode<engine::Image>(reroll, "ad")->gameObject();
        layer->rerollIconGem = AddNode<engine::Image>(reroll, "gem")->gameObject();
        layer->rerollAdsAmountRoot = AddNode<engine::RectTransform>(reroll, "ads_left")->gameObject();
        // The text is a child of the amount root, so hiding that root hides the number with it.
        layer->rerollAdsAmountText =
            AddNode<engine::Text>(*layer->rerollAdsAmountRoot.Get(), "ads_left_text");
        layer->rerollGemCostText = AddNode<engine::Text>(reroll, "price");
        layer->claimAllIconAds = AddNode<engine::Image>(claimAll, "ad")->gameObject();
        layer->claimAllIconGem = AddNode<engine::Image>(claimAll, "gem")->gameObject();
        layer->claimAllAdsAmountRoot = AddNode<engine::RectTransform>(claimAll, "ads_left")->gameObject();
        layer->claimAllAdsAmountText =
            AddNode<engine::Text>(*layer->claimAllAdsAmountRoot.Get(), "ads_left_text");
        layer->claimAllGemCostText = AddNode<engine::Text>(claimAll, "price");
        layer->selectedCardsText = AddNode<engine::Text>(object, "picks");
        layer->roundText = AddNode<engine::Text>(object, "round");
        layer->selectedCardsTerm.clear();
        layer->roundTerm.clear();
        return layer;
    }

    // A HUD whose attack-stats display sits at (100, -400) of the same canvas size.
    engine::RectTransform* AddHud() {
        // Call this before ShowOffer, so the HUD is there when the cards take their starting
        // positions.
        engine::GameObject* hudRoot = engine::GameObject::Create("hud");
        hudRoot->SetActive(false);
        hudRoot->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        hudRoot->AddComponent<engine::Canvas>();
        auto* hud = hudRoot->AddComponent<UIGamePlayLayer>();
        auto* attackStats = AddNode<engine::RectTransform>(*hudRoot, "AttackStats");
        attackStats->SetAnchoredPosition({100, -400});
        hud->attackStatsRectTransform = attackStats;
        // The root is never activated here, so the instance is registered by hand; the fixture's
        // destructor clears it again.
        UIGamePlayLayer::SetActiveInstance(hud);
        return attackStats;
    }

    // Shows the popup with the generator's next offer, single pick.
    void ShowOffer(int picks = 1, int round = 0, int rounds = 0) {
        // A failed ASSERT leaves just this helper, and the calling test goes on without an offer.
        // A queued offer is used up by the call.
        std::vector<RoguelikeCard> offer;
        ASSERT_TRUE(system->TryGenerateRerollOffer(offer, picks));
        popup->ShowLayerAsync();
        popup->SetupOffer(offer, picks, round, rounds);
    }
    void ShowReadyOffer(int picks = 1) {
        ShowOffer(picks);
        // 120 frames are 2 s at 1/60 s each, well above the roughly 1.06 s that three cards take.
        ASSERT_TRUE(host.StepUntil([&] { return popup->IsReadyForSelection(); }, 120));
    }
    // Steps frames for about that many seconds of unscaled time.
    void StepSeconds(float seconds) { host.Step(static_cast<int>(seconds / host.frameSeconds() + 0.5f)); }

    CombatStats& Stats() { return *hero->GetCombatStats(); }
    int Gems() const { return DataManager::GetResourceAmount(ResourceTypes::Gem); }
    // The item names of the "item_upgrades" events, in order.
    std::vector<std::string> UpgradedItems() const {
        // Covers the whole test so far, so compare with an earlier count to see what one action
        // added. Events wait unsent until analytics is started, so start it first.
        std::vector<std::string> names;
        for (const auto& event : analytics->Events()) {
            // The at call throws if such an event carries no item name.
            if (event.name == "item_upgrades") names.push_back(event.parameters.at("item_name"));
        }
        return names;
    }
    // Reads x alone as the card's scale.
    float CardScale(int slot) const { return cards[static_cast<size_t>(slot)]->transform()->localScale().x; }

    std::shared_ptr<engine::SandboxAnalytics> analytics = std::make_shared<engine::SandboxAnalytics>();
    std::vector<std::string> runLog;
    GameplayManager* gameplay = nullptr;
    RewardedActionRunMode* runMode = nullptr;
    RoguelikeSystem* system = nullptr;
    std::shared_ptr<ScriptedOfferSystem> generator;
    PlayerControl* hero = nullptr;
    engine::GameObject* root = nullptr;
    UIPopupRogueLikeLayer* popup = nullptr;
    std::vector<engine::RectTransform*> cards;
};

}  // namespace game::testing
