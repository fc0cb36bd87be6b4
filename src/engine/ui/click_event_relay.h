#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Hands the clicks its object hears to listeners added at run time (a label that takes taps).
class ClickEventRelay final : public Behaviour, public IPointerClickHandler {
public:
    UIEvent<>& onClick() { return onClick_; }

    void OnPointerClick(const PointerEventData& /*event*/) override { onClick_.Invoke(); }

private:
    UIEvent<> onClick_;
};

}  // namespace engine
