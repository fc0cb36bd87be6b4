/*
 * Shows a list of token balances as one line of text on a screen and rewrites it when the event
 * bus reports a change. Attach reuses or creates the child object, Build lays it out once, and
 * Refresh composes the line. Balances are read through LuckySpinRuntime at each redraw, so the bar
 * keeps no copy that could go stale.
 */
#include "events/lucky_spin/lucky_spin_token_bar.h"

#include <memory>
#include <string_view>
#include <utility>

#include "core/game_event_bus.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/text/text_sprite_asset.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "ui/widgets/bars/token_strip.h"

namespace game {
namespace {

// The token sprites, in the order of their cells in the configured sheet.
constexpr std::string_view kSheetSprites[] = {"equipmenttoken", "pettoken", "spintoken", "gem"};

}  // namespace

LuckySpinTokenBar* LuckySpinTokenBar::Attach(engine::Transform* parent, std::vector<RewardType> tokenTypes) {
    if (parent == nullptr) return nullptr;
    // Found by name, so attaching again to the same screen reuses its bar and only replaces the
    // token list.
    engine::Transform* child = parent->Find(kObjectName);
    LuckySpinTokenBar* bar =
        child != nullptr ? child->gameObject()->GetComponent<LuckySpinTokenBar>() : nullptr;
    if (bar == nullptr) {
        engine::GameObject* object = engine::GameObject::Create(kObjectName, parent->gameObject()->scene());
        object->AddComponent<engine::RectTransform>();
        object->transform()->SetParent(parent, false);
        bar = object->AddComponent<LuckySpinTokenBar>();
        bar->Build();
    }
    bar->tokenTypes_ = std::move(tokenTypes);
    bar->transform()->SetAsLastSibling();
    // A new token list raises no bus event, so the redraw has to be asked for here.
    bar->Refresh();
    return bar;
}

// Each name returned here is also an entry of kSheetSprites, which names the cells of the sheet; a
// kind given its own sprite needs an entry in both.
std::string LuckySpinTokenBar::SpriteName(RewardType type) {
    switch (type) {
        case RewardType::SpinToken:
            return "spintoken";
        case RewardType::EquipmentToken:
            return "equipmenttoken";
        case RewardType::PetToken:
            return "pettoken";
        default:
            return "gem";
    }
}

int64_t LuckySpinTokenBar::Amount(RewardType type) {
    return LuckySpinRuntime::Balance(type);
}

void LuckySpinTokenBar::Build() {
    TokenStrip::LayOut(*gameObject());
    text_ = TokenStrip::AddLabel(*gameObject());
    const std::shared_ptr<const LuckySpinConfigSO> config = LuckySpinRuntime::Config();
    if (config && !config->TokenSpriteAsset.empty())
        text_->SetSpriteAsset(TokenStrip::SpriteSheet(config->TokenSpriteAsset, kSheetSprites));
}

void LuckySpinTokenBar::Refresh() {
    // The label is null until Build has run and the list is empty until Attach fills it, so a call
    // from OnEnable before then draws nothing.
    if (text_ == nullptr || !LuckySpinRuntime::Service() || tokenTypes_.empty()) return;
    std::string line;
    for (RewardType type : tokenTypes_) {
        // SpinToken and Gem give the spintoken entry, one separator and the gem entry, with
        // nothing leading or trailing.
        if (!line.empty()) line += TokenStrip::kSeparator;
        line += TokenStrip::Entry(SpriteName(type), Amount(type));
    }
    if (text_->text() != line) text_->SetText(std::move(line));
}

// The line is a single string, so a change of one kind redraws all of it and the argument is not
// needed.
void LuckySpinTokenBar::OnExchangeTokenChanged(RewardType) {
    Refresh();
}

void LuckySpinTokenBar::OnEnable() {
    GameEventBus::OnLuckySpinDataChanged += engine::Action::Bind<&LuckySpinTokenBar::Refresh>(this);
    GameEventBus::OnLuckySpinTokenChanged += engine::Action::Bind<&LuckySpinTokenBar::Refresh>(this);
    GameEventBus::OnGemChange += engine::Action::Bind<&LuckySpinTokenBar::Refresh>(this);
    GameEventBus::OnLuckySpinExchangeTokenChanged +=
        engine::Delegate<RewardType>::Bind<&LuckySpinTokenBar::OnExchangeTokenChanged>(this);
    // Changes raised while the bar was disabled did not reach it, so it catches up here.
    Refresh();
}

// Mirrors OnEnable: each removal names the same method and object as its addition, or the bus
// would go on calling a disabled bar.
void LuckySpinTokenBar::OnDisable() {
    GameEventBus::OnLuckySpinDataChanged -= engine::Action::Bind<&LuckySpinTokenBar::Refresh>(this);
    GameEventBus::OnLuckySpinTokenChanged -= engine::Action::Bind<&LuckySpinTokenBar::Refresh>(this);
    GameEventBus::OnGemChange -= engine::Action::Bind<&LuckySpinTokenBar::Refresh>(this);
    GameEventBus::OnLuckySpinExchangeTokenChanged -=
        engine::Delegate<RewardType>::Bind<&LuckySpinTokenBar::OnExchangeTokenChanged>(this);
}

}  // namespace game
