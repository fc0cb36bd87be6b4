#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/fx/shader.h"

namespace engine {

// One compiled form of a shader: a pass type with a set of keywords.
struct ShaderVariant {
    std::shared_ptr<const Shader> shader;
    PassType passType = PassType::Normal;
    std::vector<std::string> keywords;
};

// Variants gathered to be compiled ahead of their first use. Headless, warming up records the variants, so
// tests can see what was warmed and how often. Main thread only.
class ShaderVariantCollection {
public:
    // False, and nothing added, for a missing shader or a pass type the shader lacks.
    bool Add(ShaderVariant variant);
    int variantCount() const { return static_cast<int>(variants_.size()); }
    const std::vector<ShaderVariant>& variants() const { return variants_; }
    // Compiles every variant held.
    void WarmUp() const;

    // Every variant warmed up since the last reset, in order.
    static const std::vector<ShaderVariant>& WarmedUpVariants();
    static void ResetWarmUpRecord();

private:
    std::vector<ShaderVariant> variants_;
};

}  // namespace engine
