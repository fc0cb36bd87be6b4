/*
 * Plans and plays the menu's events by pressing their controls. The plan reads the event services
 * and checks that the entry button is on the menu; a carnival with a red dot takes the pass alone,
 * otherwise lucky spin, fortune and challenge may share one pass and its time budget. Each event
 * adds steps that start and end on the menu, which lets them be chained. Choices that depend on
 * what a screen shows or on tokens gained on the way go into deciding steps, since a press step
 * for a missing control would wait until the pass is abandoned.
 */
#include "screens/auto_play/passes/events_pass.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_service.h"
#include "events/fortune/fortune_config_so.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"
#include "events/lucky_spin/lucky_spin_config_so.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "screens/auto_play/passes/auto_play_pass_steps.h"
#include "screens/carnival/ui_carnival_layer.h"
#include "screens/challenges/challenge_notify_logic.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

constexpr const char* kCarnivalAction = "carnival claims";
constexpr const char* kLuckySpinAction = "lucky spin";
constexpr const char* kFortuneAction = "fortune spin";
constexpr const char* kChallengeAction = "challenge";

// The carnival screen's day buttons, milestone chests and tabs (each with its badge), and the claims
// pressed in one pass at most: each claim's reward popup takes about 1.5 s to come and go, so the rest
// waits for the next pass.
constexpr int kCarnivalDays = 7;
constexpr int kCarnivalMilestones = 4;
// At about 1.5 s each, eight claims take some 12 s of the 20 s budget and leave the rest for
// opening days and tabs. Milestone chests draw on the same number.
constexpr int kMaxCarnivalClaims = 8;
struct CarnivalTab {
    const char* button;
    const char* badge;
};
// The badge decides whether a tab is worth opening; the button is what gets pressed.
constexpr CarnivalTab kCarnivalTabs[] = {{"RewardTab", "RewardBadge"}, {"GoodiesTab", "GoodiesBadge"}};

// Without daily shop data no claim has been counted yet, so a token waits. Otherwise the count
// must be below the limit: with a limit of 1, count 0 waits and count 1 does not.
bool LuckySpinFreeTokenWaits() {
    const std::shared_ptr<LuckySpinService>& service = LuckySpinRuntime::Service();
    if (!service || !service->Config() || !service->CurrentWheel()) return false;
    const LuckySpinSaveData* data = service->SaveData();
    return data != nullptr && (!data->DailyShopData || data->DailyShopData->DailyFreeClaimCount <
                                                           service->Config()->DailyFree.DailyClaimLimit);
}

// Having exactly the cost is enough: with a cost of 10, 10 tokens cover a spin and 9 do not. A
// missing service leaves data null, which stops the test before the service is dereferenced.
bool LuckySpinTokensCoverASpin() {
    const std::shared_ptr<LuckySpinService>& service = LuckySpinRuntime::Service();
    const LuckySpinSaveData* data = service ? service->SaveData() : nullptr;
    return data != nullptr && service->Config() && service->CurrentWheel() &&
           data->TokenAmount >= service->Config()->SingleSpinCost;
}

bool FortuneTokensCoverASpin() {
    const std::shared_ptr<FortuneService>& service = FortuneRuntime::Service;
    return service && service->Config() && FortuneRuntime::IsActive(FortuneType::Equipment) &&
           service->GetSpinTokenAmount() >= service->Config()->SingleSpinCost;
}

// The first active, interactable control of that name in the layer whose badge is lit (any such control
// when badgeLit is false), or nullptr.
engine::GameObject* FindEventControl(LayerType layerType, std::string_view name, bool badgeLit) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    LayerBase* layer = layers ? layers->GetLayerBase(layerType) : nullptr;
    if (layer == nullptr) return nullptr;
    for (engine::Selectable* control : layer->gameObject()->GetComponentsInChildren<engine::Selectable>()) {
        engine::GameObject* object = control->gameObject();
        if (object->name() != name || !control->IsInteractable()) continue;
        // The badge is sought below the button's parent, so it may sit beside the button in its
        // row. If three rows have a ClaimButton and just the second has a lit badge, the second
        // row's button is answered; a button without a parent does not count as lit.
        const engine::Transform* row = object->transform()->parent();
        if (!badgeLit || (row != nullptr && BadgeIsLit(row->gameObject()))) return object;
    }
    return nullptr;
}

int32_t CompletedRuns() {
    return DataManager::PlayerData ? DataManager::PlayerData->CompletedRunCount : 0;
}

// Answers at once where WaitOnTopStep would wait, so a deciding step can drop its work when
// another layer is on top.
bool EventScreenOnTop(LayerType layerType) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    return layers && layers->IsTopLayer(layerType);
}

// The claims a carnival pass may still press.
using CarnivalClaimsLeft = std::shared_ptr<int>;

// Presses, one at a time, the lit claims of the carnival's shown tab: its claimable tasks or free packs.
void AddCarnivalTabClaims(std::vector<AutoPlayPassStep>& steps, const CarnivalClaimsLeft& claimsLeft) {
    // Adds the full number of chances, as the count of lit claims is not known yet. With 8 claims
    // left and three lit, three chances become presses and the other five answer nothing and
    // vanish in one frame, leaving 5 claims for later tabs.
    for (int claim = 0; claim < kMaxCarnivalClaims; ++claim) {
        steps.push_back(DecideStep("a carnival claim", [claimsLeft] {
            std::vector<AutoPlayPassStep> press;
            if (*claimsLeft == 0 || !EventScreenOnTop(LayerType::CarnivalLayer) ||
                FindEventControl(LayerType::CarnivalLayer, "ClaimButton", true) == nullptr)
                return press;
            *claimsLeft -= 1;
            // The button is looked up again on each try, so no object pointer is kept while the
            // layer may change.
            press.push_back(PressObjectStep("press a carnival claim", [] {
                return FindEventControl(LayerType::CarnivalLayer, "ClaimButton", true);
            }));
            // Gives the reward popup time to appear; BackToStep could otherwise find the carnival
            // still on top and count as done at once.
            press.push_back(SettleStep(0.5f));
            press.push_back(BackToStep(LayerType::CarnivalLayer, "the carnival"));
            return press;
        }));
    }
}

// Opens each tab of the shown day whose badge is lit and claims what it lights.
void AddCarnivalDayTabs(std::vector<AutoPlayPassStep>& steps, const CarnivalClaimsLeft& claimsLeft) {
    for (const CarnivalTab& tab : kCarnivalTabs) {
        // Asked after the day has been pressed and has settled, so the badge read here belongs to
        // the day now shown, and the claim count is what earlier days and tabs have left.
        steps.push_back(DecideStep("a carnival tab", [tab, claimsLeft] {
            std::vector<AutoPlayPassStep> open;
            if (*claimsLeft == 0 || !BadgeIsLit(FindInLayer(LayerType::CarnivalLayer, tab.badge)))
                return open;
            open.push_back(PressInLayerStep(LayerType::CarnivalLayer, tab.button));
            open.push_back(SettleStep(0.3f));
            AddCarnivalTabClaims(open, claimsLeft);
            return open;
        }));
    }
}

// The milestone chests the screen draws as claimable.
std::vector<engine::GameObject*> ClaimableCarnivalMilestones() {
    std::vector<engine::GameObject*> chests;
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    auto* screen =
        layers ? dynamic_cast<UICarnivalLayer*>(layers->GetLayerBase(LayerType::CarnivalLayer)) : nullptr;
    if (screen == nullptr) return chests;
    for (const UICarnivalLayer::MilestoneSlot& slot : screen->milestoneSlots) {
        // A slot without a claimable sprite is skipped, as there is nothing to compare its image
        // with.
        const engine::Button* button = slot.button.Get();
        if (button == nullptr || !button->gameObject()->activeInHierarchy() || slot.claimableSprite.empty())
            continue;
        // The state is read from what the button draws at this moment, so an opened chest drops
        // out of the list once its image changes.
        const auto* image = dynamic_cast<const engine::Image*>(button->targetGraphic());
        if (image != nullptr && image->sprite() == slot.claimableSprite)
            chests.push_back(button->gameObject());
    }
    return chests;
}

// Walks the days whose badge is lit, then opens the milestone chests the claims filled.
void AddCarnivalSteps(std::vector<AutoPlayPassStep>& steps) {
    steps.push_back(PressStep("MMCarnivalButton"));
    steps.push_back(WaitOnTopStep(LayerType::CarnivalLayer, "the carnival"));
    steps.push_back(SettleStep(0.5f));
    // Shared, because the deciding steps run after this function has returned and must count down
    // one number: claims made on day 1 reduce what day 2 and the milestones may still press.
    const auto claimsLeft = std::make_shared<int>(kMaxCarnivalClaims);
    for (int day = 1; day <= kCarnivalDays; ++day) {
        // Expands in layers: a lit day becomes its press and one step per tab, and a lit tab
        // becomes its press and the claim chances. All are inserted in place, so day 1 is finished
        // before day 2's badge is read.
        steps.push_back(DecideStep("a carnival day", [day, claimsLeft] {
            std::vector<AutoPlayPassStep> open;
            const std::string name = "Day" + std::to_string(day);
            if (*claimsLeft == 0 || !BadgeIsLit(FindInLayer(LayerType::CarnivalLayer, name))) return open;
            open.push_back(PressInLayerStep(LayerType::CarnivalLayer, name));
            open.push_back(SettleStep(0.3f));
            AddCarnivalDayTabs(open, claimsLeft);
            return open;
        }));
    }
    // Comes after the days, since claims made there can make more chests claimable. Each step
    // reads the chests anew and takes the first in slot order.
    for (int chest = 0; chest < kCarnivalMilestones; ++chest) {
        steps.push_back(DecideStep("a carnival milestone", [claimsLeft] {
            std::vector<AutoPlayPassStep> open;
            if (*claimsLeft == 0 || !EventScreenOnTop(LayerType::CarnivalLayer) ||
                ClaimableCarnivalMilestones().empty())
                return open;
            *claimsLeft -= 1;
            open.push_back(PressObjectStep("press a carnival milestone", [] {
                const std::vector<engine::GameObject*> chests = ClaimableCarnivalMilestones();
                return chests.empty() ? nullptr : chests.front();
            }));
            open.push_back(SettleStep(0.5f));
            open.push_back(BackToStep(LayerType::CarnivalLayer, "the carnival"));
            return open;
        }));
    }
    steps.push_back(ReturnToMenuStep());
}

void AddLuckySpinSteps(std::vector<AutoPlayPassStep>& steps) {
    steps.push_back(PressStep("LuckySpinButton"));
    steps.push_back(WaitOnTopStep(LayerType::LuckySpinLayer, "the Lucky Spin"));
    steps.push_back(SettleStep(0.5f));
    // Comes before the spin so that the tokens are counted after the claim: a plan made for the
    // free token alone can still lead to a spin.
    steps.push_back(DecideStep("the free token", [] {
        std::vector<AutoPlayPassStep> claim;
        if (!LuckySpinFreeTokenWaits()) return claim;
        claim.push_back(PressInLayerStep(LayerType::LuckySpinLayer, "ShopButton"));
        claim.push_back(WaitOnTopStep(LayerType::LuckySpinShopLayer, "the Lucky Spin shop"));
        claim.push_back(SettleStep(0.5f));
        claim.push_back(PressInLayerStep(LayerType::LuckySpinShopLayer, "FreeButton"));
        claim.push_back(WaitUntilStep("the free token", [] { return !LuckySpinFreeTokenWaits(); }));
        claim.push_back(BackToStep(LayerType::LuckySpinShopLayer, "the Lucky Spin shop"));
        claim.push_back(PressInLayerStep(LayerType::LuckySpinShopLayer, "CloseButton"));
        claim.push_back(WaitOnTopStep(LayerType::LuckySpinLayer, "the Lucky Spin"));
        claim.push_back(SettleStep(0.5f));
        return claim;
    }));
    steps.push_back(DecideStep("a Lucky Spin spin", [] {
        std::vector<AutoPlayPassStep> spin;
        if (!LuckySpinTokensCoverASpin()) return spin;
        spin.push_back(PressInLayerStep(LayerType::LuckySpinLayer, "SpinOneButton"));
        spin.push_back(SettleStep(1.0f));
        spin.push_back(BackToStep(LayerType::LuckySpinLayer, "the Lucky Spin"));
        return spin;
    }));
    steps.push_back(ReturnToMenuStep());
}

void AddFortuneSteps(std::vector<AutoPlayPassStep>& steps) {
    steps.push_back(PressStep("FortuneEquipmentButton"));
    // The first visit of a round shows the wheel's banner, whose open button leads to the wheel.
    steps.push_back(WaitUntilStep("wait for the fortune wheel", [] {
        return EventScreenOnTop(LayerType::FortuneEquipmentLayer) ||
               EventScreenOnTop(LayerType::FortuneEquipmentBannerLayer);
    }));
    // Relies on the wait before it. A deciding step is asked just once; asked before either layer
    // is up, it would answer nothing, and the spin press would then wait for a wheel still behind
    // its banner.
    steps.push_back(DecideStep("the fortune banner", [] {
        std::vector<AutoPlayPassStep> open;
        if (!EventScreenOnTop(LayerType::FortuneEquipmentBannerLayer)) return open;
        open.push_back(PressInLayerStep(LayerType::FortuneEquipmentBannerLayer, "OpenButton"));
        open.push_back(WaitOnTopStep(LayerType::FortuneEquipmentLayer, "the fortune wheel"));
        return open;
    }));
    steps.push_back(SettleStep(0.5f));
    // Pressed without a second token check, as the action is planned only when the tokens cover a
    // spin.
    steps.push_back(PressInLayerStep(LayerType::FortuneEquipmentLayer, "SpinOneButton"));
    steps.push_back(SettleStep(1.0f));
    steps.push_back(BackToStep(LayerType::FortuneEquipmentLayer, "the fortune wheel"));
    steps.push_back(ReturnToMenuStep());
}

// A blitz ends back on the detail popup; a run leaves the menu, and the pass goes on once the bot is back.
void AddChallengeSteps(std::vector<AutoPlayPassStep>& steps) {
    steps.push_back(PressStep("ChallengeButton"));
    steps.push_back(WaitOnTopStep(LayerType::ChallengeLayer, "the challenges"));
    steps.push_back(SettleStep(0.5f));
    steps.push_back(PressObjectStep(
        "press a challenge", [] { return FindEventControl(LayerType::ChallengeLayer, "OpenButton", true); }));
    steps.push_back(WaitOnTopStep(LayerType::ChallengeDetailLayer, "the challenge's popup"));
    steps.push_back(SettleStep(0.5f));
    steps.push_back(DecideStep("a blitz or a run", [] {
        std::vector<AutoPlayPassStep> play;
        // A blitz is taken whenever its button can be pressed, with or without a lit badge; the
        // full run is the fallback.
        if (FindEventControl(LayerType::ChallengeDetailLayer, "BlitzButton", false) != nullptr) {
            play.push_back(PressInLayerStep(LayerType::ChallengeDetailLayer, "BlitzButton"));
            play.push_back(SettleStep(1.0f));
            play.push_back(BackToStep(LayerType::ChallengeDetailLayer, "the challenge's popup"));
            play.push_back(ReturnToMenuStep());
            return play;
        }
        // The run count for the wait below is taken while these steps are being decided, before
        // the press is made: with 10 completed runs, the wait ends when the count reaches 11.
        play.push_back(PressInLayerStep(LayerType::ChallengeDetailLayer, "ChallengeButton"));
        // The runner steps a pass on the menu only: the next frame it sees is the one after the run.
        play.push_back(WaitUntilStep(
            "the challenge run", [runsBefore = CompletedRuns()] { return CompletedRuns() > runsBefore; }));
        // The run ends on the challenge list.
        play.push_back(ReturnToMenuStep());
        return play;
    }));
}

}  // namespace

// The carnival's claims fill a pass of their own; the other event screens share one.
std::vector<std::string> EventsPass::PlannedActions(const AutoPlayPassOptions& /*options*/) const {
    std::vector<std::string> actions;
    const std::shared_ptr<CarnivalService> carnival = CarnivalRuntime::Service;
    // Returns a plan of one action, so the other events get no turn while the red dot is lit and
    // the carnival button is on the menu.
    if (carnival && carnival->HasRedDot() &&
        FindInLayer(LayerType::MainMenuLayer, "MMCarnivalButton") != nullptr)
        return {kCarnivalAction};
    // An absent menu button drops the action here, because PressStep would wait for it until the
    // pass's 20 s are up.
    if ((LuckySpinFreeTokenWaits() || LuckySpinTokensCoverASpin()) &&
        FindInLayer(LayerType::MainMenuLayer, "LuckySpinButton") != nullptr)
        actions.emplace_back(kLuckySpinAction);
    if (FortuneTokensCoverASpin() &&
        FindInLayer(LayerType::MainMenuLayer, "FortuneEquipmentButton") != nullptr)
        actions.emplace_back(kFortuneAction);
    if (ChallengeNotifyLogicBase::HasAnyAttempt() && CompletedRuns() >= challengeAllowedFromRuns_ &&
        FindInLayer(LayerType::MainMenuLayer, "ChallengeButton") != nullptr)
        actions.emplace_back(kChallengeAction);
    return actions;
}

std::vector<AutoPlayPassStep> EventsPass::BuildSteps(const AutoPlayPassOptions& /*options*/,
                                                     const std::vector<std::string>& actions) {
    std::vector<AutoPlayPassStep> steps;
    if (Plans(actions, kCarnivalAction)) AddCarnivalSteps(steps);
    if (Plans(actions, kLuckySpinAction)) AddLuckySpinSteps(steps);
    if (Plans(actions, kFortuneAction)) AddFortuneSteps(steps);
    // The threshold is set as the steps are built, however far the pass then gets. Begun at 10
    // completed runs, it becomes 12: the challenge's own run makes 11, and one more run reaches
    // it.
    if (Plans(actions, kChallengeAction)) {
        AddChallengeSteps(steps);
        // A lost challenge costs no attempt: the next one waits for a run of the campaign in between.
        challengeAllowedFromRuns_ = CompletedRuns() + 2;
    }
    return steps;
}

}  // namespace game
