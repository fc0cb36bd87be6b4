#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

// One kind of settings a volume carries (a fog, a colour grade). A kind derives from this; the stack of a
// camera holds at most one of each kind. Main thread only.
class VolumeComponent {
public:
    virtual ~VolumeComponent() = default;
    // The component's own switch (a volume profile may hold it switched off).
    bool active = true;
};

// Settings placed in the scene: a global volume applies its components to every camera; of several
// volumes carrying one kind, the highest priority wins (the first enabled on a tie). Live volumes are
// listed process-wide while enabled. Main thread only.
class Volume final : public Behaviour {
public:
    float priority = 0.0f;
    std::vector<std::shared_ptr<VolumeComponent>> components;

    // The component of kind T, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // The enabled volumes on active objects, in the order they were enabled.
    static const std::vector<const Volume*>& live();

    void OnEnable() override;
    void OnDisable() override;
};

// The settings one camera sees, gathered from the live volumes before it renders. Holds no ownership:
// valid until the volumes change. Main thread only.
class VolumeStack {
public:
    // Gathers, for every kind of the live volumes, the component of the winning volume.
    void Update();
    // The gathered component of kind T, or null when no live volume carries one.
    template <class T>
    T* GetComponent() const {
        for (VolumeComponent* component : components_) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

private:
    std::vector<VolumeComponent*> components_;
    // The winning volume's priority per kind, parallel to components_.
    std::vector<float> priorities_;
};

}  // namespace engine
