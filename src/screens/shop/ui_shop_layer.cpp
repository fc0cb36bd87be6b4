/*
 * Runs the shop screen: its tabs, its animated scrolling, and the events and analytics of opening
 * and closing. InitData only stores what the opener asked for; ShowLayerAsync consumes it, picks
 * the tab and may request a scroll. Scroll requests go into a single slot that Update advances
 * frame by frame, so a new request replaces the old one. isShowing_ separates a real opening from
 * a repeated show, which pairs each open event with one close event. Awake and OnDestroy attach
 * and detach the button clicks and the global events.
 */
#include "screens/shop/ui_shop_layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analytics_sdk/tallybin_manager.h"
#include "core/game_event_bus.h"
#include "engine/delegate.h"
#include "engine/platform/static_resets.h"
#include "engine/time.h"
#include "engine/tween/tween_targets.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "pets/pet_system.h"
#include "screens/equipment/ui_hero_equipment_tut_layer.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

const engine::StaticResetRegistration kUIShopLayerReset{"UIShopLayer::OnShowLayerAsync", [] {
                                                            UIShopLayer::OnShowLayerAsync.Clear();
                                                            UIShopLayer::OnCloseLayerAsync.Clear();
                                                        }};

// The home shop's analytics context.
constexpr const char* kHomeShopPlacement = "home_shop";
constexpr const char* kHomeShopShowType = "ingame";
constexpr const char* kHomeShopTriggerType = "user_initiated";
// How long the content glides back to the pack section's title.
constexpr float kPackTitleTweenSeconds = 0.5f;

// An index past the end gives null, so a parallel list may be shorter than the object list it
// accompanies.
template <class T>
T* LinkAt(std::span<const engine::ObjectLink<T>> links, size_t index) {
    return index < links.size() ? links[index].Get() : nullptr;
}

// Null both when there is no instance and when it is not initialised yet; callers then skip the
// analytics record and carry on.
TallybinManager* InitializedShopSdk() {
    const engine::Ref<TallybinManager>& sdk = TallybinManager::Instance();
    return sdk && sdk->IsInitialized() ? sdk.Get() : nullptr;
}

}  // namespace

// ---- Opening data and tabs ----

void UIShopLayer::InitData(const UIShopData* data, bool /*showBottomBar*/) {
    LayerBase::InitData();
    // Overwritten on every call, so a request left over from an earlier InitData cannot leak into
    // this opening.
    pendingOpenFoodTab_ = data != nullptr && data->OpenFoodTab;
    pendingFocusGemPack_ = data != nullptr && data->FocusGemPack;
    pendingFocusChestPack_ = data != nullptr && data->FocusChestPack;
    if (buttonBack) buttonBack->gameObject()->SetActive(data != nullptr && data->ShowBackButton);
    // Without data the close button keeps its present state, while the back button above is
    // hidden. With both ShopFullScreen and ShowBackButton set, only the back button appears.
    if (data != nullptr && closeButton)
        closeButton->gameObject()->SetActive(data->ShopFullScreen && !data->ShowBackButton);
}

void UIShopLayer::SetTab(ShopTab tab) {
    // The fallback comes before currentTab_ is stored, so the remembered tab is the one really
    // displayed, and the sections and button faces below agree with it.
    if (tab == ShopTab::Pet && (!PetSystem::IsUnlocked() || !petShopView)) tab = ShopTab::Offers;
    currentTab_ = tab;
    SetObjectsActive(offersObjects, offersCanvasGroups, offersLayoutElements, tab == ShopTab::Offers);
    SetObjectsActive(premiumObjects, premiumCanvasGroups, premiumLayoutElements, tab == ShopTab::Premium);
    if (petShopView) {
        // The panel reads the pet system's database, which loads after the screens are made.
        petShopView->database = PetSystem::Database();
        petShopView->SetVisible(tab == ShopTab::Pet);
    }
    SetTabSprite(offersButton.Get(), tab == ShopTab::Offers ? offersActiveSprite : offersInactiveSprite);
    SetTabSprite(premiumButton.Get(), tab == ShopTab::Premium ? premiumActiveSprite : premiumInactiveSprite);
    SetTabSprite(petButton.Get(), tab == ShopTab::Pet ? petActiveSprite : petInactiveSprite);
}

void UIShopLayer::SetObjectsActive(std::span<const engine::ObjectLink<engine::GameObject>> objects,
                                   std::span<const engine::ObjectLink<engine::CanvasGroup>> groups,
                                   std::span<const engine::ObjectLink<engine::LayoutElement>> layouts,
                                   bool active) {
    // Objects drive the loop, and each one picks its own way of hiding. With three objects but two
    // groups and two layouts, the first two stay active and turn transparent, while the third is
    // switched with SetActive.
    for (size_t i = 0; i < objects.size(); ++i) {
        engine::GameObject* object = objects[i].Get();
        if (object == nullptr) continue;
        engine::CanvasGroup* group = LinkAt(groups, i);
        engine::LayoutElement* layout = LinkAt(layouts, i);
        if (group != nullptr && layout != nullptr) {
            if (!object->activeSelf()) object->SetActive(true);
            // A transparent section would still take up room in the list, so it must also leave
            // the layout.
            layout->SetIgnoreLayout(!active);
        } else {
            object->SetActive(active);
        }
        // Also reached by an object that has a group but no layout entry: it is deactivated above,
        // and its group is kept in step so that it is opaque and touchable when it returns.
        if (group != nullptr) {
            group->SetAlpha(active ? 1.0f : 0.0f);
            group->SetBlocksRaycasts(active);
            group->SetInteractable(active);
        }
    }
}

void UIShopLayer::SetTabSprite(engine::Button* button, const Sprite& sprite) {
    if (button == nullptr || sprite.empty()) return;
    if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

// Runs at Awake, on each show and whenever PetSystem reports a change, so a player standing on the
// pet tab is moved to the offers if pets become unavailable.
void UIShopLayer::RefreshPetTab() {
    const bool available = PetSystem::IsUnlocked() && petShopView;
    if (petButton) petButton->gameObject()->SetActive(available);
    if (!available && currentTab_ == ShopTab::Pet) SetTab(ShopTab::Offers);
}

void UIShopLayer::OnBackButtonClicked() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

// ---- Scrolling ----

bool UIShopLayer::IsInside(const engine::RectTransform* target,
                           std::span<const engine::ObjectLink<engine::GameObject>> objects) {
    if (target == nullptr) return false;
    return std::ranges::any_of(objects, [target](const engine::ObjectLink<engine::GameObject>& object) {
        return object && target->transform()->IsChildOf(object->transform());
    });
}

void UIShopLayer::FocusPack(engine::RectTransform* target) {
    if (target == nullptr || !scrollRect) return;
    // The tab is switched before the scroll is requested, so the target's section is back in the
    // layout by the time its position is measured. A target in neither list leaves the tab alone.
    if (IsInside(target, premiumObjects)) {
        SetTab(ShopTab::Premium);
    } else if (IsInside(target, offersObjects)) {
        SetTab(ShopTab::Offers);
    }
    StartScroll(target, false, gemPackScrollDuration);
}

void UIShopLayer::ScrollOffersToBottom(float duration) {
    if (!scrollRect) return;
    StartScroll(nullptr, true, duration);
}

void UIShopLayer::StartScroll(engine::RectTransform* target, bool toBottom, float duration) {
    // The version is raised and stored together, so the new scroll matches scrollVersion_.
    // Progress of a replaced scroll is dropped; the new one starts from wherever the list stands
    // when it begins.
    scroll_ = Scroll{.version = ++scrollVersion_,
                     .requestFrame = engine::Time::frameCount(),
                     .toBottom = toBottom,
                     .target = target,
                     .duration = std::max(duration, 0.0f)};
}

std::optional<float> UIShopLayer::CentredPosition(const engine::RectTransform& target) const {
    engine::RectTransform* content = scrollRect->content();
    const engine::RectTransform* viewport = scrollRect->viewport();
    if (content == nullptr || viewport == nullptr) return std::nullopt;
    const engine::Rect contentRect = content->rect();
    const float viewportHeight = viewport->rect().height;
    const float range = contentRect.height - viewportHeight;
    // Content that fits in the viewport has nothing to scroll, and the range is the divisor below.
    if (range <= 0) return std::nullopt;
    const std::optional<engine::Vector2> centre = content->ScreenPointToLocal(target.Placement().Center());
    if (!centre) return std::nullopt;
    const float top = contentRect.y + contentRect.height;
    // Distance from the content's top to the viewport's top when the target is centred, as a share
    // of the range. With content 2000 high, its top at 0, a viewport of 800 and a centre at -1000,
    // h is (1000 - 400) / 1200 = 0.5. A centre at -100 gives -0.25, which clamps to 0, the top of
    // the list.
    const float h = (top - centre->y - viewportHeight / 2) / range;
    // The scroll position counts upwards, 1 at the top and 0 at the bottom, so the share is
    // inverted.
    return 1.0f - std::clamp(h, 0.0f, 1.0f);
}

// A frame after the request: the layout is rebuilt and the end position taken; then a smooth step from
// where the list stood, ending exactly there. A newer request or a missing list ends it.
void UIShopLayer::StepScroll() {
    if (!scroll_) return;
    Scroll& scroll = *scroll_;
    if (scroll.version != scrollVersion_ || !scrollRect) {
        scroll_.reset();
        return;
    }
    // Waits for a later frame than the request, so that changes made along with it, such as a tab
    // switch, are in place before measuring.
    if (engine::Time::frameCount() <= scroll.requestFrame) return;
    if (!scroll.started) {
        scroll.started = true;
        // The target's position is read from the layout, so a stale layout would send the list to
        // the wrong place.
        if (engine::RectTransform* content = scrollRect->content())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        if (scroll.toBottom) {
            scroll.to = 0;
        } else {
            const std::optional<float> centred =
                scroll.target ? CentredPosition(*scroll.target) : std::nullopt;
            if (!centred) {
                scroll_.reset();
                return;
            }
            scroll.to = *centred;
        }
        // Read after the rebuild, because a changed content height also changes what a normalised
        // position means.
        scroll.from = scrollRect->verticalNormalizedPosition();
        // A zero duration jumps here and never reaches the division below.
        if (scroll.duration <= 0) {
            scrollRect->SetVerticalNormalizedPosition(scroll.to);
            scroll_.reset();
            return;
        }
    }
    // Unscaled time keeps the scroll moving while the game's time scale is 0. The starting frame
    // already counts towards the elapsed time.
    scroll.elapsed += engine::Time::unscaledDeltaTime();
    if (scroll.elapsed >= scroll.duration) {
        scrollRect->SetVerticalNormalizedPosition(scroll.to);
        scroll_.reset();
        return;
    }
    const float t = std::clamp(scroll.elapsed / scroll.duration, 0.0f, 1.0f);
    // Smoothstep, slow at both ends. At 0.125 of 0.5 seconds t is 0.25 and eased is 0.15625, so a
    // scroll from 1 to 0.5 stands at about 0.92.
    const float eased = std::clamp(t * t * (3.0f - 2.0f * t), 0.0f, 1.0f);
    scrollRect->SetVerticalNormalizedPosition(scroll.from + (scroll.to - scroll.from) * eased);
}

void UIShopLayer::CancelIgnoreLastPackShop() {
    if (!packShopTitle || !scrollRect || scrollRect->content() == nullptr) return;
    engine::RectTransform* content = scrollRect->content();
    // The title's vertical offset without its sign becomes the content's offset: a title at -640
    // moves the content to 640. The horizontal position is kept. This tween does not use scroll_,
    // so IsScrolling does not report it.
    const engine::Vector2 end{content->anchoredPosition().x, std::abs(packShopTitle->anchoredPosition().y)};
    (void)engine::TweenTargets::AnchoredPosition(content, end, kPackTitleTweenSeconds);
}

// ---- Show, hide and close ----

void UIShopLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    RefreshPetTab();
    // The requests are taken and cleared even when not acted on, so each serves one show only.
    const bool openFood = std::exchange(pendingOpenFoodTab_, false);
    const bool focusGem = std::exchange(pendingFocusGemPack_, false);
    const bool focusChest = std::exchange(pendingFocusChestPack_, false);
    // A repeated show keeps the tab and list position unless something was asked for, and raises
    // no event or analytics.
    if (isShowing_) {
        if (openFood) {
            SetTab(ShopTab::Pet);
        } else {
            // HideLayerAsync hid the panel without changing currentTab_, so it has to be brought
            // back here.
            if (petShopView) petShopView->SetVisible(currentTab_ == ShopTab::Pet);
            if (focusGem || focusChest) FocusPack(focusGem ? gemPackRect.Get() : chestPackRect.Get());
        }
        UIHeroEquipmentTutLayer::NotifyShopLayerOpened(this);
        return;
    }
    isShowing_ = true;
    OnShowLayerAsync.Invoke();
    SetTab(openFood ? ShopTab::Pet : ShopTab::Offers);
    // Any scroll left from the previous opening ends before the jump to the top; FocusPack must
    // come after both, or its request would be wiped. The food tab takes precedence over a pack,
    // and the gem pack over the chest pack.
    ++scrollVersion_;
    scroll_.reset();
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    if (!openFood && focusGem) {
        FocusPack(gemPackRect.Get());
    } else if (!openFood && focusChest) {
        FocusPack(chestPackRect.Get());
    }
    UIHeroEquipmentTutLayer::NotifyShopLayerOpened(this);
    if (TallybinManager* sdk = InitializedShopSdk())
        sdk->TrackIapShow(IapShowInfo{.Placement = kHomeShopPlacement,
                                      .ShowType = kHomeShopShowType,
                                      .TriggerType = kHomeShopTriggerType,
                                      .PackName = {}});
}

// isShowing_ stays true, so the next show is treated as a return to an open shop and not as a new
// opening.
void UIShopLayer::HideLayerAsync() {
    if (petShopView) petShopView->SetVisible(false);
    LayerBase::HideLayerAsync();
}

// A close that only drops the shop back to a group below leaves it shown.
void UIShopLayer::CloseLayerAsync(bool force) {
    LayerBase::CloseLayerAsync(force);
    // Read after the base call, which is expected to have updated the stack. The isShowing_ test
    // makes a second close raise nothing.
    if (!isShowing_ || !sortOrderStack().empty()) return;
    isShowing_ = false;
    OnCloseLayerAsync.Invoke();
    if (TallybinManager* sdk = InitializedShopSdk())
        sdk->TrackIapClose(IapCloseInfo{.Placement = kHomeShopPlacement,
                                        .ShowType = kHomeShopShowType,
                                        .TriggerType = kHomeShopTriggerType,
                                        .PackName = {},
                                        .DurationIap = 0});
}

// ---- Lifecycle ----

void UIShopLayer::Subscribe(bool subscribe) {
    // Repeated calls with the same value do nothing, so a listener is not added twice.
    if (subscribed_ == subscribe) return;
    subscribed_ = subscribe;
    // Each call builds its Action afresh, so removal relies on Actions bound to the same method
    // and object comparing equal.
    const auto bind = [subscribe](engine::ObjectLink<engine::Button>& button, engine::Action click) {
        if (!button) return;
        if (subscribe)
            button->onClick().AddListener(click);
        else
            button->onClick().RemoveListener(click);
    };
    bind(offersButton, engine::Action::Bind<&UIShopLayer::ShowOffersTab>(this));
    bind(premiumButton, engine::Action::Bind<&UIShopLayer::ShowPremiumTab>(this));
    bind(petButton, engine::Action::Bind<&UIShopLayer::ShowPetTab>(this));
    bind(buttonBack, engine::Action::Bind<&UIShopLayer::OnBackButtonClicked>(this));
    bind(closeButton, engine::Action::Bind<&UIShopLayer::OnBackButtonClicked>(this));
    const engine::Action cancel = engine::Action::Bind<&UIShopLayer::CancelIgnoreLastPackShop>(this);
    const engine::Action refreshPets = engine::Action::Bind<&UIShopLayer::RefreshPetTab>(this);
    if (subscribe) {
        GameEventBus::CancelIgnoreLastPackShop += cancel;
        PetSystem::Changed.Register(refreshPets);
    } else {
        GameEventBus::CancelIgnoreLastPackShop -= cancel;
        PetSystem::Changed.UnRegister(refreshPets);
    }
}

void UIShopLayer::Awake() {
    Subscribe(true);
    RefreshPetTab();
}

void UIShopLayer::OnDestroy() {
    // The event bus and PetSystem outlive this layer and would otherwise keep calling into a
    // destroyed object.
    Subscribe(false);
}

void UIShopLayer::Update() {
    StepScroll();
}

// Points the copy's links at its own children; a link left out here would keep driving the
// source's objects. A new link field needs a line here as well as in Describe.
void UIShopLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    scrollRect.Remap(clones);
    for (auto* button : {&closeButton, &buttonBack, &offersButton, &premiumButton, &petButton})
        button->Remap(clones);
    for (auto* rect : {&gemPackRect, &chestPackRect, &packShopTitle}) rect->Remap(clones);
    petShopView.Remap(clones);
    for (auto* objects : {&offersObjects, &premiumObjects})
        for (auto& object : *objects) object.Remap(clones);
    for (auto* groups : {&offersCanvasGroups, &premiumCanvasGroups})
        for (auto& group : *groups) group.Remap(clones);
    for (auto* layouts : {&offersLayoutElements, &premiumLayoutElements})
        for (auto& layout : *layouts) layout.Remap(clones);
}

}  // namespace game
