#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frontend {

// What the front end draws for a raw image that shows a video player's or a preview camera's render
// texture, named by the texture: the art id of the video's current picture (empty while it shows none);
// none when no preview camera draws into that texture; the empty id while its preview is off (the
// image stays empty); else the art id of what the camera looks at. The hero preview texture shows the
// current hero's icon while the camera reports the equipment tab's preview (the hero screen draws its
// own icon). It only reads the game's state. Main thread only.
std::optional<std::string> PreviewArtOf(std::string_view textureName);

}  // namespace frontend
