#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class AutoPlayPass;

struct AutoPlayPassOptions {
    // The bot plays in its own folder: the sandbox store may take purchases there.
    bool ownFolder = false;
    // Where the passes tell their start, end and abandonment; may be empty.
    std::function<void(const std::string&)> tell;
};

// The bot's player passes on the main menu: one pass per visit, in the fixed rotation equipment, pets,
// shop, events, skipping a kind with nothing to do. A pass presses the screens' own controls and ends
// within its game-time budget or is abandoned with a line.
class AutoPlayMenuPasses {
public:
    explicit AutoPlayMenuPasses(AutoPlayPassOptions options);
    ~AutoPlayMenuPasses();
    AutoPlayMenuPasses(const AutoPlayMenuPasses&) = delete;
    AutoPlayMenuPasses& operator=(const AutoPlayMenuPasses&) = delete;

    // Once per main-menu visit, after the upgrade pass: starts the next pass of the rotation that has
    // something to do; false when none has.
    bool BeginVisit();
    // Steps the running pass (unscaled dt); true while it still runs (the runner then does nothing else on
    // the menu that frame).
    bool Update(float unscaledDt);
    // Passes run so far by kind name ("equipment", "pets", "shop", "events").
    const std::map<std::string, int>& UsedCounts() const;

private:
    AutoPlayPassOptions options_;
    std::vector<std::unique_ptr<AutoPlayPass>> rotation_;
    size_t nextInRotation_ = 0;
    AutoPlayPass* running_ = nullptr;
    std::map<std::string, int> usedCounts_;
};

}  // namespace game
