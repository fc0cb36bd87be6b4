#include "data/change_flags.h"

#include "data/data_manager.h"

namespace game {
namespace {

// The flags are distinct types: a call passing them in the other order, or as plain bools, does not compile.
template <class First, class Second>
constexpr bool kChangeResourceTakes = requires(First first, Second second) {
    DataManager::ChangeResource(ResourceTypes::Gold, 1, first, second);
};
template <class First, class Second>
constexpr bool kAddEnergyTakes = requires(First first, Second second) {
    DataManager::AddEnergy(1, first, second);
};

static_assert(kChangeResourceTakes<ActiveEvent, IsSave>);
static_assert(!kChangeResourceTakes<IsSave, ActiveEvent>);
static_assert(!kChangeResourceTakes<bool, bool>);
static_assert(kAddEnergyTakes<IsSave, ActiveEvent>);
static_assert(!kAddEnergyTakes<ActiveEvent, IsSave>);
static_assert(!kAddEnergyTakes<bool, bool>);

}  // namespace
}  // namespace game
