#pragma once

// The screen kinds have one definition.
#include "ui/layer_type.h"
