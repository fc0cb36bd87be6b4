/*
 * Turns a percent and a challenge into card text in two steps: the percent becomes a string first,
 * then goes with the challenge's name into the localised term. The name search runs from the given
 * configuration to the configuration holder's database.
 */
#include "challenges/challenge_card_text.h"

#include <memory>

#include "challenges/challenge_config_so.h"
#include "challenges/challenge_database_so.h"
#include "config/config_holder.h"
#include "core/text/text_utility.h"
#include "engine/text/string_format.h"

namespace game {

std::string ChallengeCardText::BuildDamageBonusLine(const std::string& term, const ChallengeConfigSO* config,
                                                    ChallengeType fallbackType, int percent) {
    const std::string bonus = engine::Format("+{0}%", percent);
    // Without a term no name is looked up: 25 gives just "+25%".
    if (term.empty()) return bonus;
    return TextUtility::GetI2Format(term, GetChallengeName(config, fallbackType), bonus);
}

std::string ChallengeCardText::GetChallengeName(const ChallengeConfigSO* config, ChallengeType fallbackType) {
    if (config != nullptr) return TextUtility::GetI2(config->DisplayDetailNameKey);
    if (fallbackType == ChallengeType::None) return TextUtility::GetI2("all_challenge");
    // The holder, its database and the type's entry may each be absent; all three cases end in an
    // empty name.
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const std::shared_ptr<ChallengeConfigSO> configured =
        holder && holder->ChallengeDatabase ? holder->ChallengeDatabase->GetConfig(fallbackType) : nullptr;
    return configured ? TextUtility::GetI2(configured->DisplayDetailNameKey) : std::string();
}

}  // namespace game
