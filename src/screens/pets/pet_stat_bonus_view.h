#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "equipment/stats_type.h"

namespace game {

// One bonus line of the pet screen: the equipped pets' summed percent of one stat, rolling to a new
// value over ChangeDuration of unscaled time. A plain record the layer holds; main thread only.
class PetStatBonusView {
public:
    static constexpr float ChangeDuration = 0.4f;

    StatsType stat = StatsType::Health;
    engine::ObjectLink<engine::Text> statBonusValue;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("stat", self.stat);
        v.Member("statBonusValue", self.statBonusValue);
    }

    PetStatBonusView() = default;
    // A copy shows the same line without the original's roll.
    PetStatBonusView(const PetStatBonusView& other)
        : stat(other.stat), statBonusValue(other.statBonusValue) {}
    PetStatBonusView& operator=(const PetStatBonusView& other);
    ~PetStatBonusView() { Reset(); }

    StatsType Stat() const { return stat; }
    double DisplayedValue() const { return displayedValue_; }
    // The first value after a reset, or without animate, shows at once; otherwise the shown number rolls.
    void SetValue(double value, bool animate);
    // "+7.5%" ("-" for the attack interval), "0%" for 0 or less.
    void SetDisplayedValue(double value);
    // Stops the roll; the next value shows without one.
    void Reset();
    static std::string FormatValue(StatsType stat, double value);

private:
    engine::Tween valueMotion_;
    double displayedValue_ = 0;
    double targetValue_ = 0;
    bool initialized_ = false;
};

}  // namespace game
