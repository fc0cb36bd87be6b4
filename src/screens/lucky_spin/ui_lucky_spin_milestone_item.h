/*
 * Declares the strip's milestone item, which keeps just the id, the callback and two state flags
 * between calls. Setup writes all four, the IMilestoneItem getters let other code read the flags
 * without knowing this class, and Claim uses the id and callback. The linked scene objects are
 * optional, as each is tested before use.
 */
#pragma once

#include <functional>
#include <string>

#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/lucky_spin/lucky_spin_config_so.h"
#include "screens/lucky_spin/i_milestone_item.h"

namespace game {

// One milestone of the session strip: locked (progress "7/10", button off), claimable (red dot, green
// "Claim", button on) or claimed (indicator, faded icon, no state text). Main thread only.
class UILuckySpinMilestoneItem : public engine::Behaviour, public IMilestoneItem {
public:
    static constexpr const char* ClaimTerm = "claim";
    static constexpr engine::Vector4 kClaimableColor{0.0f, 1.0f, 0.0f, 1.0f};
    // Only the alpha is lowered, to 0.45, so a claimed icon keeps its own colours.
    static constexpr engine::Vector4 kClaimedIconColor{1.0f, 1.0f, 1.0f, 0.45f};

    using ClaimCallback = std::function<void(const std::string& milestoneId)>;

    // Shows the summed reward quantity, not the spins required; those appear in stateText.
    engine::ObjectLink<engine::Text> requirementText;
    engine::ObjectLink<engine::Text> stateText;
    engine::ObjectLink<engine::Image> icon;
    engine::ObjectLink<engine::Button> claimButton;
    engine::ObjectLink<engine::GameObject> notification;
    engine::ObjectLink<engine::GameObject> claimedIndicator;

    // Lists the linked members by name for a visitor. A new link needs an entry here and a Remap
    // in OnCloned.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("requirementText", self.requirementText);
        v.Member("stateText", self.stateText);
        v.Member("icon", self.icon);
        v.Member("claimButton", self.claimButton);
        v.Member("notification", self.notification);
        v.Member("claimedIndicator", self.claimedIndicator);
    }

    bool IsClaimable() const override { return claimable_; }
    bool IsClaimed() const override { return claimed_; }
    const std::string& MilestoneId() const { return milestoneId_; }

    void Setup(const LuckySpinMilestoneConfig& milestone, int currentSpins, bool claimed,
               const Sprite& fallbackIcon, ClaimCallback onClaim);
    // The claim callback with the milestone id, when one is set.
    void Claim();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    std::string milestoneId_;
    ClaimCallback onClaim_;
    // Never true together with claimed_, and both are false until the first Setup.
    bool claimable_ = false;
    bool claimed_ = false;
};

}  // namespace game
