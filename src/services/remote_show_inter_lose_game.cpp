/*
 * Decides whether a losing streak is long enough to show an advert, from a text rule of level and
 * streak pairs. CheckShowAds fetches the rule from the installed source or the stored preference,
 * has ParseRule split it and compares the pairs in order with the player's level progress. It can
 * also delete the stored lose streak, so calling it is not a pure query.
 */
#include "services/remote_show_inter_lose_game.h"

#include <charconv>

#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

std::function<std::string()>& RuleSource() {
    static std::function<std::string()> source;
    return source;
}

// Emptying the source makes RuleText read the stored preference again.
const engine::StaticResetRegistration kRemoteShowInterLoseGameReset{"RemoteShowInterLoseGame",
                                                                    [] { RuleSource() = nullptr; }};

std::string RuleText() {
    // An installed source has the last word: if it returns an empty text, the preference is not
    // consulted.
    if (RuleSource()) return RuleSource()();
    return engine::PlayerPrefs::GetString(RemoteShowInterLoseGame::kRuleKey, "");
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimWhile(std::string_view text, bool (*strip)(char)) {
    while (!text.empty() && strip(text.front())) text.remove_prefix(1);
    while (!text.empty() && strip(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    // Spaces go first, then quotes, so a quoted 12 with spaces around it gives 12, while a space
    // inside the quotes makes the number unreadable.
    text = TrimWhile(TrimWhile(text, IsSpace), [](char c) { return c == '"'; });
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used, so 5x is refused, as is a number too large for int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void ClearLoseStreak() {
    engine::PlayerPrefs::DeleteKey(DataManager::LoseStreakKey);
}

}  // namespace

std::vector<RemoteShowInterLoseGame::LevelStreak> RemoteShowInterLoseGame::ParseRule(std::string_view text) {
    text = TrimWhile(text, IsSpace);
    while (text.starts_with('{')) text.remove_prefix(1);
    while (text.ends_with('}')) text.remove_suffix(1);
    std::vector<LevelStreak> pairs;
    while (true) {
        const size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        const size_t colon = piece.find(':');
        // A piece needs exactly one colon; others are skipped without spoiling the rest.
        // {"5":3,"0":2,"7"} gives the single pair 5 and 3.
        if (colon != std::string_view::npos && piece.find(':', colon + 1) == std::string_view::npos) {
            std::optional<int> level = ParseInt(piece.substr(0, colon));
            std::optional<int> streak = ParseInt(piece.substr(colon + 1));
            if (level && streak && *level > 0 && *streak > 0) pairs.push_back({*level, *streak});
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return pairs;
}

bool RemoteShowInterLoseGame::CheckShowAds(int loseStreak) {
    const std::string rule = RuleText();
    // This comes before the check for removed adverts, so an empty rule clears the streak for
    // those players too.
    if (rule.empty()) {
        ClearLoseStreak();
        return false;
    }
    if (DataManager::HadRemoveImperativeAds()) return false;
    const int levelProgress = DataManager::PlayerData ? DataManager::PlayerData->LevelProgress : 0;
    // With the pairs 5:3 and 10:2, progress 7 and a streak of 3, the first pair answers true and
    // the second is never examined. Clearing deletes the stored preference; the loseStreak
    // argument stays the same for later pairs.
    for (const LevelStreak& pair : ParseRule(rule)) {
        if (levelProgress < pair.level) {
            ClearLoseStreak();
            continue;
        }
        if (loseStreak >= pair.streak) return true;
    }
    return false;
}

void RemoteShowInterLoseGame::SetRuleSource(std::function<std::string()> source) {
    RuleSource() = std::move(source);
}

}  // namespace game
