#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace game {

// Traces its own lifecycle into a sink that discards every message; it has no other effect.
class DebugOnOff : public engine::Behaviour {
public:
    void Awake() override { DebugLog("Awake"); }
    void OnEnable() override { DebugLog("OnEnable"); }
    void Start() override { DebugLog("Start"); }
    void Update() override { DebugLog("Update"); }
    void LateUpdate() override { DebugLog("LateUpdate"); }
    void OnDisable() override { DebugLog("OnDisable"); }
    void OnDestroy() override { DebugLog("OnDestroy"); }
    void OnApplicationPause(bool /*paused*/) override { DebugLog("OnApplicationPause"); }
    void OnApplicationFocus(bool /*focused*/) override { DebugLog("OnApplicationFocus"); }
    void OnApplicationQuit() override { DebugLog("OnApplicationQuit"); }

private:
    static void DebugLog(std::string_view /*message*/) {}
};

}  // namespace game
