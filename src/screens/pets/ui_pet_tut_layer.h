#pragma once

#include <cstdint>

#include "engine/object.h"
#include "engine/ui/rect_transform.h"
#include "screens/common/tutorial_layer_base.h"

namespace game {

// The one-time pet tutorial: a free summon, then the hand leads through the pet tab, the summon button,
// the free summon, the way back, the summoned pet's cell, its unlock, its cell again and its equip
// button. The equip press completes it at any step; so does a tap anywhere else. The pet screens tell it
// what the player did through the class-wide notifications; each does nothing without a live tutorial.
//
// The free summon runs under a fixed operation id, so the pet transaction that grants it records its use
// in the same write as the shards. The preference follows once that write answered, and a pet state
// holding the id counts as used whatever the preference says: a kill at any moment neither repeats nor
// loses the free pet. A tutorial started again after its use moves on past the free summon.
class UIPetTutLayer : public TutorialLayerBase {
public:
    enum class TutorialStep : int32_t {
        None = 0,
        OpenPetLayer = 1,
        ClickSummon = 2,
        SummonFree = 3,
        ReturnToPetLayer = 4,
        SelectUnlockedShardPet = 5,
        UnlockPet = 6,
        SelectEquipPet = 7,
        EquipPet = 8,
    };

    static constexpr const char* kTutorialId = "pet_layer_tutorial";
    static constexpr const char* FreeSummonPrefKey = "pet_tutorial_free_summon_state";
    // The operation id of the one free summon; the pet state's completed operations keep it.
    static constexpr const char* FreeSummonOperationId = "pet_tutorial_free_summon";

    UIPetTutLayer() : TutorialLayerBase(LayerType::PetTutLayer) {}

    static bool IsTutorialActive();
    static TutorialStep CurrentStep();
    static bool IsCompleted();
    // 0 nothing, 1 granted and unused, 2 used (the pet state's record of the operation counts as 2).
    static int FreeSummonState();
    // While the free summon is granted and unused.
    static bool IsFreeSummonAvailable();
    // A free summon was saved: the state moves to 2.
    static void MarkFreeSummonClaimed();
    // The first pet of the tutorial's summon; 0 when none.
    static int32_t LastSummonedPetId();

    // A run unlocked the pet screen: opens the tutorial unless it is done or running; true when it asked.
    static bool ShowForNewPetLayerUnlock();

    // The navigation bar's pet tab was pressed while the pet screen is unlocked.
    static void NotifyPetNavTabPressed();
    // The pet screen opened or was enabled; its summon button, none when unset.
    static void NotifyPetLayerOpened(engine::RectTransform* summonTarget);
    static void NotifySummonButtonPressed();
    // The summon screen opened; its free (or single) summon and return buttons, none when unset.
    static void NotifySummonLayerOpened(engine::RectTransform* freeTarget,
                                        engine::RectTransform* returnTarget);
    static void NotifyFreeSummonPressed();
    // A summon the screen presents; the first roll's pet.
    static void NotifyPetSummoned(int32_t petId);
    // A reward popup opens over the summon or the unlock, and its presentation ended.
    static void NotifyPopupShown();
    static void NotifyPopupClosed();
    static void NotifyReturnToPetsPressed();
    // A pet's cell was pressed.
    static void NotifyPetElementPressed(int32_t petId);
    // The pet info screen shows a pet; its unlock and equip buttons, none when unset.
    static void NotifyPetInfoOpened(engine::RectTransform* unlockTarget, engine::RectTransform* equipTarget);
    static void NotifyUnlockButtonPressed();
    static void NotifyPetUnlocked();
    static void NotifyEquipButtonPressed();

    TutorialStep currentStep() const { return static_cast<TutorialStep>(step()); }
    int32_t tutorialPetId() const { return tutorialPetId_; }

    void InitData() override;
    void Awake() override;
    void OnDestroy() override;

protected:
    engine::RectTransform* StepTarget() const override;
    void SaveCompletion() override;
    void OnStarting() override;
    void OnCompleted() override;

private:
    static UIPetTutLayer* Live();
    void Advance(TutorialStep from, TutorialStep to) { TutorialLayerBase::Advance(Code(from), Code(to)); }
    void ExpectTap(TutorialStep step) { RegisterExpectedTap(Code(step)); }
    static int Code(TutorialStep step) { return static_cast<int>(step); }
    // At SummonFree with the free summon used, and no popup open: on to the way back.
    void SkipUsedFreeSummon();

    int32_t tutorialPetId_ = 0;
    engine::Ref<engine::RectTransform> summonTarget_;
    engine::Ref<engine::RectTransform> freeTarget_;
    engine::Ref<engine::RectTransform> returnTarget_;
    engine::Ref<engine::RectTransform> unlockTarget_;
    engine::Ref<engine::RectTransform> equipTarget_;
};

}  // namespace game
