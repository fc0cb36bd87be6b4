/*
 * Collects shader variants and, on warm-up, copies them into one record shared by all collections,
 * which lasts until it is reset.
 */
#include "engine/fx/shader_variant_collection.h"

#include "engine/platform/static_resets.h"

namespace engine {
namespace {

std::vector<ShaderVariant>& VariantWarmUpRecord() {
    static std::vector<ShaderVariant> record;
    return record;
}

const StaticResetRegistration kShaderVariantCollectionReset{"ShaderVariantCollection",
                                                            [] { VariantWarmUpRecord().clear(); }};

}  // namespace

bool ShaderVariantCollection::Add(ShaderVariant variant) {
    if (!variant.shader || !variant.shader->HasPassType(variant.passType)) return false;
    variants_.push_back(std::move(variant));
    return true;
}

// Appends without removing duplicates: warming a collection of two variants twice leaves four
// entries.
void ShaderVariantCollection::WarmUp() const {
    std::vector<ShaderVariant>& record = VariantWarmUpRecord();
    record.insert(record.end(), variants_.begin(), variants_.end());
}

// Refers to the shared record itself, so later warm-ups and resets show through it.
const std::vector<ShaderVariant>& ShaderVariantCollection::WarmedUpVariants() {
    return VariantWarmUpRecord();
}

void ShaderVariantCollection::ResetWarmUpRecord() {
    VariantWarmUpRecord().clear();
}

}  // namespace engine
