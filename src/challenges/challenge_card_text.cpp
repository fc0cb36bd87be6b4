#include "challenges/challenge_card_text.h"

#include "challenges/challenge_config_so.h"
#include "challenges/challenge_type_name.h"
#include "core/text/text_utility.h"

namespace game {

std::string ChallengeCardText::ModeNameTerm(ChallengeType challengeType) {
    return "challenge_mode_" + ChallengeTypeName(challengeType);
}

std::string ChallengeCardText::BuildDamageBonusLine(const std::string& term,
                                                    const ChallengeConfigSO* challengeConfig,
                                                    ChallengeType challengeType, int percent) {
    ChallengeType mode = challengeType;
    if (mode == ChallengeType::None && challengeConfig != nullptr) mode = challengeConfig->ChallengeType;
    return TextUtility::GetI2Format(term, percent, TextUtility::GetI2(ModeNameTerm(mode)));
}

}  // namespace game
