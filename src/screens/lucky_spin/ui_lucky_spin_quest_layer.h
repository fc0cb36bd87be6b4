#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/transform.h"
#include "engine/tasks/cancellation.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "events/lucky_spin/lucky_spin_config_so.h"
#include "screens/lucky_spin/ui_lucky_spin_quest_item.h"
#include "ui/layers/layer_base.h"

namespace game {

class LuckySpinService;

// The Lucky Spin quest screen: the current session's quests, unclaimed ones first, each with its progress
// and claim, opened scrolled to the first claimable one, and a countdown to the session's end, at which the
// next session's quests are listed. Quest rules and rewards are the service's. While hidden or disabled it
// neither redraws nor counts down. Main thread only.
class UILuckySpinQuestLayer : public LayerBase {
public:
    UILuckySpinQuestLayer() : LayerBase(LayerType::LuckySpinQuestLayer) {}

    engine::ObjectLink<engine::Button> closeButton;
    engine::ObjectLink<engine::RectTransform> questContent;
    engine::ObjectLink<engine::RectTransform> sessionQuestContent;
    engine::ObjectLink<engine::Text> sessionCountdownText;
    engine::ObjectLink<UILuckySpinQuestItem> questTemplate;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("closeButton", self.closeButton);
        v.Member("questContent", self.questContent);
        v.Member("sessionQuestContent", self.sessionQuestContent);
        v.Member("sessionCountdownText", self.sessionCountdownText);
        v.Member("questTemplate", self.questTemplate);
    }

    void InitData() override;
    void ShowLayerAsync() override;
    void HideLayerAsync() override;

    // Lists the session's quests and keeps the countdown running; nothing without a service, inside another
    // refresh, while not visible, or without a current session.
    void Refresh();
    // Rows of pool for the quests (unclaimed first, then by SortOrder, otherwise in session order) under
    // container, made from the template as needed; rows beyond them are hidden.
    void BindQuests(const std::vector<const LuckySpinQuestConfig*>& quests, engine::Transform* container,
                    std::vector<engine::Ref<UILuckySpinQuestItem>>& pool);
    // Counts down to the session's end; a countdown already running to that end is kept.
    void StartSessionCountdown();
    void OnSessionCountdownTick(const std::string& text);
    // The session ended: it is brought up to date and saved, then the next session's quests are listed.
    void OnSessionReset();
    // The enclosing scroll view at its top, or with the first claimable row at the top of its viewport.
    void ScrollToClaimableQuest();
    void ClaimQuest(const std::string& questId);
    void Close();

    // The rows made so far, shown or not, in list order.
    const std::vector<engine::Ref<UILuckySpinQuestItem>>& Rows() const { return rows_; }
    // The session end the running countdown counts to; 0 when none runs.
    int64_t CountdownEnd() const { return countdown_ ? countdownEnd_ : 0; }

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void Subscribe(bool subscribe);
    void StopCountdown(std::shared_ptr<engine::CancellationTokenSource>& handle);

    std::vector<engine::Ref<UILuckySpinQuestItem>> rows_;
    std::shared_ptr<LuckySpinService> service_;
    engine::Ref<engine::RectTransform> scrollTarget_;
    std::shared_ptr<engine::CancellationTokenSource> countdown_;
    int64_t countdownEnd_ = 0;
    bool refreshing_ = false;
    bool visible_ = false;
};

}  // namespace game
