#pragma once

namespace game {

// The campaign's stage database; the stage configuration issue fills it in.
class StageDatabaseSO {};

}  // namespace game
