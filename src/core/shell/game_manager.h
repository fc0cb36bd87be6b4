#pragma once

#include "core/mono_singleton.h"

namespace game {

// The application's root manager; its object survives scene loads.
class GameManager : public MonoSingleton<GameManager> {
public:
    void Start() override;
};

}  // namespace game
