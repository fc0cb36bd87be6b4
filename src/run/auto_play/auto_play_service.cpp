#include "run/auto_play/auto_play_service.h"

#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

const engine::StaticResetRegistration kAutoPlayServiceReset{
    "AutoPlayService", [] {
        AutoPlayService::ResetOnPlay();
        AutoPlayService::OnAutoPlayStateChanged.Clear();
    }};

}  // namespace

bool AutoPlayService::IsAutoPlayEnabled() {
    if (!enabled_) enabled_ = engine::PlayerPrefs::GetInt(kEnabledKey, 0) == 1;
    return *enabled_;
}

void AutoPlayService::SetAutoPlayEnabled(bool enabled) {
    enabled_ = enabled;
    engine::PlayerPrefs::SetInt(kEnabledKey, enabled ? 1 : 0);
    engine::PlayerPrefs::Save();
    OnAutoPlayStateChanged(enabled);
}

bool AutoPlayService::ToggleAutoPlay(std::string& message) {
    const bool enabled = !IsAutoPlayEnabled();
    SetAutoPlayEnabled(enabled);
    message = std::string("Auto Play: ") + (enabled ? "ĐÃ BẬT" : "ĐÃ TẮT");
    return enabled;
}

void AutoPlayService::ResetOnPlay() {
    enabled_.reset();
}

}  // namespace game
