/*
 * Loads the progression bar's milestones and answers questions about them. Each unlock target is
 * read as the concrete class its type names, and Load then ensures every present milestone has its
 * target before handing the config out. The lookups walk the milestone list in order and skip null
 * entries, and an absent list counts as empty. TryGetTargetEnemyKills combines a milestone with
 * the stage database to find how many enemies lie on the way to its target wave.
 */
#include "config/progression_unlock/progression_bar_config.h"

#include <algorithm>

#include "config/content_object.h"
#include "config/progression_unlock/progression_unlock_target_factory.h"
#include "config/progression_unlock/wave_match.h"
#include "config/stage_database.h"

namespace engine::json {

// An unlock target is read as the class its "type" names, with that class's own fields.
template <>
struct ValueReader<std::shared_ptr<game::ProgressionUnlockTargetBase>> {
    template <class J>
    static void Read(const J& json, std::shared_ptr<game::ProgressionUnlockTargetBase>& value,
                     FieldContext& context) {
        // Layer is the type used if reading leaves this variable untouched.
        auto type = game::ProgressionUnlockTargetType::Layer;
        FieldReader<J>(json, context).Member("type", type);
        std::shared_ptr<game::ProgressionUnlockTargetBase> target =
            game::ProgressionUnlockTargetFactory::Get(type);
        // The target is dereferenced below, so a type the factory does not know has to be caught
        // here.
        if (!target) context.Fail("no unlock target of type " + std::to_string(static_cast<int32_t>(type)));
        // Each call reads only if the target is of its class, so one of the five takes effect. A
        // new target class needs its own line here, or its fields keep their defaults.
        ReadAs<game::LayerProgressionUnlockConfig>(json, *target, context);
        ReadAs<game::PetEquipSlotProgressionUnlockConfig>(json, *target, context);
        ReadAs<game::RogueLikeActionProgressionUnlockConfig>(json, *target, context);
        ReadAs<game::GameSpeedProgressionUnlockConfig>(json, *target, context);
        ReadAs<game::FortuneProgressionUnlockConfig>(json, *target, context);
        value = std::move(target);
    }

private:
    template <class T, class J>
    static void ReadAs(const J& json, game::ProgressionUnlockTargetBase& target, FieldContext& context) {
        if (auto* concrete = dynamic_cast<T*>(&target)) ReadValue(json, *concrete, context);
    }
};

}  // namespace engine::json

namespace game {

std::shared_ptr<ProgressionBarConfigSO> ProgressionBarConfigSO::Load(const std::filesystem::path& folder,
                                                                     const std::string& name) {
    std::shared_ptr<ProgressionBarConfigSO> config = LoadContentObject<ProgressionBarConfigSO>(folder, name);
    if (config) config->EnsureUnlockTargets();
    return config;
}

void ProgressionBarConfigSO::EnsureUnlockTargets() {
    if (!Milestones) return;
    for (const auto& milestone : *Milestones)
        if (milestone) milestone->EnsureUnlockTarget();
}

bool ProgressionBarConfigSO::HasLayerUnlockMilestone(LayerType layerType) const {
    // None is refused first, because a milestone whose layer was left unset would otherwise match
    // it.
    return layerType != LayerType::None && FindLayerMilestone(layerType) != nullptr;
}

bool ProgressionBarConfigSO::HasRogueLikeActionMilestone(RogueLikeRewardedAction action) const {
    if (action == RogueLikeRewardedAction::None || !Milestones) return false;
    return std::any_of(Milestones->begin(), Milestones->end(), [action](const auto& milestone) {
        const auto* target =
            milestone ? milestone->template GetUnlockTarget<RogueLikeActionProgressionUnlockConfig>()
                      : nullptr;
        // One target can cover several actions, so the test is for inclusion, not equality.
        return target != nullptr && target->IsValid() && target->Includes(action);
    });
}

bool ProgressionBarConfigSO::HasPetSlotUnlockMilestone(int slotIndex) const {
    return TryGetPetSlotUnlockMilestone(slotIndex) != nullptr;
}

const ProgressionMilestoneConfig* ProgressionBarConfigSO::TryGetPetSlotUnlockMilestone(int slotIndex) const {
    // The same range as the pet slot target's IsValid.
    if (slotIndex < 0 || slotIndex > 2 || !Milestones) return nullptr;
    const ProgressionMilestoneConfig* first = nullptr;
    for (const auto& milestone : *Milestones) {
        const auto* slot =
            milestone ? milestone->GetUnlockTarget<PetEquipSlotProgressionUnlockConfig>() : nullptr;
        if (slot == nullptr || slot->TargetPetSlotIndex != slotIndex) continue;
        // A milestone with a description beats an earlier one without: if the first match is blank
        // and the second is described, the second is returned. If all are blank, the first match
        // is.
        if (!IsBlankText(milestone->Description)) return milestone.get();
        if (first == nullptr) first = milestone.get();
    }
    return first;
}

const ProgressionMilestoneConfig* ProgressionBarConfigSO::FindLayerMilestone(LayerType layerType) const {
    if (!Milestones) return nullptr;
    for (const std::shared_ptr<ProgressionMilestoneConfig>& milestone : *Milestones) {
        // Both the milestone's declared type and the class of its target must say layer.
        if (!milestone || milestone->UnlockTargetType != ProgressionUnlockTargetType::Layer) continue;
        const auto* target = milestone->GetUnlockTarget<LayerProgressionUnlockConfig>();
        if (target != nullptr && target->TargetLayerType == layerType) return milestone.get();
    }
    return nullptr;
}

// The reference points into the milestone and must not outlive it.
const std::string& ProgressionBarConfigSO::GetFeatureTerm(const ProgressionMilestoneConfig& milestone) {
    return IsBlankText(milestone.Description) ? milestone.FeatureName : milestone.Description;
}

int32_t ProgressionBarConfigSO::CountEnemies(const StageEnemyConfig* wave) {
    if (!wave) return 0;
    int32_t count = 0;
    for (const auto& entry : wave->WayEnemies) {
        // Zero and negative counts add nothing, so a bad entry cannot lower the total.
        if (entry && entry->EnemyCount > 0) count += entry->EnemyCount;
    }
    return count;
}

bool ProgressionBarConfigSO::IsTargetWave(const ProgressionMilestoneConfig& milestone,
                                          const StageEnemyConfig* wave, int waveIndex) {
    // A wave id, when given, decides alone: TargetWaveNumber is then ignored, even if no wave has
    // that id.
    if (!IsBlankText(milestone.TargetWaveId))
        return wave && WaveIdMatches(wave->WaveID, milestone.TargetWaveId);
    // Wave numbers start at 1, and a target of 0 or less means the first wave.
    return waveIndex == std::max(milestone.TargetWaveNumber, 1);
}

std::optional<int32_t> ProgressionBarConfigSO::TryGetTargetEnemyKills(
    const ProgressionMilestoneConfig* milestone, StageDatabaseSO* stageDatabase) {
    if (!milestone || !stageDatabase || milestone->TargetStageId <= 0) return std::nullopt;
    int32_t kills = 0;
    for (const auto& stage : stageDatabase->GetStagesSortedById()) {
        if (!stage) continue;
        // Relies on the ascending order of the stages: once past the target id, the target stage
        // cannot follow.
        if (stage->StageID > milestone->TargetStageId) break;
        const bool isTarget = stage->StageID == milestone->TargetStageId;
        int waveIndex = 0;
        for (const auto& wave : stage->StageEnemyConfigs) {
            // Counted before the null check, so an empty place in the list still uses up its wave
            // number.
            ++waveIndex;
            const StageEnemyConfig* waveConfig = wave ? &*wave : nullptr;
            // Added before the target test, so the target wave's own enemies are included. With
            // waves of 5 and 10 in stage 1 and a target first wave of 8 in stage 2, the result is
            // 5 + 10 + 8 = 23.
            kills += CountEnemies(waveConfig);
            if (isTarget && IsTargetWave(*milestone, waveConfig, waveIndex)) return kills;
        }
    }
    // The target stage or wave was not found; the sum so far would mislead, so no number is given.
    return std::nullopt;
}

}  // namespace game
