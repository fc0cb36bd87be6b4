#pragma once

#include "engine/fx/renderer.h"

namespace engine {

// The renderer that draws a particle system's particles: state only (its shared materials, whose render
// queue and named properties a front end reads). Main thread only.
class ParticleSystemRenderer : public Renderer {};

}  // namespace engine
