#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

// The sizes an object asks of the layout that places it. A negative size is unset (the layout falls
// back to what the object's content asks); flexible sizes are shares of the room left over. Among
// several sources of a size on one object, the higher layoutPriority wins. The layout groups read the
// values; a change, enabling and disabling mark the layout holding the object for a rebuild.
class LayoutElement final : public Behaviour {
public:
    static constexpr float kUnset = -1.0f;

    // Left out of its parent's layout altogether.
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { Set(ignoreLayout_, value); }
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float value) { Set(minWidth_, Checked(value)); }
    float minHeight() const { return minHeight_; }
    void SetMinHeight(float value) { Set(minHeight_, Checked(value)); }
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float value) { Set(preferredWidth_, Checked(value)); }
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float value) { Set(preferredHeight_, Checked(value)); }
    float flexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { Set(flexibleWidth_, Checked(value)); }
    float flexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { Set(flexibleHeight_, Checked(value)); }
    int layoutPriority() const { return layoutPriority_; }
    void SetLayoutPriority(int priority) { Set(layoutPriority_, priority); }

    static bool IsSet(float value) { return value >= 0; }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();
    // Negative and non-finite values count as unset.
    static float Checked(float value);

    bool ignoreLayout_ = false;
    float minWidth_ = kUnset;
    float minHeight_ = kUnset;
    float preferredWidth_ = kUnset;
    float preferredHeight_ = kUnset;
    float flexibleWidth_ = kUnset;
    float flexibleHeight_ = kUnset;
    int layoutPriority_ = 1;
};

}  // namespace engine
