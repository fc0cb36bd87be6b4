/*
 * Lists enabled volumes process-wide and reduces them to one component per kind for a camera. Each
 * update rebuilds the stack from that list, keeping plain pointers to components the volumes share
 * ownership of.
 */
#include "engine/render/volume.h"

#include <algorithm>
#include <typeinfo>

#include "engine/platform/static_resets.h"

namespace engine {
namespace {

std::vector<const Volume*>& LiveVolumes() {
    static std::vector<const Volume*> volumes;
    return volumes;
}

const StaticResetRegistration kVolumeReset{"Volume", [] { LiveVolumes().clear(); }};

}  // namespace

const std::vector<const Volume*>& Volume::live() {
    return LiveVolumes();
}

void Volume::OnEnable() {
    LiveVolumes().push_back(this);
}

void Volume::OnDisable() {
    // Does nothing when the volume is absent, for example after the static reset emptied the list.
    std::erase(LiveVolumes(), this);
}

void VolumeStack::Update() {
    components_.clear();
    priorities_.clear();
    for (const Volume* volume : LiveVolumes()) {
        for (const auto& component : volume->components) {
            if (!component) continue;
            // Compares exact dynamic types, so a class derived from another kind is a kind of its
            // own.
            const auto same =
                std::find_if(components_.begin(), components_.end(),
                             [&](VolumeComponent* held) { return typeid(*held) == typeid(*component); });
            if (same == components_.end()) {
                components_.push_back(component.get());
                priorities_.push_back(volume->priority);
                continue;
            }
            const auto index = static_cast<size_t>(same - components_.begin());
            // The strict comparison keeps the earlier volume on a tie: priorities 1, 5, 5 pick the
            // second.
            if (volume->priority > priorities_[index]) {
                *same = component.get();
                priorities_[index] = volume->priority;
            }
        }
    }
}

}  // namespace engine
