#pragma once

namespace game {

// A bundle add-on that may decide its row's visibility by a rule of its own.
class ILogicVisibilityAddon {
public:
    // True when it has decided the row's visibility itself.
    virtual bool LogicVisibilityAddon() = 0;

protected:
    ILogicVisibilityAddon() = default;
    ILogicVisibilityAddon(const ILogicVisibilityAddon&) = default;
    ILogicVisibilityAddon& operator=(const ILogicVisibilityAddon&) = default;
    ~ILogicVisibilityAddon() = default;
};

}  // namespace game
