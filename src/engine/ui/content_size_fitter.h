#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

// Sizes its own rectangle, per axis, to the minimum or preferred size its layout sources report (keeping
// its anchors). Setters and enabling mark the layout for a rebuild.
class ContentSizeFitter final : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode) { SetFit(0, mode); }
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode) { SetFit(1, mode); }

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetFit(int axis, FitMode mode);
    void FitAlongAxis(int axis);
    void SetDirty();

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
