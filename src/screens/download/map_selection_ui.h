#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"

namespace game {

// The map selection screen: asks the content update checker for the download sizes of its maps when it
// starts. The answer is not shown.
class MapSelectionUI final : public engine::Behaviour {
public:
    static constexpr std::array<const char*, 3> kMapKeys = {"Map_DollTunnel1", "Map_DollTunnel2",
                                                            "Map_RuinedCity1"};

    void Start() override;
    engine::Task<void> CheckAllMapsForUpdatesAsync();
};

}  // namespace game
