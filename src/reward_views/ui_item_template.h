#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "config/sprite.h"
#include "core/reward_item.h"
#include "engine/anim/animation_curve.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/tasks/task.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class RewardItemSO;

enum class TemplateType : int32_t { Normal = 0, Slot = 1 };

// A background that replaces the table's for rewards of a type; item id 0 stands for any item.
struct RewardBackgroundEntry {
    game::RewardType RewardType = game::RewardType::None;
    int32_t ItemId = 0;
    Sprite Background{};
};

// How SpawnRewards prepares each view.
struct RewardViewOptions {
    bool isFirstBonus = false;
    bool showQuantity = true;
    bool showIcon = true;
};

// The view of one reward: icon, background images, quantity label and the first-bonus and set-bonus
// markers; icon and background come from the reward icon table and the hero and equipment databases.
// In slot mode it shows a vertical reel of reward views instead and spins it, on unscaled time, until the
// winner sits in the middle of the viewport. The fields are scene configuration; the view itself writes
// only templateType, isPlus, showIcon and showQuantity, through their setters. Main thread only; a spin
// ends when the view is disabled or destroyed, and a copied view starts with no reel of its own.
class UIItemTemplate : public engine::Behaviour {
public:
    TemplateType templateType = TemplateType::Normal;
    // Content of the normal mode and of the slot mode.
    engine::Ref<engine::GameObject> objrewardthuong;
    engine::Ref<engine::GameObject> objrewardslot;
    engine::Ref<engine::GameObject> objFirstBonus;
    engine::Ref<engine::GameObject> objSetBonus;
    engine::Ref<engine::Image> iconImage;
    std::vector<engine::Ref<engine::Image>> backgroundImages;
    std::vector<RewardBackgroundEntry> rewardBackgrounds;
    engine::Ref<engine::Text> quantityText;
    // Content, not code: a composite format whose argument 0 is the formatted quantity.
    std::string quantityFormat = "{0}";
    bool isPlus = false;
    bool showQuantity = true;
    bool showIcon = true;
    float randomEquipmentIconScale = 1.4f;
    std::string removeAdsTerm = "ui_item_no_ads";
    engine::Ref<engine::ScrollRect> slotScrollRect;
    engine::Ref<UIItemTemplate> slotItemPrefab;
    engine::Ref<engine::RectTransform> slotContent;
    int slotItemCount = 24;
    float slotItemSpacing = 8;
    float slotVerticalPadding = 12;
    float slotSpinDuration = 2;
    engine::AnimationCurve slotSpinCurve = engine::AnimationCurve::EaseInOut();
    bool allowManualSlotScroll = false;

    engine::Image* IconImage() const { return iconImage.Get(); }

    // With a reward: the normal set-up, or in slot mode a reel of that reward alone. Without one only the
    // markers change. Views of other screens override this one.
    virtual void SetupData(const RewardItem* reward, const RewardItemSO* table, bool isFirstBonus);
    // The backgrounds return to their saved sprites.
    void SetupData(const Sprite& icon, int quantity, bool isFirstBonus);
    void SetupData(const Sprite& icon, const Sprite& background, int quantity, bool isFirstBonus);
    // The background is the one configured for backgroundOf, else its table background.
    void SetupData(const Sprite& icon, const RewardItem* backgroundOf, const RewardItemSO* table,
                   int quantity, bool isFirstBonus);
    void SetupData(const Sprite& icon, const std::string& quantityLabel, bool isFirstBonus);

    // Builds the reel of the present slot rewards (the winner alone when there are none) and starts the
    // spin towards the winner's view; stops any spin running. Without a table the configured one is used.
    void SetupSlotData(const RewardList& slotRewards, const RewardItem* winner, const RewardItemSO* table);
    void SetupSlotData(const RewardList& slotRewards, const RewardItem* winner);
    void StopSlotSpin();
    bool IsSpinning() const { return state_.isSpinning; }
    // The reel views made so far, in reel order; the first ReelLength() of them show the current reel.
    const std::vector<engine::Ref<UIItemTemplate>>& SlotViews() const { return state_.slotViews; }
    int ReelLength() const { return state_.reelLength; }
    // Where the current reel shows the winner.
    int WinnerIndex() const { return state_.reelLength - 4; }

    void SetTemplateType(TemplateType type);
    void SetFirstBonusActive(bool active);
    // The end-of-run rows: the set-bonus marker instead of the first-bonus one.
    void SetFortuneBonusActive();
    void SetIcon(const Sprite& sprite);
    // Off hides at once; on takes effect at the next set-up.
    void SetShowIcon(bool show);
    void SetShowQuantity(bool show);
    void SetPlus(bool plus) { isPlus = plus; }
    void SetQuantity(int quantity);
    void SetQuantityText(const std::string& text);
    // An empty sprite restores what each image showed before this view first replaced it.
    void SetBackground(const Sprite& sprite);
    void SetBackgroundAt(int index, const Sprite& sprite);

    // Empty when the reward, the table or the row is missing.
    static Sprite GetIcon(const RewardItem* reward, const RewardItemSO* table);
    static Sprite GetBackground(const RewardItem* reward, const RewardItemSO* table);

    // One view per reward under holder: pool entries in order, new copies of viewTemplate appended to the
    // pool when it runs short (and the template and holder exist); surplus entries are deactivated. An
    // absent reward leaves its view with only its markers set.
    template <std::derived_from<UIItemTemplate> TView>
    static void SpawnRewards(const RewardList& rewards, const RewardItemSO* table, const TView* viewTemplate,
                             engine::Transform* holder, std::vector<engine::Ref<TView>>& pool,
                             RewardViewOptions options);

    void Awake() override { SetTemplateType(templateType); }
    void OnDisable() override { StopSlotSpin(); }
    void OnCloned(const engine::CloneMap& clones) override;

private:
    // Run-time state; a copied view starts without it.
    struct State {
        State() = default;
        State(const State&) {}
        State& operator=(const State&) = delete;

        bool iconScaleKnown = false;
        engine::Vector3 iconBaseScale{1.0f};
        std::vector<engine::Ref<UIItemTemplate>> slotViews;
        int reelLength = 0;
        bool reelUsesLayoutGroup = false;
        bool isSpinning = false;
        int spinVersion = 0;
        std::vector<Sprite> savedBackgrounds;
        std::vector<bool> backgroundSaved;
        // The last malformed quantityFormat reported, so a reel of views logs it once.
        std::string reportedFormat;
    };

    void SetupNormal(const RewardItem& reward, const RewardItemSO* table, bool isFirstBonus);
    void ApplyIconScale(const RewardItem& reward);
    Sprite ConfiguredBackground(const RewardItem& reward) const;
    std::string ApplyQuantityFormat(const std::string& number);
    void SetReelInteraction(bool interactable);
    UIItemTemplate* ReelViewAt(int index);
    void LayOutReel();
    engine::Task<void> SpinToWinner(int version, engine::Ref<UIItemTemplate> winner);

    State state_;
};

template <std::derived_from<UIItemTemplate> TView>
void UIItemTemplate::SpawnRewards(const RewardList& rewards, const RewardItemSO* table,
                                  const TView* viewTemplate, engine::Transform* holder,
                                  std::vector<engine::Ref<TView>>& pool, RewardViewOptions options) {
    size_t filled = 0;
    for (; filled < rewards.size(); ++filled) {
        if (filled == pool.size() || !pool[filled]) {
            // A destroyed entry is replaced like a missing one.
            if (!viewTemplate || !holder) break;
            TView* view = engine::Instantiate(*viewTemplate, holder);
            if (!view) break;
            if (filled == pool.size()) {
                pool.emplace_back(view);
            } else {
                pool[filled] = view;
            }
        }
        TView* view = pool[filled].Get();
        view->SetShowQuantity(options.showQuantity);
        view->SetShowIcon(options.showIcon);
        view->SetupData(rewards[filled].get(), table, options.isFirstBonus);
        view->gameObject()->SetActive(true);
    }
    for (size_t i = filled; i < pool.size(); ++i) {
        if (TView* view = pool[i].Get()) view->gameObject()->SetActive(false);
    }
}

}  // namespace game
