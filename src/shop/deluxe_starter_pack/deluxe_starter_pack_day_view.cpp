/*
 * Paints one calendar tile and passes its presses on. Setup stores the day and redraws caption,
 * rewards and marks for the given state; a press then goes from the button through OnClick to
 * Clicked with the day of the latest Setup. The selection highlight is set apart from that and
 * survives a new Setup.
 */
#include "shop/deluxe_starter_pack/deluxe_starter_pack_day_view.h"

#include "core/text/text_utility.h"
#include "engine/scene/guarded_call.h"
#include "engine/text/format_error.h"
#include "engine/text/string_format.h"
#include "ui/notify/notify_element.h"

namespace game {
namespace {

void ShowIf(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// A set dayTerm wins over dayFormat. With "Day {0}" and day 3 the caption is "Day 3"; a malformed
// format is logged and yields "3", so a bad text setting cannot stop Setup half-way.
std::string DeluxeStarterPackDayView::DayCaption(int day) const {
    if (!dayTerm.empty()) return TextUtility::GetI2Format(dayTerm, day);
    try {
        return engine::Format(dayFormat, day);
    } catch (const engine::FormatError&) {
        engine::LogCaughtFailure("DeluxeStarterPackDayView " + name() + ": dayFormat \"" + dayFormat +
                                 "\" (the plain day number is shown)");
        return std::to_string(day);
    }
}

void DeluxeStarterPackDayView::Awake() {
    // The button found here is kept in the field, so OnDestroy takes the listener off the same
    // one.
    if (!button) button = gameObject()->GetComponent<engine::Button>();
    if (button) button->onClick().AddListener(engine::Action::Bind<&DeluxeStarterPackDayView::OnClick>(this));
}

void DeluxeStarterPackDayView::OnDestroy() {
    if (button)
        button->onClick().RemoveListener(engine::Action::Bind<&DeluxeStarterPackDayView::OnClick>(this));
}

// Points the copied links at the clone's objects. A new link field needs a Remap here too, or the
// copy would go on driving the source tile's object.
void DeluxeStarterPackDayView::OnCloned(const engine::CloneMap& clones) {
    dayText.Remap(clones);
    rewardTemplate.Remap(clones);
    rewardHolder.Remap(clones);
    for (auto* mark : {&claimedMark, &claimableMark, &lockedMark, &unclaimedMark, &selectedObject})
        mark->Remap(clones);
    for (auto& object : claimableObjects) object.Remap(clones);
    button.Remap(clones);
    // The copy spawns its own reward tiles and hears only its own listeners.
    rewardPool_.clear();
    Clicked.Clear();
}

void DeluxeStarterPackDayView::OnClick() {
    Clicked.Invoke(day_);
}

void DeluxeStarterPackDayView::SetSelected(bool selected) {
    ShowIf(selectedObject, selected);
}

void DeluxeStarterPackDayView::Setup(int day, const RewardList& rewards, const RewardItemSO* rewardItemSO,
                                     State state) {
    day_ = day;
    state_ = state;
    if (dayText) dayText->SetText(DayCaption(day));
    UIItemTemplate::SpawnRewards(
        rewards, rewardItemSO, rewardTemplate.Get(), rewardHolder ? rewardHolder->transform() : nullptr,
        rewardPool_, RewardViewOptions{.isFirstBonus = false, .showQuantity = true, .showIcon = true});
    ShowIf(claimedMark, state == State::Claimed);
    ShowIf(claimableMark, state == State::Claimable);
    ShowIf(lockedMark, state == State::Locked);
    // Shown for Locked as well as Claimable, so a locked tile has two marks on.
    ShowIf(unclaimedMark, state != State::Claimed);
    const bool claimable = state == State::Claimable;
    for (const auto& object : claimableObjects) {
        if (!object) continue;
        object->SetActive(claimable);
        if (auto* badge = object->GetComponent<NotifyElement>()) badge->SetManualState(claimable);
    }
}

}  // namespace game
