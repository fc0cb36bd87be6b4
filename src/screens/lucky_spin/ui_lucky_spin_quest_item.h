#pragma once

#include <functional>
#include <string>

#include "config/sprite.h"
#include "core/action_sealed.h"
#include "data/records/lucky_spin_records.h"
#include "engine/content/object_link.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "events/lucky_spin/lucky_spin_config_so.h"
#include "ui/widgets/bars/sliced_image_slider.h"

namespace game {

// One quest of the Lucky Spin quest screen: icon, description, progress "12/300" with its bar, the spin
// tokens it grants and the claim button, on only while the quest is finished and unclaimed. Daily and
// session rows differ only by their card, icon and bar colours. Main thread only.
class UILuckySpinQuestItem : public engine::Behaviour {
public:
    static constexpr const char* ClaimTerm = "claim";
    static constexpr const char* ClaimedTerm = "claimed";
    static constexpr const char* LocalizedDescriptionPrefix = "ls_quest_";
    // A started quest shows at least this much of its bar.
    static constexpr float kMinimumStartedFill = 0.125f;

    using ClaimCallback = std::function<void(const std::string& questId)>;

    engine::ObjectLink<engine::Image> icon;
    engine::ObjectLink<engine::Text> descriptionText;
    engine::ObjectLink<engine::Text> progressText;
    engine::ObjectLink<engine::Text> rewardText;
    engine::ObjectLink<engine::Slider> progressBar;
    engine::ObjectLink<SlicedImageSlider> imageProgressBar;
    engine::ObjectLink<engine::GameObject> claimedOverlay;
    engine::ObjectLink<engine::GameObject> completedCheckmark;
    engine::ObjectLink<engine::Button> claimButton;
    engine::ObjectLink<engine::Text> claimText;
    engine::ObjectLink<engine::Image> questCardBg;
    engine::ObjectLink<engine::Image> questIconBg;
    engine::ObjectLink<engine::Image> sliderBg;
    Sprite dailyBg;
    Sprite sessionBg;
    engine::Vector4 dailyQuestIconColor{164 / 255.0f, 197 / 255.0f, 254 / 255.0f, 1.0f};
    engine::Vector4 dailyProgressColor{69 / 255.0f, 105 / 255.0f, 169 / 255.0f, 1.0f};
    engine::Vector4 sessionQuestIconColor{188 / 255.0f, 174 / 255.0f, 254 / 255.0f, 1.0f};
    engine::Vector4 sessionProgressColor{100 / 255.0f, 69 / 255.0f, 161 / 255.0f, 1.0f};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("icon", self.icon);
        v.Member("descriptionText", self.descriptionText);
        v.Member("progressText", self.progressText);
        v.Member("rewardText", self.rewardText);
        v.Member("progressBar", self.progressBar);
        v.Member("imageProgressBar", self.imageProgressBar);
        v.Member("claimedOverlay", self.claimedOverlay);
        v.Member("completedCheckmark", self.completedCheckmark);
        v.Member("claimButton", self.claimButton);
        v.Member("claimText", self.claimText);
        v.Member("questCardBg", self.questCardBg);
        v.Member("questIconBg", self.questIconBg);
        v.Member("sliderBg", self.sliderBg);
        v.Member("dailyBg", self.dailyBg);
        v.Member("sessionBg", self.sessionBg);
        v.Member("dailyQuestIconColor", self.dailyQuestIconColor);
        v.Member("dailyProgressColor", self.dailyProgressColor);
        v.Member("sessionQuestIconColor", self.sessionQuestIconColor);
        v.Member("sessionProgressColor", self.sessionProgressColor);
    }

    const std::string& QuestId() const { return questId_; }
    bool IsClaimable() const { return claimable_; }

    // progress may be null: no progress, not claimed.
    void Setup(const LuckySpinQuestConfig& quest, const LuckySpinQuestProgressSaveData* progress,
               ClaimCallback onClaim, bool daily);
    void RefreshLocalizedText();
    // "{0:N0}" of the quest's spin-token rewards; other rewards are not counted.
    static std::string BuildRewardText(const LuckySpinQuestConfig& quest);
    // The claim callback with the quest id, when one is set.
    void Claim();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void OnLanguageChanged(std::string language);
    void ApplyStyle(bool daily);

    std::string questId_;
    ClaimCallback onClaim_;
    LuckySpinQuestConfig quest_ = {};
    bool hasQuest_ = false;
    bool claimed_ = false;
    bool claimable_ = false;
};

}  // namespace game
