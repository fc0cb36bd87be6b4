#include "app/headless_run.h"

#include <fmt/format.h>

#include <memory>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "config/progression_unlock/progression_milestone_config.h"
#include "config/stage_config.h"
#include "core/game_event_bus.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "enemies/enemies_controller.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_control.h"
#include "progression/hero_ownership.h"
#include "roguelike/hero_skill_unlock_service.h"
#include "roguelike/roguelike_offer_keys.h"
#include "run/gameplay_manager.h"
#include "screens/main_menu/start_game_button.h"
#include "screens/roguelike/ui_popup_rogue_like_layer.h"
#include "skills/framework/base_abilities.h"

namespace app {

namespace {

int RunStageId(const game::GameplayManager& gameplay) {
    const std::shared_ptr<game::StageConfigSO> stage = gameplay.CurrentStage();
    return stage ? stage->StageID : 0;
}

}  // namespace

RunReport::RunReport(std::ostream& out)
    : out_(out),
      waveHandler_(game::MulticastDelegate<int>::Handler::Closure([this](int wave) { OnWaveStarted(wave); })),
      unlockHandler_(game::MulticastDelegate<const game::ProgressionMilestoneConfig&, int>::Handler::Closure(
          [this](const game::ProgressionMilestoneConfig& milestone, int kills) {
              OnMilestoneUnlocked(milestone, kills);
          })) {
    game::GameplayManager::OnWaveStarted += waveHandler_;
    game::GameEventManager::OnProgressionMilestoneUnlocked += unlockHandler_;
}

RunReport::~RunReport() {
    game::GameplayManager::OnWaveStarted -= waveHandler_;
    game::GameEventManager::OnProgressionMilestoneUnlocked -= unlockHandler_;
}

void RunReport::OnMilestoneUnlocked(const game::ProgressionMilestoneConfig& milestone, int targetEnemyKills) {
    out_ << fmt::format("progression: {} unlocked at {} kills\n", milestone.StableId(), targetEnemyKills);
}

void RunReport::OnWaveStarted(int wave) {
    const engine::Ref<game::GameplayManager> gameplay = game::GameplayManager::Instance();
    out_ << fmt::format("run: stage {} wave {} started\n", gameplay ? RunStageId(*gameplay) : 0, wave);
}

void RunReport::Update() {
    PickFirstOfferedCard(out_);
    const engine::Ref<game::GameplayManager> gameplay = game::GameplayManager::Instance();
    if (!gameplay) return;
    const game::GameplayState state = gameplay->CurrentState();
    if (state == game::GameplayState::Loop) inRun_ = true;
    if (!inRun_ || state != game::GameplayState::EndGame) return;
    inRun_ = false;
    ended_ = true;
    const game::EnemiesController* enemies = gameplay->Enemies();
    out_ << fmt::format("run: {} stage {}, {} kills, {:.2f} gameplay seconds\n",
                        gameplay->LastRunIsLoss() ? "lost" : "won", RunStageId(*gameplay),
                        enemies != nullptr ? enemies->TotalKill : 0, gameplay->TotalTime());
    out_.flush();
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
    // next frame.
    const std::string key = game::OfferKey(popup->CurrentOfferCards().front());
    popup->RequestCardSelection(0);
    if (popup->CurrentPicksCount() == 0) return false;
    const game::PlayerControl* hero = game::GP_Utitlities::GetPlayerControl();
    const game::CombatStats* stats = hero != nullptr ? hero->GetCombatStats() : nullptr;
    out << fmt::format("card: level {} shown at frame {}, picked {}\n", stats != nullptr ? stats->Level() : 0,
                       popup->OfferSetupFrame(), key);
    return true;
}

bool PressStartButton() {
    return game::StartGameButton::TryStartGame();
}

}  // namespace app
