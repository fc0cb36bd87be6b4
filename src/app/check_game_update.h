#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/version_data_so.h"
#include "ui/events/ui_event_base.h"

namespace game {

// Main-menu event that asks the player to update from the store when the remote configuration lists
// this build; the update screen shows at most once per process.
class CheckGameUpdate : public UIEventBase {
public:
    // This build.
    game::VersionDataSO VersionDataSO;
    // The store's identifier of this application, used for the store page.
    std::string ApplicationIdentifier;

    // False offline, without an analytics manager or before remote values are read; otherwise whether
    // this build must update and the screen has not shown yet.
    bool IsUpdateRequired();
    engine::Task<bool> CheckRequire() override;
    std::string_view CheckName() const override { return "CheckGameUpdate"; }
    // Marks the screen shown and queues it.
    void Play() override;

    // needsUpdate = whether this build is listed in the remote "update_version" value; an error keeps it.
    void CheckVersion();
    // The entries "name(code)" of a value such as "{1.0.5(105), 1.0.6(106)}"; malformed ones are skipped.
    static std::vector<game::VersionDataSO> ParseUpdateVersions(std::string_view text);
    // Whether an entry has this build's name (exact) and code.
    bool CheckUpdate(const std::vector<game::VersionDataSO>& versions) const;
    // Opens the store app's page of this application, or its web page when that fails.
    void GotoStore() const;

    bool NeedsUpdate() const { return needsUpdate_; }
    static bool ShownThisRun() { return shownThisRun_; }
    // A fresh process state: at every boot, and for tests.
    static void ForgetShownThisRun() { shownThisRun_ = false; }

private:
    bool needsUpdate_ = false;
    static inline bool shownThisRun_ = false;
};

}  // namespace game
