#include "config/config_holder.h"

namespace game {

StageDatabaseSO* ConfigHolder::ActiveStageDatabase() const {
    return StageDatabase.get();
}

}  // namespace game
