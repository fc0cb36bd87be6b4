/*
 * Fills the hero screen's two card grids, owned and locked, from the save and the hero database.
 * DrawRoster takes the owned list first and the database second, and PlaceCard reuses or clones
 * one cached card per hero id and reports whether it altered the hierarchy. Those reports are
 * gathered so that the grids are resized and laid out again only when a card appeared, moved or
 * vanished. Both id sets start empty on each draw and keep a hero from being placed twice.
 */
#include <string>

#include <fmt/format.h>

#include "config/config_holder.h"
#include "config/hero_config.h"
#include "config/hero_database.h"
#include "data/data_manager.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "progression/hero_selection_service.h"
#include "screens/hero/hero_roster_grid.h"
#include "screens/hero/ui_hero_layer.h"

namespace game {
namespace {

void SetRosterContainerHeight(engine::RectTransform& container, int cards) {
    const auto* grid = container.gameObject()->GetComponent<engine::GridLayoutGroup>();
    if (grid == nullptr) return;
    const float height = HeroRosterGrid::Of(*grid, container.rect().width).HeightFor(cards);
    if (auto* element = container.gameObject()->GetComponent<engine::LayoutElement>()) {
        element->SetPreferredHeight(height);
        element->SetMinHeight(height);
    }
    container.SetSizeWithCurrentAnchors(1, height);
}

// Hidden cards and children without a card component add nothing, so cached cards that are
// switched off take no height.
int RosterCardsUnder(const engine::RectTransform& container) {
    const engine::Transform* transform = container.transform();
    int cards = 0;
    for (int i = 0; i < transform->childCount(); ++i) {
        engine::GameObject* child = transform->GetChild(i)->gameObject();
        if (child->activeSelf() && child->GetComponent<UISelectHeroItem>() != nullptr) ++cards;
    }
    return cards;
}

}  // namespace

void UIHeroLayer::DrawRoster() {
    ownedIdsSeen_.clear();
    renderedIds_.clear();
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const HeroDatabaseSO* database = holder ? holder->HeroDatabase.get() : nullptr;
    bool changed = false;
    if (database == nullptr || !DataManager::PlayerData) {
        // Without a database or a save the cards are hidden but stay in heroCards_, ready for the
        // next draw.
        for (auto& [id, card] : heroCards_) {
            if (card && card->gameObject()->activeSelf()) {
                card->gameObject()->SetActive(false);
                changed = true;
            }
        }
        if (changed) RebuildRosterLayout();
        if (ownedHeroCountText) ownedHeroCountText->SetText("0/0");
        return;
    }
    const PlayerData& record = *DataManager::PlayerData;
    if (selectedHeroIcon) {
        if (const HeroConfig* selected = database->GetHeroConfig(record.SelectedHeroId))
            selectedHeroIcon->SetSprite(selected->UnlockedHeroIcon());
    }
    int owned = 0;
    if (record.HeroMasteryDataList) {
        for (const auto& entry : *record.HeroMasteryDataList) {
            // The id is marked before its config is looked up, so a repeated entry is skipped and
            // an id without a config adds nothing to the owned count.
            if (!entry || !ownedIdsSeen_.insert(entry->HeroID).second) continue;
            const HeroConfig* hero = database->GetHeroConfig(entry->HeroID);
            if (hero == nullptr) continue;
            renderedIds_.insert(hero->HeroID());
            // The non-short-circuit |= matters: PlaceCard must run for each hero even once changed
            // is true. The position passed is the count before the increment, so the first card
            // gets 0.
            changed |= PlaceCard(*hero, true, owned++, record.SelectedHeroId);
        }
    }
    int total = 0;
    int locked = 0;
    for (const auto& hero : database->HeroConfigs()) {
        if (!hero) continue;
        // Counted before the skip below, so owned heroes are part of the total: 3 owned among 10
        // configs reads "3/10".
        ++total;
        if (ownedIdsSeen_.contains(hero->HeroID()) || !renderedIds_.insert(hero->HeroID()).second) continue;
        changed |= PlaceCard(*hero, false, locked++, record.SelectedHeroId);
    }
    for (auto& [id, card] : heroCards_) {
        if (!card || !card->gameObject()->activeSelf()) continue;
        if (card->HeroId() && renderedIds_.contains(*card->HeroId())) continue;
        card->gameObject()->SetActive(false);
        changed = true;
    }
    if (ownedHeroCountText) ownedHeroCountText->SetText(fmt::format("{}/{}", owned, total));
    if (changed) RebuildRosterLayout();
    // Scrolling comes after the rebuild, so the position is applied to the new content height.
    if (rosterScrollView) {
        rosterScrollView->StopMovement();
        rosterScrollView->SetVerticalNormalizedPosition(1);
    }
}

bool UIHeroLayer::PlaceCard(const HeroConfig& hero, bool owned, int position, int selectedHeroId) {
    engine::RectTransform* container = owned ? ownedHeroesContent.Get() : lockedHeroesContent.Get();
    if (container == nullptr) return false;
    engine::Transform* parent = container->transform();
    bool changed = false;
    // A reference into the map, so the clone assigned below is cached at once. Without a template
    // the slot stays null, which is why loops over heroCards_ test the card.
    engine::Ref<UISelectHeroItem>& card = heroCards_[hero.HeroID()];
    if (!card) {
        if (!heroCardTemplate) return false;
        engine::GameObject* copy = engine::Instantiate(*heroCardTemplate->gameObject(), parent);
        card = copy->GetComponent<UISelectHeroItem>();
        changed = true;
    }
    engine::Transform* transform = card->transform();
    // A hero unlocked since the last draw still has its card under the locked grid; it is moved
    // here, not cloned again.
    if (transform->parent() != parent) {
        transform->SetParent(parent, false);
        changed = true;
    }
    if (!card->gameObject()->activeSelf()) {
        card->gameObject()->SetActive(true);
        changed = true;
    }
    // Fixed children come before the cards: with one of them, position 2 lands at sibling index 3.
    const int index = (owned ? ownedFixedChildren_ : lockedFixedChildren_) + position;
    if (transform->GetSiblingIndex() != index) {
        transform->SetSiblingIndex(index);
        changed = true;
    }
    const bool selected = owned && hero.IsPlayable() && hero.HeroID() == selectedHeroId;
    // Runs on every successful placement, so a new selection shows even when false is returned and
    // no layout follows.
    card->Setup(hero, owned, selected, [this](int heroId) { ShowHeroDetail(heroId); });
    return changed;
}

void UIHeroLayer::RebuildRosterLayout() {
    engine::Transform* parent = nullptr;
    for (engine::RectTransform* container : {ownedHeroesContent.Get(), lockedHeroesContent.Get()}) {
        if (container == nullptr) continue;
        SetRosterContainerHeight(*container, RosterCardsUnder(*container));
        // Ends as the parent of the last container present, and only that parent is rebuilt, so
        // both grids are expected to share it. Heights are set first because the rebuild works
        // from them.
        parent = container->transform()->parent();
    }
    if (auto* rect =
            parent != nullptr ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace game
