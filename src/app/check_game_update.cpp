/*
 * Decides whether this build has to be updated and opens the update screen. IsUpdateRequired needs
 * complete remote values, lets CheckVersion parse the remote list and compare it with this build,
 * and then holds back if the screen was already shown; Play sets that shown flag. The flag is
 * shared by all instances, while the result of the comparison belongs to one.
 */
#include "app/check_game_update.h"

#include <charconv>
#include <exception>

#include "config/game_config.h"
#include "engine/platform/static_resets.h"
#include "services/analytics_service_manager.h"
#include "ui/layers/layer_manager.h"
#include "ui/widgets/buttons/store_page.h"

namespace game {

namespace {

const engine::StaticResetRegistration kCheckGameUpdateReset{"CheckGameUpdate.shownThisRun",
                                                            &CheckGameUpdate::ForgetShownThisRun};

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// std::from_chars takes no leading plus, so it is dropped first. The whole text must be consumed:
// "105a" fails, although value then already holds 105.
bool ReadInt32(std::string_view text, int& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

engine::Task<bool> CheckGameUpdate::CheckRequire() {
    co_return IsUpdateRequired();
}

bool CheckGameUpdate::IsUpdateRequired() {
    engine::Ref<AnalyticsServiceManager> analytics = AnalyticsServiceManager::Instance();
    // Returning before CheckVersion leaves needsUpdate_ as an earlier check set it.
    if (GameConfig::NoInternet() || !analytics || !analytics->GetRemoteConfigValueComplete()) return false;
    CheckVersion();
    return needsUpdate_ && !shownThisRun_;
}

void CheckGameUpdate::Play() {
    shownThisRun_ = true;
    if (auto layers = LayerManager::Instance()) layers->ShowCheckUpdateLayer();
}

void CheckGameUpdate::CheckVersion() {
    try {
        const std::string value = AnalyticsServiceManager::Instance()
                                      ? AnalyticsServiceManager::GetUpdateVersionValue()
                                      : std::string();
        // Assigned last, so an exception on the way leaves the earlier answer standing.
        needsUpdate_ = CheckUpdate(ParseUpdateVersions(value));
    } catch (const std::exception&) {
    }
}

std::vector<game::VersionDataSO> CheckGameUpdate::ParseUpdateVersions(std::string_view text) {
    std::vector<game::VersionDataSO> versions;
    std::string_view rest = Trim(text);
    while (!rest.empty() && rest.front() == '{') rest.remove_prefix(1);
    while (!rest.empty() && rest.back() == '}') rest.remove_suffix(1);
    // Takes one comma-separated piece at a time: "1.0.5(105), 1.0.6(106)" gives 1.0.5 with code
    // 105, then 1.0.6 with code 106. Without a further comma substr takes the rest, and the loop
    // ends after it.
    while (true) {
        const size_t comma = rest.find(',');
        const std::string_view piece = Trim(rest.substr(0, comma));
        const size_t open = piece.find('(');
        const size_t close = piece.find(')');
        int code = 0;
        // With open < close the length cannot wrap below zero; a piece like ")5(" is skipped.
        if (open != std::string_view::npos && close != std::string_view::npos && open < close &&
            ReadInt32(Trim(piece.substr(open + 1, close - open - 1)), code)) {
            versions.push_back({std::string(Trim(piece.substr(0, open))), code});
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return versions;
}

bool CheckGameUpdate::CheckUpdate(const std::vector<game::VersionDataSO>& versions) const {
    for (const game::VersionDataSO& entry : versions) {
        // Only listed builds match, with no ordering of versions: the entry 1.0.5(105) catches
        // neither 1.0.5 with code 104 nor an older version.
        if (entry.BundleVersion == VersionDataSO.BundleVersion &&
            entry.BundleVersionCode == VersionDataSO.BundleVersionCode) {
            return true;
        }
    }
    return false;
}

void CheckGameUpdate::GotoStore() const {
    StorePage::Open(ApplicationIdentifier);
}

}  // namespace game
