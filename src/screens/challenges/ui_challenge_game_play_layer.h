#pragma once

#include <string>

#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/run/ui_game_play_layer.h"

namespace game {

// The in-run screen of challenge runs: the campaign HUD with the rung's label, its own win and loss
// picture and texts on the end panel, no high-score marker, unlock milestones or gem screen at the end,
// and the kill count of the enemies controller. Main thread only.
class UIChallengeGamePlayLayer : public UIGamePlayLayer {
public:
    // The node of the campaign HUD's template that carries the rung label.
    static constexpr const char* kDifficultyNode = "ChallengeDifficulty";

    UIChallengeGamePlayLayer() = default;
    // The campaign HUD's settings, as its template authored them.
    explicit UIChallengeGamePlayLayer(const UIGamePlayLayer& campaign) : UIGamePlayLayer(campaign) {}

    // Turns a sleeping copy of the campaign HUD's template into a challenge run's screen: its HUD is
    // replaced by this class with the same settings, the rung label and the challenge's end-panel titles.
    // The object's own HUD, or null when it has none.
    static UIChallengeGamePlayLayer* AdoptCampaignHud(engine::GameObject& object);

    engine::ObjectLink<engine::Text> difficultyText;
    std::string difficultyFormat = "{0}";
    engine::ObjectLink<engine::Image> resultImage;
    Sprite winSprite;
    Sprite lossSprite;
    // Empty: the campaign HUD's title.
    std::string winTitleTextKey;
    std::string lossTitleTextKey;
    engine::ObjectLink<engine::Text> resultText;
    std::string winTextKey;
    std::string lossTextKey;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        UIGamePlayLayer::Describe(v, self);
        v.Member("difficultyText", self.difficultyText);
        v.Member("difficultyFormat", self.difficultyFormat);
        v.Member("resultImage", self.resultImage);
        v.Member("winSprite", self.winSprite);
        v.Member("lossSprite", self.lossSprite);
        v.Member("winTitleTextKey", self.winTitleTextKey);
        v.Member("lossTitleTextKey", self.lossTitleTextKey);
        v.Member("resultText", self.resultText);
        v.Member("winTextKey", self.winTextKey);
        v.Member("lossTextKey", self.lossTextKey);
    }

    void InitData() override;
    bool ShowsHighScoreMarker() const override { return false; }
    bool OpensGemLayerOnEndGame() const override { return false; }
    bool ShowsUnlockMilestones() const override { return false; }
    int GetCurrentRunKills(const ProgressionBarSnapshot& snapshot) const override;
    void OnEnable() override;
    std::string GetEndGameTitleTerm(bool isLoss) const override;
    void OnEndGameContentsPrepared(bool isLoss) override;
    void OnEndGameTextsLocalized(bool isLoss) override;

    // Shows the rung of the current challenge run; hidden in any other run.
    void RefreshDifficultyLabel();
    void ApplyResultText(bool isLoss);

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
