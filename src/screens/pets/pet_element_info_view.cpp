/*
 * Draws a pet's cell from its definition, the player's record and the catalogue, and runs the hop
 * of its upgrade indicator. Bind rewrites the whole cell, and the reward displays call it first
 * and then switch parts off. The indicator's active flag carries the wish to hop: binding sets it,
 * disabling the cell stops the motion, and enabling the cell reads the flag to start it again. The
 * hop is measured from a rest position cached once, to which each stop returns the indicator.
 */
#include "screens/pets/pet_element_info_view.h"

#include <fmt/format.h>
#include <algorithm>

#include "config/pet_database_so.h"
#include "config/pet_definition_so.h"
#include "data/data_manager.h"
#include "data/records/pet_records.h"
#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweener.h"
#include "pets/pet_navigation.h"
#include "pets/pet_rules.h"
#include "pets/pet_system.h"
#include "screens/pets/ui_pet_tut_layer.h"

namespace game {
namespace {

// An empty sprite switches the image off and a later one switches it on again, so a rebound cell
// recovers.
void ShowCellSprite(const engine::ObjectLink<engine::Image>& image, const Sprite& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(!sprite.empty());
}

void ShowCellObject(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PetElementInfoView::Bind(const PetDefinitionSO& definition) {
    // Cleared because a cell used as a reward display may be bound normally later; BindDisplayOnly
    // sets it again after this call.
    SuppressUpgradeNotify = false;
    PetId = definition.Id;
    const std::shared_ptr<PetDatabaseSO> catalogue = PetSystem::Database();
    const PetProgressData* record = PetSystem::Find(definition.Id);
    const bool owned = record != nullptr && record->Owned;

    if (button) button->SetInteractable(true);
    if (petBackground) {
        ShowCellSprite(petBackground, catalogue ? catalogue->GetPetBackground(definition.Rarity) : Sprite{});
        petBackground->SetColor({1, 1, 1, 1});
    }
    // The lock icon needs both an unowned pet and a sprite to show; an unowned pet without one
    // falls back to the unlock icon, under the dim overlay.
    ShowCellSprite(petIcon,
                   !owned && !definition.LockIcon.empty() ? definition.LockIcon : definition.UnlockIcon);
    ShowCellObject(equipped, owned && PetSystem::EquippedSlot(definition.Id) >= 0);
    ShowCellObject(dim, !owned);

    const int level = record ? record->Level : 1;
    if (petLevel) petLevel->SetText(fmt::format("LV.{}", level));
    const int shards = record ? record->Shards : 0;

    int goal = 0;
    bool progressShown = true;
    // The goal depends on ownership: an unowned pet collects towards UnlockShards, an owned one
    // towards the next level. With 5 shards and a goal of 20 the bar stands at 0.25 and the text
    // reads "5 / 20"; at the maximum level the bar is full and the text is "MAX".
    if (!owned) {
        goal = catalogue ? catalogue->UnlockShards : 0;
    } else {
        goal = PetRules::ShardCost(level, catalogue.get());
        progressShown = catalogue == nullptr || level < catalogue->MaxPetLevel;
    }
    if (petChardSlider) {
        if (!progressShown) {
            petChardSlider->SetNormalizedValue(1);
        } else {
            petChardSlider->SetNormalizedValue(
                goal < 1 ? 0 : static_cast<float>(shards) / static_cast<float>(goal));
        }
    }
    if (petChardCount) petChardCount->SetText(progressShown ? fmt::format("{} / {}", shards, goal) : "MAX");

    const int foodCost = PetRules::FoodCost(level, catalogue.get());
    // The tests for a positive goal and food cost matter: with a goal of 0, a pet without shards
    // would already pass the shard comparison. This result drives the indicator only; the badge
    // asks PetSystem for its own.
    const bool canUpgrade = shards >= goal && goal > 0 && owned && progressShown && foodCost > 0 &&
                            DataManager::GetResourceAmount(ResourceTypes::Food) >= foodCost;
    SetUpgradeState(canUpgrade);
    RefreshBadge();
}

void PetElementInfoView::BindSummon(const PetDefinitionSO& definition, int shards) {
    BindDisplayOnly(definition);
    if (petChardCount) petChardCount->SetText(fmt::format("+{}", shards));
}

void PetElementInfoView::BindUnlocked(const PetDefinitionSO& definition) {
    BindDisplayOnly(definition);
}

void PetElementInfoView::BindDisplayOnly(const PetDefinitionSO& definition) {
    // Bind has to come first, as it clears the suppress flag, enables the button and may start the
    // hop. The lines below override that, and the badge is refreshed a second time because Bind
    // refreshed it with the flag still clear.
    Bind(definition);
    SuppressUpgradeNotify = true;
    if (button) button->SetInteractable(false);
    ShowCellObject(equipped, false);
    SetUpgradeState(false);
    RefreshBadge();
}

void PetElementInfoView::ShowInfo() {
    UIPetTutLayer::NotifyPetElementPressed(PetId);
    PetNavigation::ShowInfo(PetId);
}

void PetElementInfoView::SetUpgradeState(bool on) {
    if (!upgrade) return;
    CacheUpgradeBase();
    upgrade->SetActive(on);
    // In an inactive or disabled cell only the active flag is kept, and OnEnable starts the hop
    // from it.
    if (on && gameObject()->activeInHierarchy() && enabled()) {
        StartBounce();
    } else {
        StopBounce();
    }
}

float PetElementInfoView::BounceOffset(float t, float firstY, float secondY) {
    t = std::max(t, 0.0f);
    if (t > 1) return 0;
    if (t < 0.5f) {
        // Each half of the cycle is rescaled to u from 0 to 1, and 4u(1-u) peaks at 1 in its
        // middle. With heights 15 and 10, t = 0.25 lifts by 15, t = 0.75 by 10, and t = 0, 0.5 and
        // 1 by nothing, so the loop restarts without a jump.
        const float u = 2 * t;
        return 4 * u * (1 - u) * firstY;
    }
    const float u = 2 * (t - 0.5f);
    return 4 * u * (1 - u) * secondY;
}

void PetElementInfoView::CacheUpgradeBase() {
    // Only the first successful read counts. A later read could catch the indicator in mid-hop and
    // shift its rest position.
    if (upgradeBaseCached_ || !upgrade) return;
    if (auto* rect = upgrade->GetComponent<engine::RectTransform>()) {
        upgradeBasePosition_ = rect->anchoredPosition();
        upgradeBaseCached_ = true;
    }
}

void PetElementInfoView::StartBounce() {
    engine::RectTransform* rect = upgrade ? upgrade->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) return;
    if (upgradeBounceDuration <= 0) {
        StopBounce();
        return;
    }
    // A running hop is left alone, so binding the cell again does not throw it back to the start
    // of its cycle.
    if (bounceMotion_.IsActive()) return;
    CacheUpgradeBase();
    rect->SetAnchoredPosition(upgradeBasePosition_);
    const engine::Ref<engine::RectTransform> target(rect);
    float progress = 0;
    bounceMotion_ =
        engine::Tweener::To(
            [progress]() { return progress; },
            [this, target](float t) {
                if (!target) return;
                // Rest position and heights are read at each step, so changed heights act on a
                // running hop; a changed duration waits for the next start.
                const engine::Vector2 base = upgradeBasePosition_;
                target->SetAnchoredPosition(
                    {base.x, base.y + BounceOffset(t, upgradeBounceFirstY, upgradeBounceSecondY)});
            },
            1.0f, upgradeBounceDuration)
            .SetUpdate(true)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetLink(this);
}

void PetElementInfoView::StopBounce() {
    bounceMotion_.Kill();
    bounceMotion_ = engine::Tween{};
    if (!upgradeBaseCached_ || !upgrade) return;
    // Without this the indicator would stay at whatever height the hop had reached.
    if (auto* rect = upgrade->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(upgradeBasePosition_);
}

void PetElementInfoView::RefreshBadge() {
    if (petUpgradeNotify) petUpgradeNotify->Refresh();
}

void PetElementInfoView::Awake() {
    CacheUpgradeBase();
    if (!petUpgradeNotify) petUpgradeNotify = gameObject()->GetComponentInChildren<NotifyElement>(true);
    if (!rectTransform) rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    if (button) button->onClick().AddListener(engine::Delegate<>::Bind<&PetElementInfoView::ShowInfo>(this));
}

void PetElementInfoView::OnEnable() {
    // Resumes the hop that OnDisable stopped, or one that was requested while the cell was
    // inactive.
    if (upgrade && upgrade->activeSelf()) StartBounce();
}

void PetElementInfoView::OnDisable() {
    StopBounce();
}

void PetElementInfoView::OnDestroy() {
    StopBounce();
    if (button)
        button->onClick().RemoveListener(engine::Delegate<>::Bind<&PetElementInfoView::ShowInfo>(this));
}

void PetElementInfoView::OnCloned(const engine::CloneMap& clones) {
    // Each link to a widget must be listed here, so that a copied cell drives its own widgets and
    // not the original's.
    petBackground.Remap(clones);
    petIcon.Remap(clones);
    petLevel.Remap(clones);
    equipped.Remap(clones);
    dim.Remap(clones);
    petChardSlider.Remap(clones);
    petChardCount.Remap(clones);
    upgrade.Remap(clones);
    button.Remap(clones);
    rectTransform.Remap(clones);
    petUpgradeNotify.Remap(clones);
}

}  // namespace game
