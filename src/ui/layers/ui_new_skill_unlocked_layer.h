#pragma once

#include <memory>

#include "ui/layers/layer_base.h"

namespace game {

class BaseAbilities;

// Shows a newly unlocked skill.
class UINewSkillUnlockedLayer : public LayerBase {
public:
    UINewSkillUnlockedLayer() : LayerBase(LayerType::NewSkillUnlockedLayer) {}

    using LayerBase::InitData;
    void InitData(std::shared_ptr<const BaseAbilities> skill) { skill_ = std::move(skill); }
    const std::shared_ptr<const BaseAbilities>& skill() const { return skill_; }

private:
    std::shared_ptr<const BaseAbilities> skill_;
};

}  // namespace game
