/*
 * Shows the carnival's menu button while the event runs or its summary is pending, and opens the
 * carnival unasked at most once per UTC day. Enabling the button arms a flag, and Update retries
 * until the main menu is the current state. The day used is kept in PlayerPrefs, so a restart on
 * the same day does not open it again.
 */
#include "screens/carnival/mm_carnival_button.h"

#include <memory>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/game_object.h"
#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_service.h"
#include "run/gameplay_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

engine::Action RefreshHandler(MMCarnivalButton* item) {
    return engine::Action::Bind<&MMCarnivalButton::Refresh>(item);
}

engine::Action OpenHandler() {
    return engine::Action::Static<&MMCarnivalButton::Open>();
}

int64_t UnixSeconds(CarnivalService::TimePoint time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

void MMCarnivalButton::Awake() {
    if (!button) button = gameObject()->GetComponent<engine::Button>();
    if (button) button->onClick().AddListener(OpenHandler());
    // Subscribed here and not in OnEnable, because Refresh can switch this very object off and a
    // later change must still reach it to switch it on.
    GameEventBus::OnCarnivalDataChanged += RefreshHandler(this);
    EventManager::Register(EventName::StageCompleted, RefreshHandler(this));
}

void MMCarnivalButton::OnDestroy() {
    if (button) button->onClick().RemoveListener(OpenHandler());
    GameEventBus::OnCarnivalDataChanged -= RefreshHandler(this);
    EventManager::UnRegister(EventName::StageCompleted, RefreshHandler(this));
}

void MMCarnivalButton::OnEnable() {
    Refresh();
    // Read after Refresh, which may just have hidden the button; a hidden one must not stay armed.
    autoOpenPending_ = gameObject()->activeSelf();
    TryAutoOpenOncePerUtcDay();
}

void MMCarnivalButton::OnDisable() {
    autoOpenPending_ = false;
}

void MMCarnivalButton::Update() {
    if (autoOpenPending_) TryAutoOpenOncePerUtcDay();
}

void MMCarnivalButton::Refresh() {
    bool visible = false;
    // If the carnival cannot be initialised the button stays hidden.
    if (CarnivalRuntime::TryInitialize()) {
        const CarnivalStatus status = CarnivalRuntime::Status();
        visible = status.Running || status.SummaryPending;
    }
    gameObject()->SetActive(visible);
    if (visible && titleText) titleText->SetText(Label);
}

void MMCarnivalButton::TryAutoOpenOncePerUtcDay() {
    if (!autoOpenPending_ || !IsInMainMenu()) return;
    // Spent before the remaining checks, so a carnival that is not running is not asked about each
    // frame; the next enabling arms it again.
    autoOpenPending_ = false;
    const std::shared_ptr<CarnivalService> service = CarnivalRuntime::Service;
    if (!service || !service->IsRunning() || !LayerManager::Instance()) return;
    // Counts whole days since the epoch, so the number changes at midnight UTC whatever the local
    // time zone.
    const int day = static_cast<int>(UnixSeconds(service->ClockNow()) / CarnivalService::SecondsPerDay);
    if (engine::PlayerPrefs::GetInt(AutoOpenDayKey, -1) == day) return;
    // Stored before opening, so a renewed enabling finds the day already used.
    engine::PlayerPrefs::SetInt(AutoOpenDayKey, day);
    engine::PlayerPrefs::Save();
    Open();
}

bool MMCarnivalButton::IsInMainMenu() {
    const engine::Ref<GameplayManager>& gameplay = GameplayManager::Instance();
    // No gameplay manager counts as being in the menu.
    return !gameplay || gameplay->CurrentState() == GameplayState::MainMenu;
}

void MMCarnivalButton::Open() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->ShowCarnivalLayer();
}

void MMCarnivalButton::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    // Points the copy at its own button and title where those were cloned with it. The flag is
    // cleared too, so the copy is armed by its own enabling.
    button.Remap(clones);
    titleText.Remap(clones);
    autoOpenPending_ = false;
}

}  // namespace game
