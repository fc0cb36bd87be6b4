/*
 * Warms up shader variants on Awake unless an earlier component already did. A prepared collection
 * takes precedence; otherwise one is built, pairing each listed shader with every pass type.
 */
#include "core/shell/custom_shader_prewarm.h"

namespace game {

void CustomShaderPrewarm::Awake() {
    if (warmed_) return;
    std::shared_ptr<engine::ShaderVariantCollection> collection = variantCollection;
    if (!collection) {
        builtCollection_ = BuildFromVariants();
        collection = builtCollection_;
    }
    // An empty collection leaves warmed_ false, so a later component can still warm up.
    if (collection->variantCount() == 0) return;
    collection->WarmUp();
    warmed_ = true;
}

std::shared_ptr<engine::ShaderVariantCollection> CustomShaderPrewarm::BuildFromVariants() const {
    auto collection = std::make_shared<engine::ShaderVariantCollection>();
    for (const VariantEntry& entry : variants) {
        if (!entry.shader) continue;
        for (const engine::PassType passType : passTypes) {
            collection->Add({entry.shader, passType, entry.keywords.value_or(std::vector<std::string>{})});
        }
    }
    return collection;
}

}  // namespace game
