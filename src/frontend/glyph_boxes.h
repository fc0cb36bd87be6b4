#pragma once

#include <filesystem>
#include <vector>

#include "frontend/draw_list.h"
#include "frontend/texture_store.h"
#include "frontend/viewport.h"

namespace frontend {

// The output pixels each glyph of the list covers (its triangles drawn from a font's atlas), the list's
// screen letterboxed into the viewport as the back ends draw it: where a picture of the frame shows text.
std::vector<PixelRect> GlyphBoxes(const DrawList& list, const TextureStore& textures,
                                  const PixelRect& viewport);

// One "x y width height" line a box; false (logged) when the file cannot be written.
bool WriteGlyphBoxes(const std::vector<PixelRect>& boxes, const std::filesystem::path& file);

}  // namespace frontend
