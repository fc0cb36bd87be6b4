/*
 * Turns a language's display name into its short code by scanning a fixed table built from the
 * constants in LanguageName, with a fallback text when nothing matches.
 */
#include "data/records/language_name.h"

#include <array>
#include <utility>

namespace game {

std::string LanguageName::GetLanguageName(std::string_view displayName) {
    // The size has to equal the number of rows. With 28, the extra pair would hold empty views,
    // and an empty displayName would match it and return an empty code instead of the fallback.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kCodes{{
        {English, "english"},     {Vietnam, "vietnam"}, {Korean, "korean"},       {Portuguese, "portuguese"},
        {Thai, "thai"},           {Turkish, "turkish"}, {German, "german"},       {Russian, "russian"},
        {Spanish, "spanish"},     {French, "french"},   {India, "india"},         {Indonesian, "indonesian"},
        {Japan, "japan"},         {China, "china"},     {Arabic, "arabic"},       {Malaysia, "malaysia"},
        {Persia, "persia"},       {Uzbek, "uzbek"},     {Ukrainian, "ukrainian"}, {Kazakh, "kazakh"},
        {Italian, "italian"},     {Urdu, "urdu"},       {Bangla, "bangla"},       {Finnish, "finnish"},
        {Norwegian, "norwegian"}, {Swedish, "swedish"}, {Dutch, "dutch"},
    }};
    for (const auto& [name, code] : kCodes) {
        if (name == displayName) return std::string(code);
    }
    return "notdefine";
}

}  // namespace game
