#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

// Clips everything drawn below its object to its rectangle's screen bounds: the draw state gives those
// graphics a clip rectangle (nested masks intersect) and hit tests ignore touches outside it.
class RectMask2D final : public Behaviour {};

}  // namespace engine
