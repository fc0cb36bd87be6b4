#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/fortune_type.h"
#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "events/fortune/fortune_quest_so.h"
#include "screens/fortune/ui_fortune_quest_item.h"
#include "ui/layers/layer_base.h"

namespace game {

class FortuneService;

// The quest screen of a Fortune wheel: its quests, finished ones first, then unfinished, then claimed, each
// group in list order; a claim per row, a claim-all, and a go button that leads to where a quest advances.
// It closes itself with the wheel's other screens once its wheel ends or another takes its place; after
// that go and claim-all are ignored. Quest rules and rewards are the service's. One subclass per wheel fixes
// Type. Main thread only.
class UIFortuneQuestLayer : public LayerBase {
public:
    static constexpr const char* NotAvailableMessage = "Fortune is not available";
    // Sort keys: finished quests at their list position, unfinished ones after them, claimed ones last.
    static constexpr int32_t kUnfinishedSortOffset = 1000;
    static constexpr int32_t kClaimedSortOffset = 2000;

    // One row's data, rebuilt by every refresh.
    struct Entry {
        const FortuneQuestConfig* quest = nullptr;
        int32_t progress = 0;
        bool claimed = false;
        int32_t sortKey = 0;
    };

    engine::ObjectLink<engine::Button> closeButton;
    engine::ObjectLink<engine::Button> dimCloseButton;
    engine::ObjectLink<engine::Button> claimAllButton;
    engine::ObjectLink<engine::GameObject> notClaimAllObject;
    engine::ObjectLink<engine::RectTransform> questContent;
    engine::ObjectLink<UIFortuneQuestItem> questTemplate;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("closeButton", self.closeButton);
        v.Member("dimCloseButton", self.dimCloseButton);
        v.Member("claimAllButton", self.claimAllButton);
        v.Member("notClaimAllObject", self.notClaimAllObject);
        v.Member("questContent", self.questContent);
        v.Member("questTemplate", self.questTemplate);
    }

    void InitData() override;
    void ShowLayerAsync() override;
    virtual FortuneType Type() const = 0;

    // Lists the wheel's quests; nothing without a service, while closing, or without template or container.
    void Refresh();
    // The enclosing scroll view at its top.
    void ScrollToTop();
    void ClaimQuest(const std::string& questId);
    void GoQuest(const FortuneQuestConfig& quest);
    void ClaimAll();
    // Another wheel became current: the screen closes.
    void HandleFortuneChanged(FortuneType type);
    // This screen's wheel ended: the screen closes.
    void HandleFortuneEnded(FortuneType type);
    // Once, while on the stack: closes every screen of the wheel.
    void BeginClose();
    void Close();

    bool IsClosing() const { return closing_; }
    // The rows made so far, shown or not, in list order.
    const std::vector<engine::Ref<UIFortuneQuestItem>>& Rows() const { return rows_; }
    const std::vector<Entry>& Entries() const { return entries_; }

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    explicit UIFortuneQuestLayer(LayerType layerType) : LayerBase(layerType) {}

private:
    void Listen(bool listen);
    void BuildEntries();
    UIFortuneQuestItem* RowAt(size_t k);

    std::vector<engine::Ref<UIFortuneQuestItem>> rows_;
    std::vector<Entry> entries_;
    std::shared_ptr<FortuneService> service_;
    bool closing_ = false;
};

class UIEquipmentFortuneQuestLayer final : public UIFortuneQuestLayer {
public:
    UIEquipmentFortuneQuestLayer() : UIFortuneQuestLayer(LayerType::FortuneEquipmentQuestLayer) {}
    FortuneType Type() const override { return FortuneType::Equipment; }
};

class UIPetFortuneQuestLayer final : public UIFortuneQuestLayer {
public:
    UIPetFortuneQuestLayer() : UIFortuneQuestLayer(LayerType::FortunePetQuestLayer) {}
    FortuneType Type() const override { return FortuneType::Pet; }
};

}  // namespace game
