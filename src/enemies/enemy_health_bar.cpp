/*
 * Shows one floating text at a time over an enemy and fades it out. A Show method fills in missing
 * parts, makes sure the authored look has been cached, writes its label and calls
 * ActivateFeedback, which hides the previous text, records what is shown now and wakes the late
 * update. LateUpdate then counts remainingTime down, scales the alpha with it, turns the shown
 * root to the camera and hides everything at the end, which puts the late update back to idle. The
 * authored look must be cached before any text is shown, because showing overwrites colours,
 * scales and layout.
 */
#include "enemies/enemy_health_bar.h"

#include <algorithm>

#include "engine/fx/sprite_renderer.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "run/camera/camera_control.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {
namespace {

constexpr int32_t kNumberDecimalPlaces = 1;
constexpr size_t kTextRoom = 32;

// The scene's main camera, looked up once for every enemy (again after it is gone).
engine::Ref<engine::Camera> sharedCamera;
// The camera reference is static and outlives any single enemy, so the reset empties it and the
// next text looks the camera up again.
const engine::StaticResetRegistration kEnemyHealthBarReset{"EnemyHealthBar", [] { sharedCamera = {}; }};

// Returns nullptr while there is no camera control or it has no target camera; a miss is not
// remembered, so the next call tries again.
engine::Camera* MainCamera() {
    if (!sharedCamera) {
        const engine::Ref<CameraControl> control = CameraControl::Instance();
        if (control) sharedCamera = control->targetCamera;
    }
    return sharedCamera.Get();
}

// The first label under node named "Value", inactive objects included, depth first.
engine::WorldText* FindValueLabel(const engine::Transform& node) {
    const engine::GameObject* object = node.gameObject();
    if (object->name() == "Value") {
        // A node named "Value" without a label does not end the search; its children are still
        // visited.
        if (auto* label = object->GetComponent<engine::WorldText>()) return label;
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (engine::WorldText* label = FindValueLabel(*node.GetChild(i))) return label;
    }
    return nullptr;
}

engine::Vector4 WithAlpha(engine::Vector4 color, float factor) {
    color.a *= factor;
    return color;
}

}  // namespace

void EnemyHealthBar::OnCloned(const engine::CloneMap& clones) {
    damageRoot.Remap(clones);
    damageText.Remap(clones);
    criticalIcon.Remap(clones);
    rewardRoot.Remap(clones);
    rewardText.Remap(clones);
}

void EnemyHealthBar::Awake() {
    // SetNumberText clears this string without giving up its capacity, so numbers of up to 32
    // characters need no further memory.
    textScratch.reserve(kTextRoom);
    ResolveReferences();
    // Has to run before the hiding below, which paints the critical icon with the cached
    // iconColor.
    CacheDamageVisualDefaults();
    SetFeedbackVisualActive(false);
}

void EnemyHealthBar::OnEnable() {
    ResolveReferences();
    remainingTime = 0;
    SetFeedbackVisualActive(false);
}

// A text cut off by disabling is dropped, not paused: it does not resume when the component is
// enabled again.
void EnemyHealthBar::OnDisable() {
    remainingTime = 0;
    SetFeedbackVisualActive(false);
}

void EnemyHealthBar::Initialize(float /*currentHealth*/, float /*newMaxHealth*/) {
    SetFeedbackVisualActive(false);
}

// Fills only empty links, so authored ones win and repeated calls change nothing once all are set.
// The roots come first because the texts are searched for beneath them.
void EnemyHealthBar::ResolveReferences() {
    engine::Transform* own = transform();
    if (!damageRoot) damageRoot.SetTarget(own->Find("DamageRoot"));
    if (!rewardRoot) rewardRoot.SetTarget(own->Find("Reward"));
    if (!damageText && damageRoot)
        damageText.SetTarget(damageRoot->gameObject()->GetComponentInChildren<engine::WorldText>(true));
    if (!rewardText && rewardRoot)
        rewardText.SetTarget(rewardRoot->gameObject()->GetComponentInChildren<engine::WorldText>(true));
    // Last resort for the damage label: a search by name through the whole bar. The label's parent
    // then stands in for a missing damageRoot.
    if (!damageText) damageText.SetTarget(FindValueLabel(*own));
    if (!damageRoot && damageText) damageRoot.SetTarget(damageText->transform()->parent());
}

void EnemyHealthBar::CacheDamageVisualDefaults() {
    // Reads the look once only. Read again after a critical hit, it would take the enlarged scale
    // and the changed colour for the authored ones.
    if (defaultsCached || (!damageText && !rewardText)) return;
    defaultsCached = true;
    if (criticalIcon) iconColor = criticalIcon->color();
    if (damageRoot) damageRootScale = damageRoot->localScale();
    if (rewardRoot) rewardRootScale = rewardRoot->localScale();
    if (rewardText) rewardColor = rewardText->color();
    if (engine::WorldText* label = damageText.Get()) {
        damageColor = label->color();
        damageTextPosition = label->transform()->localPosition();
        damageTextPivotX = label->pivot().x;
        damageTextAlignment = label->alignment();
    }
}

void EnemyHealthBar::ShowDamage(float damage, bool isCritical) {
    ResolveReferences();
    CacheDamageVisualDefaults();
    engine::WorldText* label = damageText.Get();
    if (label == nullptr) return;
    const engine::Vector4 color = isCritical ? CriticalDamageColor : NormalDamageColor;
    SetNumberText(*label, /*withPlusSign=*/false, damage);
    label->SetColor(color);
    // Scaled before ApplyDamageTextLayout, which works with world positions that depend on this
    // scale.
    SetDamageRootScale(isCritical ? criticalScale : 1.0f);
    ActivateFeedback(damageRoot.Get(), *label, color);
    // Must follow ActivateFeedback, whose hiding step switches the icon off.
    ShowCriticalIcon(isCritical);
    ApplyDamageTextLayout(isCritical && criticalIcon);
    remainingTime = damageDisplayDuration;
}

void EnemyHealthBar::ShowHealing(float healedAmount) {
    ResolveReferences();
    CacheDamageVisualDefaults();
    engine::WorldText* label = rewardText.Get();
    if (label == nullptr) return;
    SetNumberText(*label, /*withPlusSign=*/true, healedAmount);
    // A finished fade leaves the label at alpha 0, so the full colour is set again for each text.
    label->SetColor(rewardColor);
    if (rewardRoot) rewardRoot->SetLocalScale(rewardRootScale);
    ActivateFeedback(rewardRoot.Get(), *label, rewardColor);
    ShowCriticalIcon(false);
    remainingTime = damageDisplayDuration;
}

void EnemyHealthBar::ShowResultText(std::string_view text) {
    ResolveReferences();
    CacheDamageVisualDefaults();
    engine::WorldText* label = damageText.Get();
    if (label == nullptr) return;
    label->SetText(text);
    label->SetColor(NormalDamageColor);
    SetDamageRootScale(1.0f);
    ActivateFeedback(damageRoot.Get(), *label, NormalDamageColor);
    ShowCriticalIcon(false);
    ApplyDamageTextLayout(false);
    remainingTime = damageDisplayDuration;
}

void EnemyHealthBar::SetNumberText(engine::WorldText& label, bool withPlusSign, float value) {
    textScratch.clear();
    if (withPlusSign) textScratch.push_back('+');
    CompactNumberFormatter::AppendFormatted(textScratch, std::max(value, 0.0f), kNumberDecimalPlaces);
    label.SetText(textScratch);
}

// Starts from the cached scale, not the current one: two critical hits in a row at 1.5 both give
// 1.5 times the authored size, not 2.25.
void EnemyHealthBar::SetDamageRootScale(float factor) {
    if (damageRoot) damageRoot->SetLocalScale(damageRootScale * factor);
}

void EnemyHealthBar::ActivateFeedback(engine::Transform* root, engine::WorldText& label,
                                      engine::Vector4 color) {
    // Hiding comes first because it empties shownRoot and shownText and puts the late update to
    // idle; done later, it would undo the lines below.
    SetFeedbackVisualActive(false);
    shownRoot = root != nullptr ? root : label.transform();
    shownText = &label;
    shownColor = color;
    SetLateUpdateIdle(false);
    if (root != nullptr) root->gameObject()->SetActive(true);
    // An active root is not enough: a label whose own object is inactive would stay hidden beneath
    // it.
    label.gameObject()->SetActive(true);
}

void EnemyHealthBar::SetFeedbackVisualActive(bool active) {
    if (damageRoot) {
        damageRoot->gameObject()->SetActive(active);
    } else if (damageText) {
        damageText->gameObject()->SetActive(active);
    }
    if (rewardRoot) {
        rewardRoot->gameObject()->SetActive(active);
    } else if (rewardText) {
        rewardText->gameObject()->SetActive(active);
    }
    if (active) return;
    shownRoot = {};
    shownText = {};
    // With nothing shown the late update has nothing to fade or turn.
    SetLateUpdateIdle(true);
    ShowCriticalIcon(false);
}

void EnemyHealthBar::ShowCriticalIcon(bool shown) {
    engine::SpriteRenderer* icon = criticalIcon.Get();
    if (icon == nullptr) return;
    // Restores the authored colour, since the last fade may have left the icon transparent.
    icon->SetColor(iconColor);
    icon->SetEnabled(shown);
    icon->gameObject()->SetActive(shown);
}

bool EnemyHealthBar::IsCriticalIconShowing() const {
    const engine::SpriteRenderer* icon = criticalIcon.Get();
    return icon != nullptr && icon->enabled() && icon->gameObject()->activeSelf();
}

void EnemyHealthBar::ApplyDamageTextLayout(bool criticalWithIcon) {
    engine::WorldText* label = damageText.Get();
    if (label == nullptr) return;
    engine::Transform* node = label->transform();
    label->SetPivot({criticalWithIcon || !damageRoot ? damageTextPivotX : 0.5f, label->pivot().y});
    // Back to the authored place before any shift, so that the moves of earlier texts do not add
    // up.
    node->SetLocalPosition(damageTextPosition);
    if (criticalWithIcon || !damageRoot) {
        label->SetAlignment(damageTextAlignment);
        return;
    }
    // Moved along its own right axis until it lies over the root on that axis.
    const engine::Vector3 right = node->rotation() * engine::Vector3(1.0f, 0.0f, 0.0f);
    const engine::Vector3 position = node->position();
    // With right (1, 0, 0), the label at x = 2 and the root at x = 5, the dot product is 3 and the
    // label moves to x = 5; its y and z stay. The middle pivot and centred alignment then put the
    // text's centre there.
    node->SetPosition(position + right * glm::dot(right, damageRoot->position() - position));
    label->SetAlignment(engine::WorldTextAlignment::Center);
}

void EnemyHealthBar::LateUpdate() {
    engine::WorldText* label = shownText.Get();
    // Time runs only while the label is really visible; under an inactive parent the countdown
    // stands still.
    if (label != nullptr && label->gameObject()->activeInHierarchy()) {
        remainingTime -= engine::Time::deltaTime();
        // A display time of 0 or less has nothing to fade over: the text goes at this update.
        const float factor =
            damageDisplayDuration > 0 ? std::clamp(remainingTime / damageDisplayDuration, 0.0f, 1.0f) : 0.0f;
        // The fade is linear: with a duration of 2 seconds and 0.5 left, the factor is 0.25.
        label->SetColor(WithAlpha(shownColor, factor));
        // The icon belongs to the damage text, so it is left alone while healing shows under its
        // own root.
        if (shownRoot.Get() == damageRoot.Get() && IsCriticalIconShowing())
            criticalIcon->SetColor(WithAlpha(iconColor, factor));
        if (remainingTime <= 0 || damageDisplayDuration <= 0) SetFeedbackVisualActive(false);
    }
    // The hiding above may just have emptied shownRoot, and Initialize hides a text without
    // clearing the time, so time left does not prove that something shows.
    if (remainingTime > 0 && shownRoot) TurnToCamera();
}

// Faces the camera without turning about the vertical axis.
void EnemyHealthBar::TurnToCamera() {
    engine::Transform* root = shownRoot.Get();
    const engine::Camera* camera = MainCamera();
    // Without a camera the root's own rotation is used, which only removes its turn about the
    // vertical. Camera angles of (30, 45, 0) give the text (30, 0, 0).
    const engine::Quaternion source = camera != nullptr ? camera->transform()->rotation() : root->rotation();
    const engine::Vector3 angles = engine::VectorMath::EulerAngles(source);
    root->SetRotation(engine::VectorMath::Euler(angles.x, 0.0f, angles.z));
}

}  // namespace game
