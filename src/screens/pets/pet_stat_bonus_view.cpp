/*
 * Shows one stat's percentage and rolls the number towards a new value. SetValue either writes at
 * once or starts a tween that goes through SetDisplayedValue, so displayedValue_ holds what is on
 * screen and targetValue_ where the roll ends. The tween's callbacks hold this, so Reset must kill
 * it before the object is destroyed.
 */
#include "screens/pets/pet_stat_bonus_view.h"

#include <fmt/format.h>

#include "engine/tween/tweener.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {

PetStatBonusView& PetStatBonusView::operator=(const PetStatBonusView& other) {
    if (this == &other) return *this;
    Reset();
    stat = other.stat;
    statBonusValue = other.statBonusValue;
    return *this;
}

std::string PetStatBonusView::FormatValue(StatsType stat, double value) {
    // Written as a negation so that NaN gives "0%" too.
    if (!(value > 0)) return "0%";
    return fmt::format("{}{}%", stat == StatsType::RatePunch ? "-" : "+",
                       CompactNumberFormatter::FormatWithDecimalPlaces(static_cast<float>(value), 2));
}

void PetStatBonusView::SetValue(double value, bool animate) {
    if (!statBonusValue) return;
    if (!initialized_ || !animate) {
        valueMotion_.Kill();
        initialized_ = true;
        targetValue_ = value;
        SetDisplayedValue(value);
        return;
    }
    // A roll already heading for this value is left to finish.
    if (targetValue_ == value) return;
    targetValue_ = value;
    valueMotion_.Kill();
    if (displayedValue_ == value) return;
    // Starting from the shown number avoids a jump when a roll is interrupted.
    const float from = static_cast<float>(displayedValue_);
    valueMotion_ =
        engine::Tweener::To([from] { return from; }, [this](float shown) { SetDisplayedValue(shown); },
                            static_cast<float>(value), ChangeDuration)
            .SetUpdate(true)
            .OnComplete([this, value] { SetDisplayedValue(value); });
}

void PetStatBonusView::SetDisplayedValue(double value) {
    displayedValue_ = value;
    if (statBonusValue) statBonusValue->SetText(FormatValue(stat, value));
}

void PetStatBonusView::Reset() {
    valueMotion_.Kill();
    valueMotion_ = engine::Tween{};
    initialized_ = false;
}

}  // namespace game
