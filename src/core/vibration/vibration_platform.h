#pragma once

#include <memory>

namespace game {

// A haptics back-end: one operation per effect.
class VibrationPlatform {
public:
    virtual ~VibrationPlatform() = default;

    virtual void Selection() = 0;
    virtual void Success() = 0;
    virtual void Warning() = 0;
    virtual void Failure() = 0;
    virtual void LightImpact() = 0;
    virtual void MediumImpact() = 0;
    virtual void HeavyImpact() = 0;
    virtual void RigidImpact() = 0;
    virtual void SoftImpact() = 0;
    virtual void None() = 0;
    virtual void VerySoftImpact() = 0;

    // The phone back-end (VibrationAndroid).
    static std::unique_ptr<VibrationPlatform> Create();
};

}  // namespace game
