#pragma once

// The screen kinds have one definition.
#include "core/layer_type.h"
