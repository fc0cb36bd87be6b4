#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Hands the drag starts and ends its object hears to listeners added at run time (the object must be the
// one dragged: it, or another of its components, handles drags).
class DragEventRelay final : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
public:
    UIEvent<const PointerEventData&>& onBeginDrag() { return onBeginDrag_; }
    UIEvent<const PointerEventData&>& onEndDrag() { return onEndDrag_; }

    void OnBeginDrag(const PointerEventData& event) override { onBeginDrag_.Invoke(event); }
    void OnEndDrag(const PointerEventData& event) override { onEndDrag_.Invoke(event); }

private:
    UIEvent<const PointerEventData&> onBeginDrag_;
    UIEvent<const PointerEventData&> onEndDrag_;
};

}  // namespace engine
