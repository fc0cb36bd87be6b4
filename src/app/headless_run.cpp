// The headless job's run report and its helpers:
// - RunReport: the run's lines, the end panel's claim (the panel, a stand-alone end screen, a screen above
//   the panel, the chest reveal), the offer's cards, the menu loop's menu and the per-frame update;
// - the stage, hero, skill and card helpers the job's options use.
#include "app/headless_run.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "config/progression_unlock/progression_milestone_config.h"
#include "config/stage_config.h"
#include "core/game_event_bus.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "enemies/enemies_controller.h"
#include "engine/platform/log.h"
#include "engine/ui/ui_driver.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_control.h"
#include "pets/combat/pet_combat_runtime.h"
#include "progression/end_game/end_game_collected_items_utility.h"
#include "progression/hero_ownership.h"
#include "roguelike/hero_skill_unlock_service.h"
#include "roguelike/roguelike_offer_keys.h"
#include "run/equipment/equipment_run_snapshot.h"
#include "run/gameplay_manager.h"
#include "screens/end_game/end_game_screen_layer.h"
#include "screens/end_game/end_screen_choice.h"
#include "screens/end_game/ui_end_game_layer.h"
#include "screens/end_game/ui_keep_playing_layer.h"
#include "screens/equipment/ui_popup_open_chess_equipment.h"
#include "screens/main_menu/start_game_button.h"
#include "screens/roguelike/ui_popup_rogue_like_layer.h"
#include "screens/run/ui_game_play_layer.h"
#include "screens/shop/chest_shop.h"
#include "skills/framework/base_abilities.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_type_name.h"
#include "ui/widgets/buttons/close_last_group_layer_button.h"

namespace app {

namespace {

const char* HeadlessCurrencyName(game::ResourceTypes type) {
    switch (type) {
        case game::ResourceTypes::Gold:
            return "gold";
        case game::ResourceTypes::Gem:
            return "gems";
        case game::ResourceTypes::Ruby:
            return "rubies";
        case game::ResourceTypes::Diamond:
            return "diamonds";
        default:
            return "other";
    }
}

int RunStageId(const game::GameplayManager& gameplay) {
    const std::shared_ptr<game::StageConfigSO> stage = gameplay.CurrentStage();
    return stage ? stage->StageID : 0;
}

}  // namespace

RunReport::RunReport(std::ostream& out, int runs, bool menuLoop)
    : out_(out),
      runs_(runs),
      menuLoop_(menuLoop),
      runStartHandler_(game::ActionSealed<game::EquipmentRunState::Snapshot>::Handler::Closure(
          [this](const game::EquipmentRunState::Snapshot& snapshot) { OnRunStarted(snapshot); })),
      waveHandler_(game::MulticastDelegate<int>::Handler::Closure([this](int wave) { OnWaveStarted(wave); })),
      unlockHandler_(game::MulticastDelegate<const game::ProgressionMilestoneConfig&, int>::Handler::Closure(
          [this](const game::ProgressionMilestoneConfig& milestone, int kills) {
              OnMilestoneUnlocked(milestone, kills);
          })),
      claimHandler_(game::MulticastDelegate<const game::EndGameClaimFlow::ClaimReport&>::Handler::Closure(
          [this](const game::EndGameClaimFlow::ClaimReport& report) { OnEndGameClaimed(report); })),
      chestHandler_(game::MulticastDelegate<game::KeyType, game::ChestPaymentMethod, int>::Handler::Closure(
          [this](game::KeyType keyType, game::ChestPaymentMethod method, int count) {
              out_ << fmt::format("chest: {} x{} by {}\n", keyType == game::KeyType::Gold ? "Gold" : "Silver",
                                  count, game::ChestPaymentMethodName(method));
          })),
      menuOffers_(out),
      interstitials_(out) {
    game::EquipmentRunState::RunStarted.Register(runStartHandler_);
    game::GameplayManager::OnWaveStarted += waveHandler_;
    game::GameEventManager::OnProgressionMilestoneUnlocked += unlockHandler_;
    game::EndGameClaimFlow::OnClaimed += claimHandler_;
    game::ChestShop::OnBatchOpened += chestHandler_;
}

RunReport::~RunReport() {
    game::EquipmentRunState::RunStarted.UnRegister(runStartHandler_);
    game::GameplayManager::OnWaveStarted -= waveHandler_;
    game::GameEventManager::OnProgressionMilestoneUnlocked -= unlockHandler_;
    game::EndGameClaimFlow::OnClaimed -= claimHandler_;
    game::ChestShop::OnBatchOpened -= chestHandler_;
}

// Gold, gems, diamonds and rubies always, then any other currency and the keys the plan held.
void RunReport::OnEndGameClaimed(const game::EndGameClaimFlow::ClaimReport& report) {
    std::vector<std::pair<std::string, int>> granted = {
        {"gold", 0}, {"gems", 0}, {"diamonds", 0}, {"rubies", 0}};
    const auto add = [&granted](const std::string& name, int amount) {
        auto found = std::ranges::find(granted, name, &std::pair<std::string, int>::first);
        if (found == granted.end()) found = granted.insert(granted.end(), {name, 0});
        found->second += amount;
    };
    if (report.Plan) {
        for (const game::EndGameRewardPlan::ResourceLine& line : report.Plan->Resources())
            add(HeadlessCurrencyName(line.ResourceType), line.ClaimAmount());
        for (const game::RewardItemPtr& reward : report.Plan->ConvertedRewards()) {
            game::ResourceTypes currency = game::ResourceTypes::Gold;
            if (game::EndGameCollectedItemsUtility::TryGetResourceType(reward->RewardType, currency))
                add(HeadlessCurrencyName(currency), reward->Quantity);
        }
        for (const game::EndGameRewardPlan::KeyLine& key : report.Plan->Keys())
            add(key.KeyType == game::KeyType::Gold ? "gold keys" : "silver keys", key.Count);
    }
    std::string line = "claim:";
    for (size_t i = 0; i < granted.size(); ++i)
        line += fmt::format("{} {} +{}", i == 0 ? "" : ",", granted[i].first, granted[i].second);
    out_ << line << (report.Doubled ? " (doubled)\n" : "\n");
    claimPending_ = false;
    claimed_ = true;
}

void RunReport::Loop(int64_t frame, const char* step) {
    if (menuLoop_) out_ << fmt::format("loop: frame {} {}\n", frame, step);
}

// Presses "continue" once the panel's buttons take presses; a press that does not reach it is tried again
// next frame. In the menu loop the panel is told ready, and the bot presses it.
void RunReport::ClaimEndPanel(int64_t frame) {
    if (game::EndScreenChoice::Forced) {
        ClaimEndScreen(frame, *game::EndScreenChoice::Forced);
        return;
    }
    const engine::Ref<game::UIGamePlayLayer> hud = game::UIGamePlayLayer::ActiveInstance();
    const engine::Ref<game::GameplayManager> gameplay = game::GameplayManager::Instance();
    if (!hud || !hud->IsEndGameReady() || hud->IsClaiming()) return;
    if (!gameplay || gameplay->CurrentState() != game::GameplayState::EndGame) return;
    if (game::EndScreenChoice::AbovePanel && !menuLoop_ &&
        UpdateAbovePanel(frame, *game::EndScreenChoice::AbovePanel))
        return;
    if (menuLoop_ && !panelTold_) {
        panelTold_ = true;
        Loop(frame, "end panel ready");
        return;
    }
    if (menuLoop_) return;
    const engine::UiPress press = engine::UiDriver().Press("continueBtn");
    if (press) {
        claimPending_ = false;
    } else if (!pressRefusalTold_) {
        pressRefusalTold_ = true;
        engine::Log::Warning(fmt::format("headless: \"continue\" was not pressed: {}", press.message));
    }
}

// Tells the screen shown once it has finished showing, then presses its plain claim from the next frame on
// (in the menu loop the bot claims it).
void RunReport::ClaimEndScreen(int64_t frame, game::LayerType screenType) {
    const engine::Ref<game::LayerManager> layers = game::LayerManager::Instance();
    if (!layers || layers->IsShowing() || !layers->GetShowingLayerTypes().contains(screenType)) return;
    const auto* screen = dynamic_cast<const game::EndGameScreenLayer*>(layers->GetLayerBase(screenType));
    if (screen == nullptr || screen->IsClaiming() || screen->continueButton.Get() == nullptr) return;
    if (!panelTold_) {
        panelTold_ = true;
        out_ << fmt::format("end screen: {} shown at frame {}\n", game::LayerTypeName(screenType), frame);
        return;
    }
    if (menuLoop_) return;
    const engine::UiPress press =
        engine::UiDriver().Press(screen->continueButton.Get()->gameObject()->name());
    if (press) {
        claimPending_ = false;
    } else if (!pressRefusalTold_) {
        pressRefusalTold_ = true;
        engine::Log::Warning(
            fmt::format("headless: the end screen's claim was not pressed: {}", press.message));
    }
}

namespace {

// The control the job presses on a screen above the panel: its close, or the old end screen's plain claim
// (the victory panel's continue, the lose panel's main menu).
engine::GameObject* AbovePanelControl(game::LayerBase* layer) {
    if (auto* keepPlaying = dynamic_cast<game::UIKeepPlayingLayer*>(layer)) {
        for (const engine::ObjectLink<engine::Button>& close : keepPlaying->closeButtons)
            if (engine::Button* button = close.Get()) return button->gameObject();
        return nullptr;
    }
    if (auto* endGame = dynamic_cast<game::UIEndGameLayer*>(layer)) {
        engine::Button* button = nullptr;
        if (endGame->data().IsWinMatch) {
            if (game::VictoryPanel* victory = endGame->victoryPanel.Get())
                button = victory->continueButton.Get();
        } else if (game::LosePanel* lose = endGame->losePanel.Get()) {
            button = lose->mainMenuButton.Get();
        }
        return button != nullptr ? button->gameObject() : nullptr;
    }
    auto* close = layer != nullptr
                      ? layer->gameObject()->GetComponentInChildren<game::CloseLastGroupLayerButton>()
                      : nullptr;
    return close != nullptr && close->button ? close->button->gameObject() : nullptr;
}

}  // namespace

// Opens the screen over the ready panel, tells it shown once it has finished showing, presses its control
// after the hold and waits until it is gone; then the panel is the job's again.
bool RunReport::UpdateAbovePanel(int64_t frame, const game::EndScreenChoice::AbovePanelScreen& screen) {
    if (aboveDone_) return false;
    const engine::Ref<game::LayerManager> layers = game::LayerManager::Instance();
    if (!layers) return false;
    if (layers->IsShowing()) return true;
    const bool shown = layers->GetShowingLayerTypes().contains(screen.Screen);
    if (!aboveOpened_) {
        aboveOpened_ = true;
        if (!game::EndScreenChoice::OpenAbovePanel(screen)) aboveDone_ = true;
        return !aboveDone_;
    }
    if (abovePressed_) {
        aboveDone_ = !shown;
        return !aboveDone_;
    }
    if (!aboveShownAt_) {
        if (!shown) return true;
        aboveShownAt_ = frame;
        out_ << fmt::format("end screen: {} shown at frame {}\n", game::LayerTypeName(screen.Screen), frame);
        return true;
    }
    if (frame - *aboveShownAt_ < kAbovePanelHoldFrames) return true;
    engine::GameObject* control = AbovePanelControl(layers->GetLayerBase(screen.Screen));
    if (control == nullptr) {
        engine::Log::Warning("headless: the screen above the panel has no control to press; it is closed");
        layers->CloseLastLayerGroup();
        abovePressed_ = true;
        return true;
    }
    const engine::UiPress press = engine::UiDriver().Press(control->name());
    if (press) {
        abovePressed_ = true;
    } else if (!pressRefusalTold_) {
        pressRefusalTold_ = true;
        engine::Log::Warning(
            fmt::format("headless: the screen above the panel was not pressed: {}", press.message));
    }
    return true;
}

// A claim's chest reveal waits for a tap once its last chest has opened; the job gives it.
void RunReport::TapFinishedChestReveal() {
    const engine::Ref<game::LayerManager> layers = game::LayerManager::Instance();
    if (!layers || layers->IsShowing() ||
        !layers->GetShowingLayerTypes().contains(game::LayerType::PopupOpenChessEquipment))
        return;
    const auto* reveal = dynamic_cast<const game::UIPopupOpenChessEquipment*>(
        layers->GetLayerBase(game::LayerType::PopupOpenChessEquipment));
    if (reveal == nullptr || reveal->isSequenceRunning()) return;
    const engine::Button* tap = reveal->tapToContinueButton.Get();
    if (tap != nullptr && tap->gameObject()->activeInHierarchy())
        engine::UiDriver().Press(tap->gameObject()->name());
}

namespace {

// "card: level L shown at frame F, picked K" for the popup's card at index.
void TellPickedCard(std::ostream& out, const game::UIPopupRogueLikeLayer& popup, int index) {
    const game::PlayerControl* hero = game::GP_Utitlities::GetPlayerControl();
    const game::CombatStats* stats = hero != nullptr ? hero->GetCombatStats() : nullptr;
    out << fmt::format("card: level {} shown at frame {}, picked {}\n", stats != nullptr ? stats->Level() : 0,
                       popup.OfferSetupFrame(),
                       game::OfferKey(popup.CurrentOfferCards()[static_cast<size_t>(index)]));
}

}  // namespace

// In the menu loop the run's first offer is told, then each card the bot picks; otherwise card 0 is taken.
void RunReport::UpdateOffer(int64_t frame) {
    if (!menuLoop_) {
        PickFirstOfferedCard(out_);
        return;
    }
    TellBotPicks();
    if (cardsTold_) return;
    const game::UIPopupRogueLikeLayer* popup = game::UIPopupRogueLikeLayer::ActiveInstance();
    if (popup != nullptr && popup->IsReadyForSelection()) {
        cardsTold_ = true;
        Loop(frame, "cards shown");
    }
}

// The picked cards stay on the popup while their selection plays out, for frames after the pick.
void RunReport::TellBotPicks() {
    const game::UIPopupRogueLikeLayer* popup = game::UIPopupRogueLikeLayer::ActiveInstance();
    if (popup == nullptr || !popup->HasActiveOffer()) return;
    if (popup->OfferVersion() != pickedOfferVersion_) {
        pickedOfferVersion_ = popup->OfferVersion();
        picksTold_.clear();
    }
    for (const int index : popup->GetPickedIndicesSet()) {
        if (index < 0 || static_cast<size_t>(index) >= popup->CurrentOfferCards().size() ||
            !picksTold_.insert(index).second)
            continue;
        TellPickedCard(out_, *popup, index);
    }
}

// The offer popups the menu's chains put over it are told until the menu is told shown, once it has stayed
// on top with nothing over it for kFramesMenuClear frames; the bot closes them and starts the run in its own
// time.
void RunReport::WatchMenu(int64_t frame) {
    const engine::Ref<game::LayerManager> layers = game::LayerManager::Instance();
    if (!layers || layers->IsShowing()) return;
    if (!menuTold_) menuOffers_.Update(*layers);
    // A showing interstitial covers the menu, and the bot's passes open other tabs and screens.
    if (interstitials_.Showing() || layers->HasPopupGroupOnTop() ||
        !layers->IsTopLayer(game::LayerType::MainMenuLayer)) {
        menuClearSince_.reset();
        return;
    }
    if (menuTold_) return;
    if (!menuClearSince_) menuClearSince_ = frame;
    if (frame - *menuClearSince_ < kFramesMenuClear) return;
    menuTold_ = true;
    Loop(frame, "menu shown");
}

void RunReport::OnMilestoneUnlocked(const game::ProgressionMilestoneConfig& milestone, int targetEnemyKills) {
    out_ << fmt::format("progression: {} unlocked at {} kills\n", milestone.StableId(), targetEnemyKills);
}

void RunReport::OnRunStarted(const game::EquipmentRunState::Snapshot& snapshot) {
    if (!snapshot) return;
    const game::PlayerStats stats = snapshot->Stats();
    out_ << fmt::format("run: hero damage {}, health {}, interval {} s, crit {} %\n", stats.DamagePunch,
                        stats.Health, stats.RatePunch, stats.CriticalChange);
}

void RunReport::OnWaveStarted(int wave) {
    const engine::Ref<game::GameplayManager> gameplay = game::GameplayManager::Instance();
    out_ << fmt::format("run: stage {} wave {} started\n", gameplay ? RunStageId(*gameplay) : 0, wave);
}

void RunReport::Update(int64_t frame, bool menuReachable) {
    InterstitialReport::FollowShowing();
    if (menuLoop_) interstitials_.Update();
    UpdateOffer(frame);
    const engine::Ref<game::GameplayManager> gameplay = game::GameplayManager::Instance();
    if (!gameplay) return;
    const game::GameplayState state = gameplay->CurrentState();
    if (claimPending_) ClaimEndPanel(frame);
    // A screen above the panel that took the run back to the menu ended it without a claim.
    if (claimPending_ && abovePressed_ && state == game::GameplayState::MainMenu) {
        claimPending_ = false;
        claimed_ = true;
    }
    if (claimed_ && state != game::GameplayState::MainMenu && !menuLoop_) TapFinishedChestReveal();
    if (claimed_ && state == game::GameplayState::MainMenu) {
        const engine::Ref<game::LayerManager> layers = game::LayerManager::Instance();
        if (layers && layers->IsShowing()) return;
        claimed_ = false;
        ++runsEnded_;
        Loop(frame, "claimed");
        PrintMenuLine(out_);
        out_.flush();
        return;
    }
    if (state == game::GameplayState::Loop && !inRun_) {
        inRun_ = true;
        ++runsStarted_;
        cardsTold_ = false;
        menuTold_ = false;
        menuClearSince_.reset();
        pressRefusalTold_ = false;
        runTold_ = false;
    }
    // Told once the run's screens are up.
    if (inRun_ && !runTold_) {
        const engine::Ref<game::LayerManager> layers = game::LayerManager::Instance();
        if (!layers || (!layers->IsShowing() && layers->HasShowingGamePlayLayerGroup())) {
            runTold_ = true;
            Loop(frame, "run started");
        }
    }
    if (inRun_ && state == game::GameplayState::EndGame) {
        inRun_ = false;
        claimPending_ = true;
        panelTold_ = false;
        if (game::PetCombatRuntime::RunHits() > 0)
            out_ << fmt::format("run: pets dealt {:.0f} damage in {} hits\n",
                                game::PetCombatRuntime::RunDamage(), game::PetCombatRuntime::RunHits());
        const game::EnemiesController* enemies = gameplay->Enemies();
        out_ << fmt::format("run: {} stage {}, {} kills, {:.2f} gameplay seconds\n",
                            gameplay->LastRunIsLoss() ? "lost" : "won", RunStageId(*gameplay),
                            enemies != nullptr ? enemies->TotalKill : 0, gameplay->TotalTime());
        out_.flush();
        return;
    }
    if (menuLoop_ && menuReachable && !inRun_ && !claimPending_ && !claimed_ &&
        state == game::GameplayState::MainMenu && runsStarted_ < runs_)
        WatchMenu(frame);
}

void PrintMenuLine(std::ostream& out) {
    if (!game::DataManager::PlayerData) return;
    const game::PlayerData& save = *game::DataManager::PlayerData;
    out << fmt::format("menu: stage {}, gold {}, gems {}, diamonds {}, rubies {}, runs {}\n",
                       save.LevelDisplay, game::DataManager::GetResourceAmount(game::ResourceTypes::Gold),
                       game::DataManager::GetResourceAmount(game::ResourceTypes::Gem),
                       game::DataManager::GetResourceAmount(game::ResourceTypes::Diamond),
                       game::DataManager::GetResourceAmount(game::ResourceTypes::Ruby),
                       save.CompletedRunCount);
}

bool StageExists(int32_t stage) {
    const engine::Ref<game::ConfigHolder> holder = game::ConfigHolder::Instance();
    // The lookup repeats the campaign past its last stage: only the stages listed count.
    return holder && stage >= 1 && stage <= holder->StageCount() && holder->GetStageConfig(stage) != nullptr;
}

void UseStageForNextRun(int32_t stage) {
    if (!game::DataManager::PlayerData) return;
    game::DataManager::PlayerData->LevelProgress = stage;
    game::DataManager::PlayerData->LevelDisplay = stage;
}

bool HeroExists(int32_t heroId) {
    const engine::Ref<game::ConfigHolder> holder = game::ConfigHolder::Instance();
    if (!holder || !holder->HeroDatabase) return false;
    const game::HeroConfig* hero = holder->HeroDatabase->GetHeroConfig(heroId);
    return hero != nullptr && hero->IsPlayable();
}

void UseHeroForNextRun(int32_t heroId) {
    if (!game::DataManager::PlayerData) return;
    game::PlayerData& record = *game::DataManager::PlayerData;
    if (game::FindOwnedHero(record, heroId) == nullptr) {
        if (!record.HeroMasteryDataList) record.HeroMasteryDataList.emplace();
        record.HeroMasteryDataList->push_back(game::HeroMasteryData{heroId, 1});
    }
    record.SelectedHeroId = heroId;
}

int AttachHeroSkills(std::ostream& out) {
    game::PlayerControl* hero = game::GP_Utitlities::GetPlayerControl();
    game::HeroBaseLogic* logic = hero != nullptr ? hero->EnsureLogic() : nullptr;
    if (logic == nullptr) {
        out << "skills: no hero to attach skills to\n";
        return 0;
    }
    logic->SyncExclusiveSkills();
    int attached = 0;
    for (const std::shared_ptr<game::BaseAbilities>& skill : logic->ExclusiveSkills) {
        std::string message;
        if (game::HeroSkillUnlockService::TryUnlock(hero, skill, message)) ++attached;
        out << "skills: " << message << "\n";
    }
    return attached;
}

bool PickFirstOfferedCard(std::ostream& out) {
    game::UIPopupRogueLikeLayer* popup = game::UIPopupRogueLikeLayer::ActiveInstance();
    if (popup == nullptr || !popup->IsReadyForSelection()) return false;
    // While the popup's entrance plays the cards are not out yet and a press is ignored: asked again
    // next frame. The card's line is made before the pick, which may lay out the next offer.
    std::ostringstream told;
    TellPickedCard(told, *popup, 0);
    popup->RequestCardSelection(0);
    if (popup->CurrentPicksCount() == 0) return false;
    out << told.str();
    return true;
}

bool PressStartButton() {
    return game::StartGameButton::TryStartGame();
}

}  // namespace app
