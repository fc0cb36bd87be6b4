#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/sprite.h"
#include "core/carnival_go_target.h"
#include "core/reward_item.h"
#include "engine/content/object_link.h"
#include "engine/delegate.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "events/carnival/carnival_error.h"
#include "screens/carnival/ui_carnival_milestone_tooltip.h"
#include "screens/carnival/ui_carnival_task_item.h"
#include "ui/layers/layer_base.h"
#include "ui/notify/notify_element.h"
#include "ui/tooltip/tooltip_direction.h"

namespace game {

class CarnivalService;
struct CarnivalMilestoneConfig;
struct CarnivalPackConfig;
struct CarnivalTaskConfig;

// The carnival's screen: the header (cups, the cup bars, the day and countdown line), the day buttons, the
// tasks and packs tabs of the selected day with their rows, the milestone track with its tooltip, the
// featured hero's preview and, after the event, the summary of what was collected. Every rule is the
// service's; the screen reads it, calls its claims and shows the outcome. The header refreshes each second
// of unscaled time while the screen is shown, counted by its own frames, so a hidden screen leaves no wait
// behind. Main thread only.
//
// Sources: ui_carnival_layer.cpp (life cycle, header, days, tabs, milestones, preview, summary),
// ui_carnival_layer_rows.cpp (the rows, claims, packs and "Go").
class UICarnivalLayer : public LayerBase {
public:
    enum class Tab : int32_t { Reward = 0, Goodies = 1 };

    struct DaySlot {
        engine::ObjectLink<engine::Button> button;
        engine::ObjectLink<engine::Image> colorImage;
        engine::ObjectLink<NotifyElement> notify;
        engine::ObjectLink<engine::GameObject> lockIcon;

        template <typename V, typename Self>
        static void Describe(V& v, Self& self) {
            v.Member("button", self.button);
            v.Member("colorImage", self.colorImage);
            v.Member("notify", self.notify);
            v.Member("lockIcon", self.lockIcon);
        }
    };

    struct MilestoneSlot {
        engine::ObjectLink<engine::Button> button;
        Sprite lockedSprite;
        Sprite claimableSprite;
        Sprite claimedSprite;
        engine::ObjectLink<engine::Text> requiredText;

        template <typename V, typename Self>
        static void Describe(V& v, Self& self) {
            v.Member("button", self.button);
            v.Member("lockedSprite", self.lockedSprite);
            v.Member("claimableSprite", self.claimableSprite);
            v.Member("claimedSprite", self.claimedSprite);
            v.Member("requiredText", self.requiredText);
        }
    };

    static constexpr const char* LiveopsType = "carnival_7day";
    static constexpr const char* BannerText = "Free Mythic Hero";
    static constexpr engine::Vector4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Vector4 kClaimedMilestoneTint{0.55f, 0.55f, 0.55f, 1.0f};

    UICarnivalLayer() : LayerBase(LayerType::CarnivalLayer) {}

    engine::ObjectLink<engine::Button> closeButton;
    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Text> currentTokenText;
    engine::ObjectLink<engine::Text> countdownText;
    std::vector<DaySlot> daySlots;
    std::vector<engine::ObjectLink<engine::Button>> tabButtons;
    std::vector<engine::ObjectLink<NotifyElement>> tabNotifies;
    engine::Vector2 tabNotifyOffset{-6.0f, -6.0f};
    std::vector<MilestoneSlot> milestoneSlots;
    engine::ObjectLink<UICarnivalMilestoneTooltip> milestoneTooltip;
    engine::ObjectLink<engine::Button> heroPreviewButton;
    TooltipDirection milestoneTooltipDirection = TooltipDirection::Up;
    engine::ObjectLink<engine::Transform> taskContent;
    engine::ObjectLink<UICarnivalTaskItem> taskTemplate;
    engine::ObjectLink<UICarnivalTaskItem> packTemplate;
    engine::ObjectLink<engine::RectTransform> cupFill;
    engine::ObjectLink<engine::Slider> cupSlider;
    engine::ObjectLink<engine::Text> bannerText;
    Sprite selectedSprite;
    Sprite normalSprite;
    Sprite daySelectedSprite;
    Sprite dayDeselectedSprite;
    engine::Vector4 daySelectedColor = kWhite;
    engine::Vector4 dayDeselectedColor = kWhite;
    Sprite tabSelectedSprite;
    Sprite tabDeselectedSprite;
    engine::ObjectLink<engine::GameObject> heroPreviewRoot;
    engine::ObjectLink<engine::VideoPlayer> heroPreviewVideo;
    std::vector<engine::ObjectLink<engine::Button>> heroPreviewCloseButtons;
    engine::VideoClip heroVideoClip;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("closeButton", self.closeButton);
        v.Member("titleText", self.titleText);
        v.Member("currentTokenText", self.currentTokenText);
        v.Member("countdownText", self.countdownText);
        v.Member("daySlots", self.daySlots);
        v.Member("tabButtons", self.tabButtons);
        v.Member("tabNotifies", self.tabNotifies);
        v.Member("tabNotifyOffset", self.tabNotifyOffset);
        v.Member("milestoneSlots", self.milestoneSlots);
        v.Member("milestoneTooltip", self.milestoneTooltip);
        v.Member("heroPreviewButton", self.heroPreviewButton);
        v.Member("milestoneTooltipDirection", self.milestoneTooltipDirection);
        v.Member("taskContent", self.taskContent);
        v.Member("taskTemplate", self.taskTemplate);
        v.Member("packTemplate", self.packTemplate);
        v.Member("cupFill", self.cupFill);
        v.Member("cupSlider", self.cupSlider);
        v.Member("bannerText", self.bannerText);
        v.Member("selectedSprite", self.selectedSprite);
        v.Member("normalSprite", self.normalSprite);
        v.Member("daySelectedSprite", self.daySelectedSprite);
        v.Member("dayDeselectedSprite", self.dayDeselectedSprite);
        v.Member("daySelectedColor", self.daySelectedColor);
        v.Member("dayDeselectedColor", self.dayDeselectedColor);
        v.Member("tabSelectedSprite", self.tabSelectedSprite);
        v.Member("tabDeselectedSprite", self.tabDeselectedSprite);
        v.Member("heroPreviewRoot", self.heroPreviewRoot);
        v.Member("heroPreviewVideo", self.heroPreviewVideo);
        v.Member("heroPreviewCloseButtons", self.heroPreviewCloseButtons);
        v.Member("heroVideoClip", self.heroVideoClip);
    }

    // --- What the screen manager and the buttons call ---
    void InitData() override;
    void ShowLayerAsync() override;
    void HideLayerAsync() override;
    // Closes the top layer group.
    void Close();
    void SelectDay(int day);
    void SelectTab(Tab tab);
    void ClickMilestone(int slotIndex);
    void OpenHeroPreview();
    void CloseHeroPreview();

    // --- What tests read ---
    int SelectedDay() const { return selectedDay_; }
    Tab SelectedTab() const { return selectedTab_; }
    bool IsScreenActive() const { return active_; }
    bool IsSummaryOpen() const { return summaryOpen_; }
    // The rows shown, in order, of the current tab.
    std::vector<UICarnivalTaskItem*> ShownRows() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    // --- ui_carnival_layer.cpp ---
    void RefreshAll();
    void RefreshHeader();
    void RefreshDays();
    void RefreshTabs();
    void PlaceTabNotifies();
    void RefreshMilestones();
    void ShowSummaryIfNeeded();
    void FinishSummary();
    void OnDataChanged();
    void OnCarnivalEnded();
    void OnLanguageChanged(std::string language);
    void SendOpenEvent();
    void SendCloseEvent();
    void SendButtonEvent(const std::string& name, const std::string& detail, std::optional<bool> locked);
    bool HasHeroMilestone() const;
    void Subscribe(bool subscribe);

    // --- ui_carnival_layer_rows.cpp ---
    void RefreshContent();
    void ShowTaskRows(bool locked);
    void ShowPackRows(bool locked);
    UICarnivalTaskItem* RowAt(size_t index, std::vector<engine::Ref<UICarnivalTaskItem>>& pool,
                              const UICarnivalTaskItem* rowTemplate);
    void ClaimTask(const std::string& taskId);
    void TakePack(const std::string& packId);
    void GoToTask(const std::string& taskId);
    // One claim a frame: the rows are drawn again after a claim, so a second press in the same frame would
    // land on whatever task or pack now stands in the pressed row.
    bool TakeClaimTurn();
    void ShowClaimOutcome(CarnivalError error, const RewardList& rewards, const engine::Action& afterClose);
    void ShowRewards(const RewardList& rewards, const engine::Action& afterClose);
    static void Toast(const std::string& text);

    std::shared_ptr<CarnivalService> service_;
    Tab selectedTab_ = Tab::Reward;
    int selectedDay_ = 1;
    bool active_ = false;
    bool summaryOpen_ = false;
    float headerTimer_ = 0;
    bool scrollToTop_ = false;
    int64_t claimFrame_ = -1;
    std::vector<engine::Ref<UICarnivalTaskItem>> taskRows_;
    std::vector<engine::Ref<UICarnivalTaskItem>> packRows_;
};

}  // namespace game
