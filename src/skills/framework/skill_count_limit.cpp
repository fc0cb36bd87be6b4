/*
 * Caps the counts that a skill reads from content. ClampSkillCounts hands a visitor to the skill,
 * which passes each count by reference, so the visitor corrects the configuration in place.
 */
#include "skills/framework/skill_count_limit.h"

#include "engine/platform/log.h"
#include "skills/framework/base_abilities.h"

namespace game {
namespace {

// Lives for a single ClampSkillCounts call: it holds the skill by reference and where as a view,
// so both must outlast it.
class CountClamp final : public SkillCountVisitor {
public:
    CountClamp(const BaseAbilities& skill, std::string_view where) : skill_(skill), where_(where) {}

    void Count(std::string_view field, int& value) override {
        // 100 passes unchanged; 250 is reported with its old value, then becomes 100.
        if (value <= kMaxSkillCount) return;
        Warn(field, static_cast<double>(value));
        value = kMaxSkillCount;
    }
    void Count(std::string_view field, float& value) override {
        // The negated test also lets a NaN through unchanged, while infinity is lowered.
        if (!(value > static_cast<float>(kMaxSkillCount))) return;
        Warn(field, static_cast<double>(value));
        value = static_cast<float>(kMaxSkillCount);
    }

    int Lowered() const { return lowered_; }

private:
    void Warn(std::string_view field, double value) {
        ++lowered_;
        engine::Log::Warning("{} {} \"{}\": {} {} is above the most a skill counts ({}); it counts {}",
                             where_, SkillTypeName(skill_.SkillType), skill_.Name, field, value,
                             kMaxSkillCount, kMaxSkillCount);
    }

    const BaseAbilities& skill_;
    std::string_view where_;
    int lowered_ = 0;
};

}  // namespace

int ClampSkillCounts(BaseAbilities& skill, std::string_view where) {
    CountClamp clamp(skill, where);
    skill.VisitContentCounts(clamp);
    return clamp.Lowered();
}

}  // namespace game
