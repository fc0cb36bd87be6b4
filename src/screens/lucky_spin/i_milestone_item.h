#pragma once

namespace game {

// A milestone cell the strip pages over; the Lucky Spin and Fortune milestone items implement it.
class IMilestoneItem {
public:
    virtual ~IMilestoneItem() = default;
    virtual bool IsClaimable() const = 0;
    virtual bool IsClaimed() const = 0;
};

}  // namespace game
