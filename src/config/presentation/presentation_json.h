#pragma once

// The presentation objects with the readers of their fields: designers' colours are [r, g, b, a] and offsets
// [x, y, z], read as the engine reads every vector of content.
#include "config/color.h"
#include "config/presentation/avatar_frame_config_so.h"
#include "config/presentation/game_feel_config_so.h"
#include "config/presentation/hero_asset_config.h"
#include "config/presentation/hero_feedback_configs.h"
#include "engine/content/vector_fields.h"
