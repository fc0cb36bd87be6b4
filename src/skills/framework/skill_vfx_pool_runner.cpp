/*
 * Keeps a list of effect instances with due times and, on each update, hands those that are due
 * back for release.
 */
#include "skills/framework/skill_vfx_pool_runner.h"

#include "engine/time.h"
#include "skills/framework/skill_vfx_instance.h"

namespace game {

void SkillVfxPoolRunner::Schedule(std::shared_ptr<SkillVfxInstance> instance, int generation,
                                  double dueTime) {
    if (instance) pending_.push_back({std::move(instance), generation, dueTime});
}

// Runs backwards so that the last entry, moved into a freed slot, is one already checked.
void SkillVfxPoolRunner::Update() {
    const double now = engine::Time::time();
    for (size_t i = pending_.size(); i-- > 0;) {
        if (pending_[i].DueTime > now) continue;
        Pending due = std::move(pending_[i]);
        if (i + 1 != pending_.size()) pending_[i] = std::move(pending_.back());
        pending_.pop_back();
        due.Instance->ReleaseIfGeneration(due.Generation);
    }
}

}  // namespace game
