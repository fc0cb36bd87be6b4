/*
 * Polls the testers' keys from a scene object and turns them into actions on the running game.
 * Init creates that object, Awake claims instance_ for it, Update acts only for the claimed
 * listener, and OnDestroy gives the claim up. The forced outcomes are static and look up the game
 * on each call, so the development tool can use them without a listener. They return whether they
 * took effect and explain it in the message, which the key handler ignores.
 */
#include "development_tool/editor_shot_cut.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/combat/damage_info.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "development_tool/development_tool_controller.h"
#include "engine/input/input.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "progression/progression_bar_service.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"

namespace game {
namespace {

const engine::StaticResetRegistration kEditorShotCutReset{"EditorShotCut", &EditorShotCut::ResetOnPlay};

bool IsInLoop(const engine::Ref<GameplayManager>& gameplay) {
    return gameplay && gameplay->CurrentState() == GameplayState::Loop;
}

// Null when no hero is registered or the hero has no stats yet, so callers must test the result.
CombatStats* RegisteredHeroStats() {
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    return hero != nullptr ? hero->GetCombatStats() : nullptr;
}

}  // namespace

void EditorShotCut::Init() {
    if (instance_) return;
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    object->AddComponent<EditorShotCut>();
    engine::SceneManager::DontDestroyOnLoad(object);
}

// Static state can outlive a play session; clearing the reference lets Init create a listener
// again in the next one.
void EditorShotCut::ResetOnPlay() {
    instance_ = {};
}

void EditorShotCut::Awake() {
    // Another listener already holds the claim. An object with the listener's own name exists just
    // for this, so it goes entirely; on any other object only this component is removed and the
    // rest is kept.
    if (instance_ && instance_.Get() != this) {
        if (gameObject()->name() == kObjectName) {
            engine::Destroy(gameObject());
        } else {
            engine::Destroy(this);
        }
        return;
    }
    instance_ = this;
}

void EditorShotCut::OnDestroy() {
    // A rejected duplicate also passes through here and must not clear the claim of the listener
    // that was kept.
    if (instance_.Get() == this) instance_ = {};
}

bool EditorShotCut::KeysEnabled() {
    return !DataManager::PlayerData || DataManager::PlayerData->IsNative;
}

void EditorShotCut::Update() {
    if (instance_.Get() != this || !KeysEnabled()) return;
    using engine::Input;
    using engine::KeyCode;
    std::string ignored;
    if (Input::GetKeyDown(KeyCode::F2)) DevelopmentToolController::OpenEditor();
    if (Input::GetKeyDown(KeyCode::F1)) TryForceWinStage(ignored);
    if (Input::GetKeyDown(KeyCode::F3)) TryForceLoseStage(ignored);
    // The modifier is tested as held and the letter as newly pressed, so holding both raises the
    // level once, not on every frame.
    if ((Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl)) &&
        Input::GetKeyDown(KeyCode::U))
        LevelUp();
    if (Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt)) {
        if (Input::GetKeyDown(KeyCode::Alpha2)) AdjustTimeScale(-kTimeScaleStep);
        if (Input::GetKeyDown(KeyCode::Alpha3)) AdjustTimeScale(kTimeScaleStep);
    }
}

bool EditorShotCut::TryForceWinStage(std::string& message) {
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    if (!IsInLoop(gameplay)) {
        message = "Không thể trigger Win: GameplayManager chưa sẵn sàng hoặc không ở state Loop.";
        return false;
    }
    // The death sequence ends the run as a loss of its own: a win now would end it twice.
    if (gameplay->IsPlayerDeathSequenceRunning()) {
        message = "Không thể trigger Win: Player đang trong death sequence, run sẽ kết thúc là Lose.";
        return false;
    }
    // Done before the state change, so the run does not enter EndGame with a hero at zero health.
    if (CombatStats* stats = RegisteredHeroStats(); stats != nullptr && stats->Health() <= 0)
        stats->SetHealth(1);
    RunModeBase& mode = gameplay->RunMode();
    if (mode.AdvancesCampaignStage() && mode.RecordsProgression()) {
        // The stage being played decides; the save's progress is used only when no stage config is
        // set, and with neither the id stays 0.
        int stageId = 0;
        if (GameplayManager::CurrentStageConfig) {
            stageId = GameplayManager::CurrentStageConfig->StageID;
        } else if (DataManager::PlayerData) {
            stageId = DataManager::PlayerData->LevelProgress;
        }
        const int unlocked = ProgressionBarService::CompleteStageMilestones(stageId);
        gameplay->ChangeState(GameplayState::EndGame);
        if (unlocked > 0) {
            message = fmt::format("Đã trigger Win và mở thêm {} feature của stage hiện tại.", unlocked);
            return true;
        }
    }
    gameplay->ChangeState(GameplayState::EndGame);
    message = "Đã trigger Win cho stage hiện tại; không có feature mới cần mở.";
    return true;
}

bool EditorShotCut::TryForceLoseStage(std::string& message) {
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    if (!IsInLoop(gameplay)) {
        message = "Không thể trigger Lose: GameplayManager chưa sẵn sàng hoặc không ở state Loop.";
        return false;
    }
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    CombatStats* stats = hero != nullptr ? hero->GetCombatStats() : nullptr;
    if (stats == nullptr) {
        message = "Không thể trigger Lose: PlayerControl hoặc CombatStats chưa sẵn sàng.";
        return false;
    }
    DamageInfo hit;
    // The hit equals the remaining health but is at least 1: 350 health gives 350 damage, 0.4
    // gives 1.
    hit.Damage = std::max(stats->Health(), 1.0f);
    hit.AttackerPosition = hero->transform()->position();
    hero->TakeDamage(hit);
    // The hit can be absorbed, so success is read from the health afterwards. The state is not
    // changed here, since the hero's death is what ends the run.
    if (stats->Health() > 0) {
        message = "Không thể trigger Lose: Player không nhận sát thương (đang chặn damage hoặc bất tử).";
        return false;
    }
    message = "Đã gây sát thương chí mạng cho Player để trigger Lose.";
    return true;
}

void EditorShotCut::LevelUp() {
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    // With no run manager at all the check passes, and a registered hero can still be levelled.
    if (gameplay && gameplay->CurrentState() != GameplayState::Loop) return;
    if (CombatStats* stats = RegisteredHeroStats()) stats->SetLevel(stats->Level() + 1);
}

void EditorShotCut::AdjustTimeScale(float amount) {
    if (const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance())
        gameplay->AdjustTimeScale(amount);
}

}  // namespace game
