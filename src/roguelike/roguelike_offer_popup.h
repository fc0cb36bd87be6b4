#pragma once

#include <set>
#include <vector>

#include "roguelike/roguelike_card.h"

namespace game {

// What the offer flow and the card views ask of the level-up offer popup, which the screens implement.
// The popup that woke last is the active instance until it is destroyed (a template that never wakes never
// is). Main thread only.
class RoguelikeOfferPopup {
public:
    RoguelikeOfferPopup(const RoguelikeOfferPopup&) = delete;
    RoguelikeOfferPopup& operator=(const RoguelikeOfferPopup&) = delete;

    // Lays out a new offer: picksPerOffer cards to pick, round roundNumber of totalRounds (0 of 0 for a
    // level-up offer).
    virtual void SetupOffer(const std::vector<RoguelikeCard>& cards, int picksPerOffer, int roundNumber,
                            int totalRounds) = 0;
    // Ends the offer without applying anything and closes the popup.
    virtual void CancelOffer() = 0;
    virtual bool HasActiveOffer() const = 0;
    // The player pressed the card in that slot.
    virtual void RequestCardSelection(int selectedIndex) = 0;

    // What the auto-play bot reads of the offer.
    virtual int PicksPerOffer() const = 0;
    virtual int CurrentPicksCount() const = 0;
    // An offer is laid out and no animation or completion is under way.
    virtual bool IsReadyForSelection() const = 0;
    virtual const std::vector<RoguelikeCard>& CurrentOfferCards() const = 0;
    // A new set of the picked slots.
    virtual std::set<int> GetPickedIndicesSet() const = 0;
    // The popup's object is active in the scene.
    virtual bool IsActiveInScene() const = 0;

    static RoguelikeOfferPopup* ActiveInstance() { return activeInstance_; }

protected:
    RoguelikeOfferPopup() = default;
    ~RoguelikeOfferPopup() {
        if (activeInstance_ == this) activeInstance_ = nullptr;
    }
    // Called by the popup when it wakes.
    void BecomeActiveInstance() { activeInstance_ = this; }

private:
    static inline RoguelikeOfferPopup* activeInstance_ = nullptr;
};

}  // namespace game
