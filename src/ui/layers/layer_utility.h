#pragma once

namespace game {

// Home of layer helpers; it has none yet.
class Layer_Utility {};

}  // namespace game
