/*
 * Flies a card made of two images between two points as a coroutine and reports its arrival.
 * TryPlay checks the request, places and shows the card and starts Fly, which moves it once a
 * frame and finally deactivates the object. If the object is disabled in flight, OnDisable
 * delivers the callback instead, from the copy in pendingOnArrived_. playVersion_ ties a Fly to
 * its flight: once the number has changed, a waiting Fly ends without touching the card.
 */
#include "ui/widgets/animations/equip_selected_anim_controller.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "engine/ui/rect_transform_utility.h"

namespace game {
namespace {

// Keeps the flight time above zero, since Fly divides by it.
constexpr float kShortestFlight = 0.01f;

// A rectangle's place: the screen point of its pivot.
engine::Vector3 PivotPoint(const engine::RectTransform& rect) {
    const engine::Vector2 point = rect.LocalPointToScreen({0.0f, 0.0f});
    return {point.x, point.y, 0.0f};
}

void ShowImage(engine::Image* image, const std::string& sprite, bool shown) {
    image->SetSprite(sprite);
    image->SetEnabled(shown);
}

}  // namespace

bool EquipSelectedAnimController::TryPlay(const engine::RectTransform* source,
                                          const engine::RectTransform* target,
                                          const std::string& raritySprite, const std::string& iconSprite,
                                          std::function<void()> onArrived) {
    if (source == nullptr) return false;
    return TryPlay(PivotPoint(*source), target, raritySprite, iconSprite, std::move(onArrived));
}

bool EquipSelectedAnimController::TryPlay(engine::Vector3 startPosition, const engine::RectTransform* target,
                                          const std::string& raritySprite, const std::string& iconSprite,
                                          std::function<void()> onArrived) {
    if (isPlaying_ || target == nullptr || iconSprite.empty() || !rarityBackground || !equipmentIcon)
        return false;
    FindSelfRect();
    engine::Transform* own = transform();
    own->SetAsLastSibling();
    const engine::Vector3 end = PivotPoint(*target);
    MoveTo(startPosition);
    // Activation comes before the images are shown because Awake hides them; if it runs here, it
    // must not undo the two calls below.
    gameObject()->SetActive(true);
    ShowImage(rarityBackground.Get(), raritySprite, !raritySprite.empty());
    ShowImage(equipmentIcon.Get(), iconSprite, true);
    // The callback has two holders, this copy for OnDisable and the original moved into Fly, so
    // the copy must be made before the move.
    pendingOnArrived_ = onArrived;
    isPlaying_ = true;
    ++playVersion_;
    Fly(startPosition, end, std::move(onArrived), playVersion_).Forget();
    return true;
}

void EquipSelectedAnimController::Hide() {
    if (rarityBackground) rarityBackground->SetEnabled(false);
    if (equipmentIcon) equipmentIcon->SetEnabled(false);
}

void EquipSelectedAnimController::Awake() {
    FindSelfRect();
    Hide();
}

void EquipSelectedAnimController::OnDisable() {
    // Fly clears isPlaying_ before it deactivates the object, so a normal arrival ends here and
    // the callback is not run twice.
    if (!isPlaying_) return;
    isPlaying_ = false;
    ++playVersion_;
    // The callback is taken out and the images hidden before it runs, so whatever it starts or
    // shows is not undone afterwards.
    std::function<void()> callback = std::exchange(pendingOnArrived_, nullptr);
    Hide();
    if (callback) callback();
}

void EquipSelectedAnimController::OnCloned(const engine::CloneMap& clones) {
    rarityBackground.Remap(clones);
    equipmentIcon.Remap(clones);
}

void EquipSelectedAnimController::MoveTo(engine::Vector3 position) {
    if (selfRect_) {
        engine::RectTransformUtility::SetPivotScreenPosition(*selfRect_, {position.x, position.y});
    } else {
        transform()->SetPosition(position);
    }
}

void EquipSelectedAnimController::FindSelfRect() {
    if (!selfRect_) selfRect_ = gameObject()->GetComponent<engine::RectTransform>();
}

engine::Task<void> EquipSelectedAnimController::Fly(engine::Vector3 start, engine::Vector3 end,
                                                    std::function<void()> onArrived, int version) {
    const engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    const float flightTime = std::max(duration, kShortestFlight);
    float elapsed = 0;
    while (elapsed < flightTime) {
        const float t = std::clamp(elapsed / flightTime, 0.0f, 1.0f);
        const float share = movementCurve ? movementCurve->Evaluate(t) : t;
        // Halfway through the default 0.35 s, t is 0.5 and the sine is 1, so the card is the full
        // 45 above the line. The lift follows t and not share, so the curve changes the travel but
        // not the timing of the arc.
        const float lift = std::sin(t * std::numbers::pi_v<float>) * arcHeight;
        MoveTo(start + (end - start) * share + engine::Vector3{0, lift, 0});
        elapsed += engine::Time::unscaledDeltaTime();
        const bool woke = co_await engine::NextFrame(destroyed).SuppressCancellation();
        // woke is tested first, so a wait cancelled by destruction ends the flight without reading
        // playVersion_.
        if (!woke || playVersion_ != version) co_return;
    }
    // The loop stops before t = 1 is ever drawn, so the exact end is set here.
    MoveTo(end);
    // Both are cleared before the callback: it may start a new flight, which TryPlay refuses while
    // isPlaying_ is set, or disable the object, which must not deliver the callback again.
    pendingOnArrived_ = nullptr;
    isPlaying_ = false;
    if (onArrived) onArrived();
    if (playVersion_ != version) co_return;  // the callback started another flight
    Hide();
    gameObject()->SetActive(false);
}

}  // namespace game
