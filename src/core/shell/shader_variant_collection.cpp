/*
 * Accepts a variant only when its shader lists the variant's pass type. Duplicates are kept:
 * adding one twice counts as two.
 */
#include "core/shell/shader_variant_collection.h"

#include <algorithm>

namespace game {

bool ShaderVariantCollection::Add(ShaderVariant variant) {
    if (!variant.shader) return false;
    const std::vector<int>& passes = variant.shader->passTypes;
    if (std::find(passes.begin(), passes.end(), variant.passType) == passes.end()) return false;
    variants_.push_back(std::move(variant));
    return true;
}

}  // namespace game
