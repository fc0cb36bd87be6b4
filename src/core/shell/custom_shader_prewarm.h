#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/fx/shader.h"
#include "engine/fx/shader_variant_collection.h"
#include "engine/scene/behaviour.h"

namespace game {

// Compiles shader variants once per process, when the first such component wakes.
class CustomShaderPrewarm : public engine::Behaviour {
public:
    struct VariantEntry {
        std::shared_ptr<const engine::Shader> shader;
        std::optional<std::vector<std::string>> keywords;
    };

    // The normal pass, the render pipeline's pass and its default unlit pass.
    static constexpr std::array<engine::PassType, 3> passTypes = {
        engine::PassType::Normal, engine::PassType::ScriptableRenderPipeline,
        engine::PassType::ScriptableRenderPipelineDefaultUnlit};

    std::vector<VariantEntry> variants;
    // A prepared collection; when absent one is built from variants.
    std::shared_ptr<engine::ShaderVariantCollection> variantCollection;

    void Awake() override;
    void OnDestroy() override { builtCollection_.reset(); }

    // Lets the next component warm up again.
    static void ResetForNewPlaySession() { warmed_ = false; }
    // A warm-up succeeded in this process.
    static bool Warmed() { return warmed_; }

    const std::shared_ptr<engine::ShaderVariantCollection>& builtCollection() const {
        return builtCollection_;
    }

private:
    std::shared_ptr<engine::ShaderVariantCollection> BuildFromVariants() const;

    std::shared_ptr<engine::ShaderVariantCollection> builtCollection_;
    static inline bool warmed_ = false;
};

}  // namespace game
