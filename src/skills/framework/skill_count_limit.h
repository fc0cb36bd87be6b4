#pragma once

#include <string_view>

namespace game {

class BaseAbilities;

// The most of anything a skill counts from content (arrows, projectiles, clones, strikes, bounces, ticks,
// targets): far above every design, low enough that one cast stays cheap whatever the content says.
inline constexpr int kMaxSkillCount = 100;

// Is shown each count a skill configuration reads from content, under its content field name.
class SkillCountVisitor {
public:
    virtual void Count(std::string_view field, int& value) = 0;
    virtual void Count(std::string_view field, float& value) = 0;

protected:
    ~SkillCountVisitor() = default;
};

// Lowers each count of skill above kMaxSkillCount to it, with one warning for each naming where (the content
// entry), the skill and the field; the number of counts lowered. Counts below 1 are left to the skill, which
// counts them as 1.
int ClampSkillCounts(BaseAbilities& skill, std::string_view where);

}  // namespace game
