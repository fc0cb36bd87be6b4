#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/fortune/fortune_quest_so.h"

namespace game {

// One quest of a Fortune quest screen: its description, "progress/target" with its bar, the quantity of its
// first reward, and the go button while unfinished, the claim button once finished, the done marks once
// claimed. Re-renders its description on a language change. Main thread only.
class UIFortuneQuestItem : public engine::Behaviour {
public:
    static constexpr const char* LocalizedDescriptionPrefix = "ls_quest_";

    using ClaimCallback = std::function<void(const std::string& questId)>;
    using GoCallback = std::function<void(const FortuneQuestConfig& quest)>;

    engine::ObjectLink<engine::Text> descriptionText;
    engine::ObjectLink<engine::Text> progressText;
    engine::ObjectLink<engine::Text> rewardText;
    engine::ObjectLink<engine::Image> progressFill;
    Sprite normalProgressSprite;
    Sprite fullProgressSprite;
    engine::ObjectLink<engine::GameObject> notClaimableObject;
    engine::ObjectLink<engine::GameObject> claimableObject;
    engine::ObjectLink<engine::Button> claimButton;
    engine::ObjectLink<engine::Button> goButton;
    engine::ObjectLink<engine::GameObject> doneButtonObject;
    engine::ObjectLink<engine::GameObject> doneObject;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("descriptionText", self.descriptionText);
        v.Member("progressText", self.progressText);
        v.Member("rewardText", self.rewardText);
        v.Member("progressFill", self.progressFill);
        v.Member("normalProgressSprite", self.normalProgressSprite);
        v.Member("fullProgressSprite", self.fullProgressSprite);
        v.Member("notClaimableObject", self.notClaimableObject);
        v.Member("claimableObject", self.claimableObject);
        v.Member("claimButton", self.claimButton);
        v.Member("goButton", self.goButton);
        v.Member("doneButtonObject", self.doneButtonObject);
        v.Member("doneObject", self.doneObject);
    }

    // progress is the service's, already capped at the target.
    void Setup(const FortuneQuestConfig& quest, int32_t progress, bool claimed, ClaimCallback onClaim,
               GoCallback onGo);
    // The description: the kind's name when empty, a "ls_quest_" key localised with the target, else the
    // text itself.
    void RefreshLocalizedText();
    // The quantity of the first present reward; 0 without one.
    static int32_t GetFirstRewardAmount(const FortuneQuestConfig& quest);
    // The claim callback with the quest id, when one is set.
    void Claim();
    // The go callback with the quest, when both are set.
    void Go();

    const std::string& QuestId() const { return questId_; }
    const FortuneQuestConfig* Quest() const { return hasQuest_ ? &quest_ : nullptr; }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void OnLanguageChanged(std::string language);

    std::string questId_;
    ClaimCallback onClaim_;
    GoCallback onGo_;
    FortuneQuestConfig quest_ = {};
    bool hasQuest_ = false;
};

}  // namespace game
