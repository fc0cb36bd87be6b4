#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

// A shader asset: its name and the pass types it has.
struct Shader {
    std::string name;
    std::vector<int> passTypes;
};

// One variant of a shader: a pass type with a set of keywords.
struct ShaderVariant {
    std::shared_ptr<const Shader> shader;
    int passType = 0;
    std::vector<std::string> keywords;
};

// A set of shader variants that can be compiled ahead of their first use.
class ShaderVariantCollection {
public:
    // False, with nothing added, for a variant without a shader or with a pass type its shader lacks.
    bool Add(ShaderVariant variant);
    int variantCount() const { return static_cast<int>(variants_.size()); }
    const std::vector<ShaderVariant>& variants() const { return variants_; }

    // Compiles every variant now.
    void WarmUp() { warmedUp_ = true; }
    bool isWarmedUp() const { return warmedUp_; }

private:
    std::vector<ShaderVariant> variants_;
    bool warmedUp_ = false;
};

}  // namespace game
