/*
 * Reads a controller from JSON, checks it and turns its names into indices that playback can use
 * directly. The entry structs mirror the JSON; Read fills them, then builds the parameters, the
 * states and last the links between states, in that order because each stage looks up what the
 * earlier ones stored. A bad value throws a FieldError with the path of the field, so a controller
 * is returned only when all checks passed. FindState and FindParameter serve both this reading and
 * the later lookups by hash.
 */
#include "engine/anim/animator_controller.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/anim/state_name_hash.h"
#include "engine/content/vector_fields.h"
#include "engine/json/field_reader.h"

namespace engine::anim {

namespace {

using json::FieldContext;
using json::FieldError;

// The time is a fraction of the clip, not seconds; Read checks its range.
struct EventEntry {
    float time = 0.f;
    std::string name;
    template <class V>
    static void Describe(V& v, EventEntry& e) {
        v.Required("time", e.time);
        v.Required("name", e.name);
    }
};

// The raw text form of a state. Parameter and exit state are still names here, as they can be
// resolved only once the lists they point into exist.
struct StateEntry {
    std::string name;
    std::string clip;
    float length = 0.f;
    bool loop = false;
    float speed = 1.f;
    std::string speedParameter;
    std::string exitState;
    std::vector<EventEntry> events;
    Vector3 rootMotion{0.f};
    template <class V>
    static void Describe(V& v, StateEntry& s) {
        v.Required("name", s.name);
        v.Member("clip", s.clip);
        v.Required("length", s.length);
        v.Member("loop", s.loop);
        v.Member("speed", s.speed);
        v.Member("speedParameter", s.speedParameter);
        v.Member("exitState", s.exitState);
        v.Member("events", s.events);
        v.Member("rootMotion", s.rootMotion);
    }
};

// The default value is not listed, because its JSON type depends on the type field; ReadDefault
// takes it from the raw JSON afterwards.
struct ParameterEntry {
    std::string name;
    std::string type;
    template <class V>
    static void Describe(V& v, ParameterEntry& p) {
        v.Required("name", p.name);
        v.Required("type", p.type);
    }
};

struct ControllerEntry {
    std::string name;
    std::string layer = "Base Layer";
    std::string defaultState;
    std::vector<ParameterEntry> parameters;
    std::vector<StateEntry> states;
    template <class V>
    static void Describe(V& v, ControllerEntry& c) {
        v.Required("name", c.name);
        v.Member("layer", c.layer);
        v.Member("defaultState", c.defaultState);
        v.Member("parameters", c.parameters);
        v.Required("states", c.states);
    }
};

// With "hero", "states", 2 and "length" this gives "hero.states[2].length". An empty member leaves
// out the dot and gives "hero.states[2]"; the member must not be null, as its first character is
// read.
std::string Path(const std::string& controller, const char* list, std::size_t index, const char* member) {
    return controller + "." + list + "[" + std::to_string(index) + "]" + (member[0] ? "." : "") + member;
}

// The match is exact, including case. An unknown word gives nullopt, so that the caller, which
// knows the path, can raise the error.
std::optional<AnimatorParameterType> ParseType(const std::string& type) {
    if (type == "float") return AnimatorParameterType::Float;
    if (type == "int") return AnimatorParameterType::Int;
    if (type == "bool") return AnimatorParameterType::Bool;
    if (type == "trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

// The parameter's "default", read by its type.
void ReadDefault(const nlohmann::json& json, AnimatorControllerParameter& parameter, FieldContext& context) {
    const auto found = json.find("default");
    if (found == json.end()) return;
    FieldContext::Step step(context, "default");
    switch (parameter.type) {
        case AnimatorParameterType::Float:
            json::ReadValue(*found, parameter.defaultFloat, context);
            break;
        case AnimatorParameterType::Int:
            json::ReadValue(*found, parameter.defaultInt, context);
            break;
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            json::ReadValue(*found, parameter.defaultBool, context);
            break;
    }
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Read(const nlohmann::json& json) {
    ControllerEntry entry;
    std::string root = "controller";
    // The name is looked up ahead of the real read so that errors raised by that read can already
    // carry it. If the JSON is no object or its name is no string, "controller" stands in.
    if (json.is_object()) {
        if (auto name = json.find("name"); name != json.end() && name->is_string())
            root = name->get<std::string>();
    }
    {
        FieldContext context(json::NullMember::Rejected, root);
        json::ValueReader<ControllerEntry>::Read(json, entry, context);
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = entry.name;
    controller->layerName_ = entry.layer;

    for (std::size_t i = 0; i < entry.parameters.size(); ++i) {
        const ParameterEntry& read = entry.parameters[i];
        const std::optional<AnimatorParameterType> type = ParseType(read.type);
        if (!type)
            throw FieldError(Path(root, "parameters", i, "type"), "expected float, int, bool or trigger");
        AnimatorControllerParameter parameter{read.name, StateNameToId(read.name), *type};
        // Tested before the parameter is stored, so it cannot match itself. The comparison is by
        // hash, the key of the later lookups, so two different names that hash alike are refused
        // as well.
        if (controller->FindParameter(parameter.nameHash) >= 0)
            throw FieldError(Path(root, "parameters", i, "name"),
                             "a second parameter named '" + read.name + "'");
        FieldContext context(json::NullMember::Rejected, Path(root, "parameters", i, ""));
        // Indexing the raw JSON works here because the loop runs only when the list was present
        // and had entries.
        ReadDefault(json["parameters"][i], parameter, context);
        controller->parameters_.push_back(std::move(parameter));
    }

    if (entry.states.empty()) throw FieldError(root + ".states", "a controller needs at least one state");
    for (std::size_t i = 0; i < entry.states.size(); ++i) {
        StateEntry& read = entry.states[i];
        AnimatorControllerState state;
        state.name = read.name;
        state.nameHash = StateNameToId(read.name);
        // A state "Idle" in the layer "Base Layer" can be found as "Idle" and as "Base
        // Layer.Idle".
        state.fullPathHash = StateNameToId(entry.layer + "." + read.name);
        if (controller->FindState(state.nameHash) >= 0)
            throw FieldError(Path(root, "states", i, "name"), "a second state named '" + read.name + "'");
        // NaN and infinity are refused because playback divides by the length; 0 is allowed, and
        // Animator handles it separately.
        if (!std::isfinite(read.length) || read.length < 0.f)
            throw FieldError(Path(root, "states", i, "length"), "expected a length of 0 or more seconds");
        // A negative speed passes; Animator counts a negative rate as 0.
        if (!std::isfinite(read.speed))
            throw FieldError(Path(root, "states", i, "speed"), "expected a number");
        // Without a clip of its own the state uses its name as the clip name.
        state.clip = read.clip.empty() ? read.name : read.clip;
        state.length = read.length;
        state.loop = read.loop;
        state.speed = read.speed;
        if (!std::isfinite(read.rootMotion.x) || !std::isfinite(read.rootMotion.y) ||
            !std::isfinite(read.rootMotion.z))
            throw FieldError(Path(root, "states", i, "rootMotion"), "expected three finite numbers");
        state.rootMotion = read.rootMotion;
        if (!read.speedParameter.empty()) {
            // Needs the parameters to be complete. Only a float is accepted, since Animator reads
            // the float member at this index without checking the type again.
            state.speedParameter = controller->FindParameter(StateNameToId(read.speedParameter));
            if (state.speedParameter < 0 ||
                controller->parameters_[static_cast<std::size_t>(state.speedParameter)].type !=
                    AnimatorParameterType::Float)
                throw FieldError(Path(root, "states", i, "speedParameter"),
                                 "no float parameter named '" + read.speedParameter + "'");
        }
        for (std::size_t e = 0; e < read.events.size(); ++e) {
            const EventEntry& event = read.events[e];
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // refused too.
            if (!(event.time >= 0.f && event.time <= 1.f))
                throw FieldError(Path(root, "states", i, "events") + "[" + std::to_string(e) + "].time",
                                 "expected a fraction of the clip from 0 to 1");
            state.events.push_back({event.time, event.name});
        }
        // FireEvents walks this list in order, so sorting makes events fire in time order. The
        // sort is stable: with 0.8, then two events at 0.2, the two come first and keep their
        // order from the JSON.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) {
                             return a.normalizedTime < b.normalizedTime;
                         });
        controller->states_.push_back(std::move(state));
    }
    // A second pass, because an exit may name a state that comes later in the list. States were
    // stored one for one, so index i means the same in both lists.
    for (std::size_t i = 0; i < entry.states.size(); ++i) {
        const std::string& exit = entry.states[i].exitState;
        if (exit.empty()) continue;
        AnimatorControllerState& state = controller->states_[i];
        state.exitState = controller->FindState(StateNameToId(exit));
        if (state.exitState < 0)
            throw FieldError(Path(root, "states", i, "exitState"), "no state named '" + exit + "'");
        // Animator takes an exit only from a state that does not loop, so this link would never be
        // followed.
        if (state.loop)
            throw FieldError(Path(root, "states", i, "exitState"), "a looping state never reaches its end");
    }

    // Left out, the field leaves defaultState_ at its initial value.
    if (!entry.defaultState.empty()) {
        controller->defaultState_ = controller->FindState(StateNameToId(entry.defaultState));
        if (controller->defaultState_ < 0)
            throw FieldError(root + ".defaultState", "no state named '" + entry.defaultState + "'");
    }
    return controller;
}

// Accepts the hash of the short name or of the full path; the first match wins. The index is what
// Animator keeps as the playing state.
int AnimatorController::FindState(int hash) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].nameHash == hash || states_[i].fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

// One name per state in state order, so a clip shared by two states appears twice.
std::vector<std::string> AnimatorController::ClipNames() const {
    std::vector<std::string> names;
    names.reserve(states_.size());
    for (const AnimatorControllerState& state : states_) names.push_back(state.clip);
    return names;
}

// The index is valid for parameters() and equally for the animator's values, which follow the same
// order.
int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine::anim
