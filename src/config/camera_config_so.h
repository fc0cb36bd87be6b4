#pragma once

#include "engine/platform/math.h"

namespace game {

// One pose of the main camera, in its parent's space. Readers of the JSON bring the vector reader.
struct CameraTransformConfig {
    engine::Vector3 Position{0.0f, 45.0f, -45.0f};
    engine::Vector3 Rotation{53.0f, 0.0f, 0.0f};  // Euler angles in degrees (x, y, z)
    float FieldOfView = 75.0f;                    // vertical, degrees; clamped to 1..179 when applied

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Position", self.Position);
        v.Member("Rotation", self.Rotation);
        v.Member("FieldOfView", self.FieldOfView);
    }
};

// The main camera's poses for the main menu, the run and the lost run, and how long a move between them
// takes (real seconds). Read-only at run time.
struct CameraConfigSO {
    CameraTransformConfig MainMenu;
    CameraTransformConfig InGame;
    CameraTransformConfig LoseGame;
    float TransitionDuration = 0.35f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("MainMenu", self.MainMenu);
        v.Member("InGame", self.InGame);
        v.Member("LoseGame", self.LoseGame);
        v.Member("TransitionDuration", self.TransitionDuration);
    }
};

}  // namespace game
