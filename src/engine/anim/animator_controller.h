#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/math.h"

namespace engine::anim {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A named point of a state's clip, as a fraction of its length in [0, 1].
struct AnimationEvent {
    float normalizedTime = 0.f;
    std::string name;
};

struct AnimatorControllerState {
    std::string name;
    // The name of the clip the state plays (the state's name when content gives none).
    std::string clip;
    int nameHash = 0;      // of the name
    int fullPathHash = 0;  // of "<layer name>.<name>"
    float length = 0.f;    // clip seconds at speed 1
    bool loop = false;
    float speed = 1.f;
    // Index of the float parameter that multiplies the speed; -1 for none.
    int speedParameter = -1;
    // Index of the state a clip that does not loop goes on to at its end; -1 to stay on its last pose.
    int exitState = -1;
    std::vector<AnimationEvent> events;  // in time order
    // The clip's authored root motion: how far one play-through carries the animated object, along the
    // object's own axes. Zero for a clip that stays in place.
    Vector3 rootMotion{0.f};
};

// One layer of states with their clips and the controller's typed parameters, read from content. Shared,
// never changed once read: animators hold it through a shared pointer.
//
// JSON: {"name": "...", "layer": "Base Layer", "defaultState": "<state name>" (default: the first),
//  "parameters": [{"name", "type": "float"|"int"|"bool"|"trigger", "default": number or bool}...],
//  "states": [{"name", "clip": "<clip name>", "length": seconds, "loop": bool, "speed": 1, "speedParameter":
//  "<float parameter>",
//              "exitState": "<state played once a clip that does not loop ends>",
//              "events": [{"time": 0..1, "name": "<event>"}...], "rootMotion": [x, y, z]}...]}
class AnimatorController {
public:
    // Throws engine::json::FieldError whose text names the controller and the member at fault.
    static std::shared_ptr<const AnimatorController> Read(const nlohmann::json& json);

    const std::string& name() const { return name_; }
    const std::string& layerName() const { return layerName_; }
    const std::vector<AnimatorControllerState>& states() const { return states_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    int defaultState() const { return defaultState_; }

    // Index of the state whose short-name or full-path hash this is; -1 for none.
    int FindState(int hash) const;
    // The clip names of the states, in state order.
    std::vector<std::string> ClipNames() const;
    // Index of the parameter of that name hash; -1 for none.
    int FindParameter(int nameHash) const;

private:
    std::string name_;
    std::string layerName_ = "Base Layer";
    std::vector<AnimatorControllerState> states_;
    std::vector<AnimatorControllerParameter> parameters_;
    int defaultState_ = 0;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine::anim
