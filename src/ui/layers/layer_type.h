#pragma once

// The screen kinds live with the layer manager.
#include "ui/layer_type.h"
