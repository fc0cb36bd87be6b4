/*
 * Polls for a press each frame and turns it into one test enemy on the ground plane. Switching on
 * creates an object carrying the component, and the static reference to it decides whether a press
 * is handled at all. A press must pass the stage state, the screen bounds and the interface hit
 * test before the camera ray is cast. Presses turned away by those checks leave the earlier
 * message in place; later outcomes replace it.
 */
#include "development_tool/play_mode_combat_click_spawner.h"

#include <fmt/format.h>

#include <optional>

#include "engine/input/input.h"
#include "engine/platform/ray.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/camera.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"
#include "engine/ui/selectable.h"
#include "hero/player_control.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

// The statics outlive the scene's objects, so their reset is registered here, during static
// initialization.
const engine::StaticResetRegistration kClickSpawnerReset{"PlayModeCombatClickSpawner",
                                                         &PlayModeCombatClickSpawner::ResetOnPlay};

// The lower edges are inside and the upper ones outside: at a width of 1920, x = 1919.5 passes and
// 1920 does not.
bool IsOnScreen(engine::Vector2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(engine::Screen::width()) &&
           point.y < static_cast<float>(engine::Screen::height());
}

// The primary pointer's press of this frame: the mouse button's, else the first touch's.
std::optional<engine::Vector2> PrimaryPressThisFrame() {
    std::optional<engine::Vector2> touch;
    // The mouse wins even when a touch comes earlier in the list, so the loop cannot stop at the
    // first touch.
    for (const engine::Press& press : engine::Input::PressesBeganThisFrame()) {
        if (press.source == engine::PressSource::Mouse) return press.position;
        if (!touch) touch = press.position;
    }
    return touch;
}

}  // namespace

void PlayModeCombatClickSpawner::SetEnabled(bool enabled) {
    if (enabled == IsEnabled()) return;
    lastMessage_.clear();
    if (enabled) {
        engine::GameObject* object = engine::GameObject::Create(kObjectName);
        engine::SceneManager::DontDestroyOnLoad(object);
        instance_ = object->AddComponent<PlayModeCombatClickSpawner>();
        return;
    }
    engine::GameObject* object = instance_->gameObject();
    // Cleared before the destruction, so IsEnabled is false at once and an Update that still runs
    // finds it is not the registered instance.
    instance_ = {};
    engine::Destroy(object);
}

void PlayModeCombatClickSpawner::ResetOnPlay() {
    instance_ = {};
    lastMessage_.clear();
    EnemyId = 0;
}

void PlayModeCombatClickSpawner::OnDestroy() {
    // An instance that was already replaced, as after a quick off and on, must not clear the
    // reference to its successor.
    if (instance_.Get() == this) instance_ = {};
}

void PlayModeCombatClickSpawner::Update() {
    if (instance_.Get() != this) return;
    if (const std::optional<engine::Vector2> press = PrimaryPressThisFrame()) HandleClick(*press);
}

bool PlayModeCombatClickSpawner::IsOverControl(engine::Vector2 screenPoint) {
    engine::UIRaycaster::RaycastAll(screenPoint, hits_);
    // Only the first hit counts. The search through its parents makes a label inside a button
    // block the click, while a plain graphic without a Selectable above it lets the click through.
    const engine::Graphic* top = hits_.empty() ? nullptr : hits_.front().graphic.Get();
    return top != nullptr && top->gameObject()->GetComponentInParent<engine::Selectable>(true) != nullptr;
}

void PlayModeCombatClickSpawner::HandleClick(engine::Vector2 screenPoint) {
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    if (!gameplay ||
        (gameplay->CurrentState() != GameplayState::Loop && gameplay->CurrentState() != GameplayState::Pause))
        return;
    if (!IsOnScreen(screenPoint) || IsOverControl(screenPoint)) return;
    const engine::Camera* camera = engine::Camera::main();
    const PlayerControl* hero = gameplay->CurrentPlayer();
    // Stays empty when the camera or hero is missing or the ray does not meet the plane, so these
    // cases share one message.
    std::optional<float> along;
    engine::Ray ray;
    if (camera != nullptr && hero != nullptr) {
        ray = camera->ScreenPointToRay(screenPoint);
        along = engine::Plane(engine::VectorMath::Up, hero->transform()->position()).Raycast(ray);
    }
    if (!along) {
        lastMessage_ = "Click spawn failed: no ground point under the cursor.";
        return;
    }
    const engine::Vector3 point = ray.GetPoint(*along);
    std::string message;
    if (gameplay->TrySpawnTestBots({{.EnemyID = EnemyId, .EnemyCount = 1}}, point, message)) {
        lastMessage_ = fmt::format("Spawned enemy ID {} at ({:.2f}, {:.2f}, {:.2f}).", EnemyId, point.x,
                                   point.y, point.z);
    } else {
        lastMessage_ = message;
    }
}

}  // namespace game
