#pragma once

#include <cstdint>
#include <string>

namespace game {

class LayerBase;

// What the tutorial layers share: their progress in the save's tutorial records, and their own close.
class TutorialSupport {
public:
    TutorialSupport() = delete;

    // The record of tutorialId holds step; false without a loaded save or a record (none is created).
    static bool IsStepComplete(const std::string& tutorialId, int32_t step);
    // Adds step to the record of tutorialId as MarkStepComplete does, without a save of its own: the
    // caller's next save carries it. True when the step was not there yet.
    static bool AddStepToNextSave(const std::string& tutorialId, int32_t step);
    // Adds step to the record of tutorialId (creating the record, and the save's tutorial map, when
    // missing) and starts a save when the step was not there yet. Nothing without a loaded save.
    static void MarkStepComplete(const std::string& tutorialId, int32_t step);
    // Removes step from the record of tutorialId and starts a save when it was there.
    static void RemoveStep(const std::string& tutorialId, int32_t step);
    // Closes a tutorial layer the tutorial itself ends: through the layer manager, the stacked group
    // that lists it wherever it stands, so no dead group stays; then the layer alone when it is still
    // shown (no group listed it any more). The layer must accept the close.
    static void CloseOwnLayer(LayerBase& layer);
};

}  // namespace game
