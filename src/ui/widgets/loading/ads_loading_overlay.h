#pragma once

#include "engine/scene/behaviour.h"

namespace game {

// The overlay shown while an advert loads, as the loading manager sees it; the ads subsystem provides it.
class AdsLoadingOverlay : public engine::Behaviour {
public:
    virtual void SetActive(bool active) = 0;
    bool IsActive = false;

protected:
    AdsLoadingOverlay() = default;
    AdsLoadingOverlay(const AdsLoadingOverlay&) = default;
};

}  // namespace game
