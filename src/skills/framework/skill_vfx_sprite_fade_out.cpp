/*
 * Fades an object's active sprites to transparent over a given time, then disables itself; a new
 * fade reuses the same component.
 */
#include "skills/framework/skill_vfx_sprite_fade_out.h"

#include <algorithm>

#include "engine/fx/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/time.h"

namespace game {

void SkillVfxSpriteFadeOut::Begin(engine::GameObject* object, float duration) {
    if (object == nullptr) return;
    const std::vector<engine::SpriteRenderer*> sprites =
        object->GetComponentsInChildren<engine::SpriteRenderer>(false);
    if (sprites.empty()) return;
    // With no time to fade, the sprites are switched off at once. This also keeps duration_ above
    // 0, which the division in Update relies on.
    if (duration <= 0) {
        for (engine::SpriteRenderer* sprite : sprites) sprite->SetEnabled(false);
        return;
    }
    auto* fade = object->GetComponent<SkillVfxSpriteFadeOut>();
    if (fade == nullptr) fade = object->AddComponent<SkillVfxSpriteFadeOut>();
    if (fade == nullptr) return;
    fade->sprites_.assign(sprites.begin(), sprites.end());
    fade->startAlphas_.clear();
    // Each sprite fades from its current alpha, so a half-transparent one does not jump to opaque
    // first.
    for (const engine::SpriteRenderer* sprite : sprites) fade->startAlphas_.push_back(sprite->color().a);
    fade->duration_ = duration;
    fade->elapsed_ = 0;
    fade->SetEnabled(true);
}

// Stops the fade where it is and leaves the colours to the caller to restore.
void SkillVfxSpriteFadeOut::Cancel(engine::GameObject* object) {
    if (object == nullptr) return;
    if (auto* fade = object->GetComponent<SkillVfxSpriteFadeOut>()) fade->SetEnabled(false);
}

void SkillVfxSpriteFadeOut::Update() {
    elapsed_ += engine::Time::deltaTime();
    // After 0.5 of 2 seconds k is 0.75, so a start alpha of 0.8 becomes 0.6.
    const float k = 1.0f - std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
    for (size_t i = 0; i < sprites_.size(); ++i) {
        if (engine::SpriteRenderer* sprite = sprites_[i].Get()) {
            engine::Vector4 color = sprite->color();
            color.a = k * startAlphas_[i];
            sprite->SetColor(color);
        }
    }
    if (k <= 0) SetEnabled(false);
}

}  // namespace game
