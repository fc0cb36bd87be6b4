#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/video/video_player.h"
#include "frontend/preview_art.h"

namespace frontend {
namespace {

// A raw image showing a video player's texture draws the player's current picture, nothing while the
// player shows none, and stops being the player's once it is switched off.
TEST(PreviewArtTest, AVideoTextureShowsItsPlayersCurrentPicture) {
    engine::TestHost host(engine::TestHostOptions{.frameSeconds = 0.5f});
    engine::GameObject* object = engine::GameObject::Create("video");
    object->SetActive(false);
    auto* player = object->AddComponent<engine::VideoPlayer>();
    player->clip = engine::VideoClip{.frameRate = 2.0f, .frames = {"Hero_Archer", "Hero_Mage"}};
    player->playOnAwake = false;
    player->targetTextureName = "PreviewVideo";
    object->SetActive(true);

    EXPECT_EQ(PreviewArtOf("PreviewVideo"), std::optional<std::string>(""));
    player->Play();
    EXPECT_EQ(PreviewArtOf("PreviewVideo"), std::optional<std::string>("Hero_Archer"));
    host.Step();
    EXPECT_EQ(PreviewArtOf("PreviewVideo"), std::optional<std::string>("Hero_Mage"));
    EXPECT_EQ(PreviewArtOf("OtherTexture"), std::nullopt);
    object->SetActive(false);
    EXPECT_EQ(PreviewArtOf("PreviewVideo"), std::nullopt);
}

}  // namespace
}  // namespace frontend
