#include "screens/fortune/fortune_token_bar.h"

#include <map>
#include <memory>
#include <utility>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/text/font.h"
#include "engine/text/text_sprite_asset.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"

namespace game {
namespace {

constexpr float kStripHeight = 70.0f;
constexpr float kSideInset = 20.0f;
constexpr float kTopGap = 20.0f;
constexpr float kFontSize = 44.0f;
// Pixels of one token picture in the sprite sheet; the pictures sit side by side in SpriteName's order.
constexpr float kSpriteCell = 64.0f;

// The configured token sheet: its texture named by the configuration, one cell per token sprite. Made
// once per name, so every label shares it.
std::shared_ptr<const engine::TextSpriteAsset> TokenSpriteSheet(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const engine::TextSpriteAsset>> sheets;
    std::shared_ptr<const engine::TextSpriteAsset>& sheet = sheets[name];
    if (!sheet) {
        auto made = std::make_shared<engine::TextSpriteAsset>();
        made->name = name;
        made->texture = name;
        const ResourceTypes tokens[] = {ResourceTypes::FortuneEquipmentToken, ResourceTypes::FortunePetToken,
                                        ResourceTypes::FortuneSpinToken, ResourceTypes::Gem};
        float left = 0.0f;
        for (ResourceTypes token : tokens) {
            made->sprites.push_back(
                {FortuneTokenBar::SpriteName(token), {left, 0.0f}, {left + kSpriteCell, kSpriteCell}});
            left += kSpriteCell;
        }
        sheet = std::move(made);
    }
    return sheet;
}

// The configuration's token sheet name; empty without a running Fortune service.
std::string ConfiguredSheetName() {
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    return service && service->Config() ? service->Config()->TokenSpriteAsset : std::string();
}

// The strip of unsafe screen above the safe area, in the layout units of the canvas over the object.
float NotchInset(const engine::GameObject& object) {
    const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>(true);
    const engine::Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    if (root == nullptr || !(root->scaleFactor() > 0.0f)) return 0.0f;
    const engine::Rect safe = engine::Screen::safeArea();
    return (static_cast<float>(engine::Screen::height()) - (safe.height + safe.y)) / root->scaleFactor();
}

}  // namespace

FortuneTokenBar* FortuneTokenBar::Attach(engine::Transform* parent, std::vector<ResourceTypes> resources) {
    if (parent == nullptr) return nullptr;
    engine::Transform* child = parent->Find(kObjectName);
    FortuneTokenBar* bar = child != nullptr ? child->gameObject()->GetComponent<FortuneTokenBar>() : nullptr;
    if (bar == nullptr) {
        engine::GameObject* object = engine::GameObject::Create(kObjectName, parent->gameObject()->scene());
        object->AddComponent<engine::RectTransform>();
        object->transform()->SetParent(parent, false);
        bar = object->AddComponent<FortuneTokenBar>();
        bar->Build();
    }
    bar->resources_ = std::move(resources);
    bar->transform()->SetAsLastSibling();
    bar->Refresh();
    return bar;
}

std::string FortuneTokenBar::SpriteName(ResourceTypes resource) {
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
    std::shared_ptr<const engine::TextSpriteAsset> sheet = TokenSpriteSheet(name);
    if (text->spriteAsset() != sheet) text->SetSpriteAsset(std::move(sheet));
}

void FortuneTokenBar::Build() {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (rect == nullptr) rect = gameObject()->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({-2.0f * kSideInset, kStripHeight});
    rect->SetAnchoredPosition({0.0f, -(NotchInset(*gameObject()) + kTopGap)});

    const engine::Transform* parent = transform()->parent();
    const engine::Text* model =
        parent != nullptr ? parent->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
    std::shared_ptr<engine::Font> font = model != nullptr ? model->font() : nullptr;
    if (!font) font = engine::Font::Default();
    text_ = gameObject()->GetComponent<engine::Text>();
    if (text_ == nullptr) text_ = gameObject()->AddComponent<engine::Text>();
    text_->SetFont(std::move(font));
    text_->SetAlignment(engine::TextAlignment::MiddleRight);
    text_->SetFontSize(kFontSize);
    text_->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    text_->SetWrap(false);
    text_->SetRaycastTarget(false);
    text_->SetRichText(true);
    ApplySpriteAsset(text_);
}

void FortuneTokenBar::Refresh() {
    if (text_ == nullptr || resources_.empty()) return;
    std::string line;
    for (ResourceTypes resource : resources_) {
        if (!line.empty()) line += "   ";
        line += "<sprite name=" + SpriteName(resource) + "> " +
                TextUtility::ToShortNumberString(DataManager::GetResourceAmount(resource));
    }
    text_->SetText(std::move(line));
}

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
