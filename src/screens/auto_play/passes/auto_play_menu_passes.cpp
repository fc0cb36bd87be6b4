/*
 * Owns the bot's passes and runs them in rotation, one per menu visit. A visit goes on from where
 * the last one stopped until a pass plans something, and begins it with that same plan. Frame
 * updates then go to this pass until it reports its end.
 */
#include "screens/auto_play/passes/auto_play_menu_passes.h"

#include <utility>

#include "screens/auto_play/passes/auto_play_pass.h"
#include "screens/auto_play/passes/equipment_pass.h"
#include "screens/auto_play/passes/events_pass.h"
#include "screens/auto_play/passes/pets_pass.h"
#include "screens/auto_play/passes/shop_pass.h"

namespace game {

AutoPlayMenuPasses::AutoPlayMenuPasses(AutoPlayPassOptions options) : options_(std::move(options)) {
    rotation_.push_back(std::make_unique<EquipmentPass>());
    rotation_.push_back(std::make_unique<PetsPass>());
    rotation_.push_back(std::make_unique<ShopPass>());
    rotation_.push_back(std::make_unique<EventsPass>());
}

AutoPlayMenuPasses::~AutoPlayMenuPasses() = default;

bool AutoPlayMenuPasses::BeginVisit() {
    if (running_ != nullptr) return true;
    for (size_t tried = 0; tried < rotation_.size(); ++tried) {
        AutoPlayPass& pass = *rotation_[nextInRotation_];
        // Moves on before the plan is known, so skipped kinds are passed over too: if pets plans
        // nothing and shop runs, the next visit starts at events.
        nextInRotation_ = (nextInRotation_ + 1) % rotation_.size();
        const std::vector<std::string> actions = pass.PlannedActions(options_);
        if (actions.empty()) continue;
        pass.Begin(options_, actions);
        // Counted at the start, so an abandoned pass counts too.
        ++usedCounts_[pass.Kind()];
        running_ = &pass;
        return true;
    }
    return false;
}

bool AutoPlayMenuPasses::Update(float unscaledDt) {
    if (running_ == nullptr) return false;
    if (running_->Update(unscaledDt)) return true;
    running_ = nullptr;
    return false;
}

const std::map<std::string, int>& AutoPlayMenuPasses::UsedCounts() const {
    return usedCounts_;
}

}  // namespace game
