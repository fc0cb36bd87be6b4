#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace engine {

// A layout source or controller counts when it is enabled on an object active in the hierarchy, even before
// its own OnEnable ran (a parent's OnEnable may measure its children).
inline bool TakesPartInLayout(const Behaviour& behaviour) {
    return behaviour.enabled() && behaviour.gameObject()->activeInHierarchy();
}

// A component that reports sizes to the layout placing its object. The layout system calls the two input
// passes (children before their parents) before it reads the sizes of that axis; a negative size is unset.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // Among several sources of one size on an object the higher priority wins.
    virtual int layoutPriority() const = 0;
};

// A component that places or sizes rectangles: the horizontal pass of a whole tree runs before any vertical
// one, parents before their children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that sizes its own rectangle; on one object it runs before the controllers of its children.
class ILayoutSelfController : public ILayoutController {};

}  // namespace engine
