/*
 * Keeps one label per parent that lists resource balances as inline sprites with numbers. Attach
 * finds or builds the bar and hands it the resource list; Refresh then rebuilds the whole line
 * from DataManager. While the component is enabled, two global events call Refresh as well, so the
 * bar stores no amounts of its own.
 */
#include "screens/fortune/fortune_token_bar.h"

#include <memory>
#include <string_view>
#include <utility>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/text/text_sprite_asset.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"
#include "ui/widgets/bars/token_strip.h"

namespace game {
namespace {

// The token sprites, in the order of their cells in the configured sheet.
constexpr std::string_view kSheetSprites[] = {"equipmenttoken", "pettoken", "spintoken", "gem"};

// The configuration's token sheet name; empty without a running Fortune service.
std::string ConfiguredSheetName() {
    // The local shared_ptr keeps the service alive while its configuration is read.
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    return service && service->Config() ? service->Config()->TokenSpriteAsset : std::string();
}

}  // namespace

FortuneTokenBar* FortuneTokenBar::Attach(engine::Transform* parent, std::vector<ResourceTypes> resources) {
    if (parent == nullptr) return nullptr;
    // Looking the child up by name first means a second Attach on the same parent reuses its bar
    // instead of stacking another one over it.
    engine::Transform* child = parent->Find(kObjectName);
    FortuneTokenBar* bar = child != nullptr ? child->gameObject()->GetComponent<FortuneTokenBar>() : nullptr;
    if (bar == nullptr) {
        engine::GameObject* object = engine::GameObject::Create(kObjectName, parent->gameObject()->scene());
        object->AddComponent<engine::RectTransform>();
        object->transform()->SetParent(parent, false);
        bar = object->AddComponent<FortuneTokenBar>();
        // Build runs only for a new bar, as a reused one already has its label. If adding the
        // component enables it at once, that first Refresh finds no label and returns.
        bar->Build();
    }
    bar->resources_ = std::move(resources);
    bar->transform()->SetAsLastSibling();
    bar->Refresh();
    return bar;
}

std::string FortuneTokenBar::SpriteName(ResourceTypes resource) {
    // These names must match entries of kSheetSprites, because the label's text refers to a sprite
    // by its name.
    switch (resource) {
        case ResourceTypes::FortuneEquipmentToken:
            return "equipmenttoken";
        case ResourceTypes::FortunePetToken:
            return "pettoken";
        case ResourceTypes::FortuneSpinToken:
            return "spintoken";
        default:
            return "gem";
    }
}

void FortuneTokenBar::ApplySpriteAsset(engine::Text* text) {
    if (text == nullptr) return;
    const std::string name = ConfiguredSheetName();
    if (name.empty()) return;
    text->SetRichText(true);
    std::shared_ptr<const engine::TextSpriteAsset> sheet = TokenStrip::SpriteSheet(name, kSheetSprites);
    // Exchange rows come through here on every Setup, so a text that already holds this sheet is
    // left alone.
    if (text->spriteAsset() != sheet) text->SetSpriteAsset(std::move(sheet));
}

void FortuneTokenBar::Build() {
    TokenStrip::LayOut(*gameObject());
    text_ = TokenStrip::AddLabel(*gameObject());
    ApplySpriteAsset(text_);
}

void FortuneTokenBar::Refresh() {
    // An empty resource list leaves the last text standing; it does not blank the label.
    if (text_ == nullptr || resources_.empty()) return;
    std::string line;
    for (ResourceTypes resource : resources_) {
        if (!line.empty()) line += TokenStrip::kSeparator;
        line += TokenStrip::Entry(SpriteName(resource), DataManager::GetResourceAmount(resource));
    }
    text_->SetText(std::move(line));
}

// The closing Refresh catches up on changes that happened while the bar was disabled and not
// subscribed.
void FortuneTokenBar::OnEnable() {
    GameEventBus::OnFortuneDataChanged += engine::Action::Bind<&FortuneTokenBar::Refresh>(this);
    GameEventBus::OnGemChange += engine::Action::Bind<&FortuneTokenBar::Refresh>(this);
    Refresh();
}

void FortuneTokenBar::OnDisable() {
    GameEventBus::OnFortuneDataChanged -= engine::Action::Bind<&FortuneTokenBar::Refresh>(this);
    GameEventBus::OnGemChange -= engine::Action::Bind<&FortuneTokenBar::Refresh>(this);
}

}  // namespace game
