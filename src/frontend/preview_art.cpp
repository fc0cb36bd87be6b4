/*
 * Maps a texture name to the art to draw in its place, asking the video players first and the
 * run's camera second.
 */
#include "frontend/preview_art.h"

#include "config/hero_config.h"
#include "core/bottom_bar_tab_type.h"
#include "engine/render/render_texture.h"
#include "engine/video/video_player.h"
#include "hero/player_control.h"
#include "run/camera/camera_control.h"
#include "run/gameplay_manager.h"

namespace frontend {

std::optional<std::string> PreviewArtOf(std::string_view textureName) {
    if (const engine::VideoPlayer* video = engine::VideoPlayer::ShowingInto(textureName))
        return std::string(video->currentFrameArt());
    const engine::Ref<game::CameraControl> camera = game::CameraControl::Instance();
    // Without the test for an empty name, a preview texture without a name would match an image
    // that names none.
    if (!camera || textureName.empty() || !camera->heroPreviewTexture ||
        camera->heroPreviewTexture->name() != textureName)
        return std::nullopt;
    game::BottomBarTabType tab = game::BottomBarTabType::None;
    // The texture is known to be the preview from here on, so each miss gives an empty id and not
    // nullopt, which would say that no preview draws into it.
    if (!camera->TryGetActiveHeroPreviewTab(tab) || tab != game::BottomBarTabType::Equipment)
        return std::string();
    const engine::Ref<game::GameplayManager> gameplay = game::GameplayManager::Instance();
    const game::PlayerControl* hero = gameplay ? gameplay->CurrentPlayer() : nullptr;
    const game::HeroConfig* config = hero != nullptr ? hero->GetHeroConfig() : nullptr;
    if (config == nullptr) return std::string();
    return config->UnlockedHeroIcon();
}

}  // namespace frontend
