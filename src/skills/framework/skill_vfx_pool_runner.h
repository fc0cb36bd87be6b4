#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace game {

class SkillVfxInstance;

// On the effect pool's root: carries out timed releases on engine time (they run on while gameplay is
// paused or slowed). A release whose instance was released since (its generation moved on) is dropped.
class SkillVfxPoolRunner : public engine::Behaviour {
public:
    struct Pending {
        std::shared_ptr<SkillVfxInstance> Instance;
        int Generation = 0;
        double DueTime = 0;  // seconds of engine time
    };

    void Schedule(std::shared_ptr<SkillVfxInstance> instance, int generation, double dueTime);
    size_t PendingCount() const { return pending_.size(); }

    void Update() override;

private:
    std::vector<Pending> pending_;
};

}  // namespace game
