#include "events/lucky_spin/lucky_spin_token_bar.h"

#include <utility>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {

LuckySpinTokenBar* LuckySpinTokenBar::Attach(engine::Transform* parent, std::vector<RewardType> tokenTypes) {
    if (parent == nullptr) return nullptr;
    engine::Transform* child = parent->Find(kObjectName);
    engine::GameObject* object = child != nullptr ? child->gameObject() : nullptr;
    if (object == nullptr) {
        object = engine::GameObject::Create(kObjectName, parent->gameObject()->scene());
        object->transform()->SetParent(parent, false);
    }
    LuckySpinTokenBar* bar = object->GetComponent<LuckySpinTokenBar>();
    if (bar == nullptr) bar = object->AddComponent<LuckySpinTokenBar>();
    bar->tokenTypes_ = std::move(tokenTypes);
    object->transform()->SetAsLastSibling();
    return bar;
}

}  // namespace game
