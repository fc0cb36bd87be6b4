/*
 * Adapts the campaign's in-run screen to challenge runs by overriding its hooks. AdoptCampaignHud
 * swaps the HUD component on a copied template, after which initialisation and enabling refresh
 * the rung label. At the end of a run the base class does its work first in each hook, and the
 * challenge's picture and text are then laid over it where they are configured.
 */
#include "screens/challenges/ui_challenge_game_play_layer.h"

#include <algorithm>

#include "core/text/text_utility.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/text/string_format.h"
#include "run/gameplay_manager.h"
#include "run/modes/challenge_run_mode_base.h"

namespace game {

UIChallengeGamePlayLayer* UIChallengeGamePlayLayer::AdoptCampaignHud(engine::GameObject& object) {
    UIGamePlayLayer* campaign = object.GetComponent<UIGamePlayLayer>();
    if (campaign == nullptr) return nullptr;
    // An object already carrying this class is returned untouched, so adopting twice is harmless
    // and its authored title keys survive.
    if (auto* own = dynamic_cast<UIChallengeGamePlayLayer*>(campaign)) return own;
    // The new component copies its settings from the campaign HUD, so it must be added before that
    // one is destroyed. Immediate destruction keeps two HUDs from coexisting on the object once
    // this returns.
    auto* hud = object.AddComponent<UIChallengeGamePlayLayer>(*campaign);
    engine::DestroyImmediate(campaign);
    // A template without this node leaves the link empty, and RefreshDifficultyLabel then does
    // nothing.
    if (engine::Transform* label = object.transform()->Find(kDifficultyNode))
        hud->difficultyText = label->gameObject()->GetComponent<engine::Text>();
    hud->winTitleTextKey = "challenge_win_title";
    hud->lossTitleTextKey = "challenge_loss_title";
    return hud;
}

void UIChallengeGamePlayLayer::InitData() {
    UIGamePlayLayer::InitData();
    RefreshDifficultyLabel();
}

void UIChallengeGamePlayLayer::OnEnable() {
    UIGamePlayLayer::OnEnable();
    RefreshDifficultyLabel();
}

void UIChallengeGamePlayLayer::RefreshDifficultyLabel() {
    if (!difficultyText) return;
    // Zero means no rung: it remains when there is no gameplay manager or the run mode is not a
    // challenge, and it hides the label. Rung 3 with the default format shows "3".
    int32_t difficulty = 0;
    if (const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance()) {
        if (const auto* challenge = dynamic_cast<const ChallengeRunModeBase*>(&gameplay->RunMode()))
            difficulty = challenge->Difficulty();
    }
    difficultyText->gameObject()->SetActive(difficulty > 0);
    if (difficulty > 0) difficultyText->SetText(engine::Format(difficultyFormat, difficulty));
}

// The snapshot is ignored; the count comes from the enemies controller, with a missing controller
// or a negative total giving 0.
int UIChallengeGamePlayLayer::GetCurrentRunKills(const ProgressionBarSnapshot& /*snapshot*/) const {
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    return enemies ? std::max(0, enemies->TotalKill) : 0;
}

std::string UIChallengeGamePlayLayer::GetEndGameTitleTerm(bool isLoss) const {
    const std::string& own = isLoss ? lossTitleTextKey : winTitleTextKey;
    return own.empty() ? UIGamePlayLayer::GetEndGameTitleTerm(isLoss) : own;
}

void UIChallengeGamePlayLayer::OnEndGameContentsPrepared(bool isLoss) {
    UIGamePlayLayer::OnEndGameContentsPrepared(isLoss);
    const Sprite& picture = isLoss ? lossSprite : winSprite;
    // An empty sprite leaves the picture as the base class prepared it.
    if (resultImage && !picture.empty()) resultImage->SetSprite(picture);
    ApplyResultText(isLoss);
}

// The result text is written again here so that it still stands after the base class has handled
// the localised texts.
void UIChallengeGamePlayLayer::OnEndGameTextsLocalized(bool isLoss) {
    UIGamePlayLayer::OnEndGameTextsLocalized(isLoss);
    ApplyResultText(isLoss);
}

void UIChallengeGamePlayLayer::ApplyResultText(bool isLoss) {
    const std::string& key = isLoss ? lossTextKey : winTextKey;
    if (resultText && !key.empty()) resultText->SetText(TextUtility::GetI2(key));
}

// Points the copied links at the clone's own widgets; a link added to this class needs a line here
// too.
void UIChallengeGamePlayLayer::OnCloned(const engine::CloneMap& clones) {
    UIGamePlayLayer::OnCloned(clones);
    difficultyText.Remap(clones);
    resultImage.Remap(clones);
    resultText.Remap(clones);
}

}  // namespace game
