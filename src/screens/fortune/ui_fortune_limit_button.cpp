/*
 * Swaps a shop button for its look-alike and keeps the copy current. SetLimited flips both objects
 * and then calls Sync, which lists the two hierarchies and copies state between nodes at equal
 * positions.
 */
#include "screens/fortune/ui_fortune_limit_button.h"

#include "engine/scene/transform.h"
#include "engine/ui/text.h"

namespace game {
namespace {

// Parent first, then each child's subtree in order, so equal shapes give equal indices.
void CollectInto(engine::Transform* node, std::vector<engine::Transform*>& into) {
    into.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) CollectInto(node->GetChild(i), into);
}

void CopyLabel(const engine::Text& from, engine::Text& to) {
    if (to.richText() != from.richText()) to.SetRichText(from.richText());
    if (to.spriteAsset() != from.spriteAsset()) to.SetSpriteAsset(from.spriteAsset());
    if (to.text() != from.text()) to.SetText(from.text());
}

}  // namespace

void UIFortuneLimitButton::Collect(engine::Transform* root, std::vector<engine::Transform*>& into) {
    // Cleared first, as Sync reuses the same two lists on every call.
    into.clear();
    if (root != nullptr) CollectInto(root, into);
}

void UIFortuneLimitButton::SetLimited(bool limited) {
    if (source && source->activeSelf() == limited) source->SetActive(!limited);
    if (gameObject()->activeSelf() != limited) gameObject()->SetActive(limited);
    if (limited) Sync();
}

void UIFortuneLimitButton::Sync() {
    if (!source || !gameObject()->activeSelf()) return;
    Collect(source->transform(), sourceTransforms_);
    Collect(transform(), ownTransforms_);
    if (sourceTransforms_.size() != ownTransforms_.size() || sourceTransforms_.size() < 2) return;
    // Index 0, the root, is skipped because the two roots must show opposite states. A button with
    // a label and an icon gives three entries, of which 1 and 2 are copied.
    for (size_t i = 1; i < sourceTransforms_.size(); ++i) {
        engine::GameObject* from = sourceTransforms_[i]->gameObject();
        engine::GameObject* to = ownTransforms_[i]->gameObject();
        if (to->activeSelf() != from->activeSelf()) to->SetActive(from->activeSelf());
        const engine::Text* fromLabel = from->GetComponent<engine::Text>();
        engine::Text* toLabel = to->GetComponent<engine::Text>();
        if (fromLabel != nullptr && toLabel != nullptr) CopyLabel(*fromLabel, *toLabel);
    }
}

}  // namespace game
