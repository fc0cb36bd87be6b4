#pragma once

#include <vector>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/pets/pet_stat_bonus_view.h"
#include "ui/layers/layer_base.h"

namespace game {

class EquipSelectedAnimController;
class PetEquipSlotView;
class PetPoolView;
struct PetDefinitionSO;

// The pet tab: the owned pets' pool above the others', the three equip slots with the arena camera's live
// pictures, the equipped pets' summed bonuses, the summon and pet card buttons and the card's days. It runs
// the replace mode in which a pet chosen on the info screen picks its slot, and the card flights after an
// equip or an unlock. Missing optional pieces switch their part off. Main thread only.
class UIPetLayer : public LayerBase {
public:
    UIPetLayer() : LayerBase(LayerType::PetLayer) {}

    std::vector<engine::ObjectLink<PetEquipSlotView>> equipSlots;
    engine::ObjectLink<engine::RectTransform> poolContent;
    engine::ObjectLink<PetPoolView> poolViewTemplate;
    engine::ObjectLink<engine::Button> summonButton;
    engine::ObjectLink<engine::Button> vipButton;
    engine::ObjectLink<engine::GameObject> objTimeRemaining;
    engine::ObjectLink<engine::Text> textTimeRemaining;
    engine::ObjectLink<EquipSelectedAnimController> equipFlight;
    std::vector<PetStatBonusView> statBonuses;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("equipSlots", self.equipSlots);
        v.Member("poolContent", self.poolContent);
        v.Member("poolViewTemplate", self.poolViewTemplate);
        v.Member("summonButton", self.summonButton);
        v.Member("vipButton", self.vipButton);
        v.Member("objTimeRemaining", self.objTimeRemaining);
        v.Member("textTimeRemaining", self.textTimeRemaining);
        v.Member("equipFlight", self.equipFlight);
        v.Member("statBonuses", self.statBonuses);
    }

    // The enabled pet screen; none otherwise.
    static UIPetLayer* Active() { return active_.Get(); }
    static void ClearActive() { active_ = nullptr; }
    engine::RectTransform* SummonButtonTarget() const;
    // The tutorial's pointer: the pet's cell, else the first active cell of the others' pool, then of the
    // owned pool.
    engine::RectTransform* GetPetElementTarget(int petId) const;

    // Everything the screen shows; also the handler of pet and food changes.
    void Refresh();
    void RefreshBonuses();
    void RefreshPetCardTimeRemaining();
    // Replace mode: the next slot tap puts the pet there.
    void BeginReplace(int petId);
    int ReplacingPetId() const { return replacingPetId_; }
    int FlyingSlotIndex() const { return flyingSlotIndex_; }
    bool EquipInFlight() const { return equipInFlight_; }
    // The slots' tap: in replace mode an equip into the slot, else an occupied slot's pet info.
    void SelectSlot(int slotIndex);
    engine::Task<void> EquipIntoSlotAsync(int slotIndex);
    // Flies the pet's icon from its cell to the slot; the slot's pet shows when the card lands.
    void PlayEquipFlight(int petId, int slotIndex);
    // One frame later, flies the unlocked pet's card from the world position to its new cell.
    void PlayUnlockFlight(int petId, engine::Vector3 sourcePosition);
    engine::Task<void> PlayUnlockFlightAsync(int petId, engine::Vector3 sourcePosition);
    void ShowSummon();
    void OpenPetCard();
    // Higher rarity first, then the smaller id.
    static bool Compare(const PetDefinitionSO* a, const PetDefinitionSO* b);

    PetPoolView* CollectedPool() const { return collectedPool_.Get(); }
    PetPoolView* NotCollectedPool() const { return notCollectedPool_.Get(); }
    bool PreviewVisible() const { return previewVisible_; }

    void InitData() override;
    void CloseLayerAsync(bool force) override;
    void OnStackClear() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    bool IsShownNow() const;
    void BindPool(engine::Ref<PetPoolView>& pool, const char* titleKey,
                  const std::vector<const PetDefinitionSO*>& pets, int total, bool aboveOther);
    void ReportPreview(bool refreshSlots);
    void DisablePetPreview();
    void RefreshSlotPreviews();
    void ResetBonusLines();
    PetEquipSlotView* Slot(int index) const;

    static inline engine::Ref<UIPetLayer> active_;

    engine::Ref<PetPoolView> collectedPool_;
    engine::Ref<PetPoolView> notCollectedPool_;
    std::vector<const PetDefinitionSO*> collectedPets_;
    std::vector<const PetDefinitionSO*> notCollectedPets_;
    int replacingPetId_ = 0;
    int flyingSlotIndex_ = -1;
    bool equipInFlight_ = false;
    bool stackCleared_ = false;
    bool previewVisible_ = false;
};

}  // namespace game
