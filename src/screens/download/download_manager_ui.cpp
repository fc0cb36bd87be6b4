/*
 * Turns the signals of the download manager and the update checker into rows, and polls the
 * manager for the totals. Start subscribes, hooks up the two buttons and asks for an update check;
 * task signals then find their row through itemsByTaskId_, and an id without a row is ignored.
 * Update reads the totals itself, moving the slider each frame but rewriting the texts at most
 * once per kTextRefreshSeconds. OnDestroy takes back the subscriptions and button listeners, which
 * all refer to this object.
 */
#include "screens/download/download_manager_ui.h"

#include <algorithm>

#include "config/content/content_update_checker.h"
#include "config/content/download_manager.h"
#include "engine/delegate.h"
#include "engine/scene/instantiate.h"
#include "engine/text/string_format.h"
#include "engine/time.h"

namespace game {
namespace {

constexpr double kRateKilobyte = 1024;
constexpr double kRateMegabyte = 1024 * 1024;

std::string Scaled(double value, const char* pattern) {
    return engine::Format(engine::Culture::Invariant(), pattern, value);
}

std::string TwoDigits(int64_t value) {
    return engine::Format(engine::Culture::Invariant(), "{0:D2}", value);
}

// Estimates at or past this are no estimate (the manager's "unknown" is the longest duration).
constexpr double kLongestShownSeconds = 1e12;

}  // namespace

void DownloadManagerUI::Start() {
    Subscribe();
    if (downloadAllButton)
        downloadAllButton->onClick().AddListener(
            engine::Delegate<>::Bind<&DownloadManagerUI::OnDownloadAllClicked>(this));
    if (checkUpdatesButton)
        checkUpdatesButton->onClick().AddListener(
            engine::Delegate<>::Bind<&DownloadManagerUI::OnCheckUpdatesClicked>(this));
    // Comes after Subscribe so that the check's answer finds its listeners already connected.
    OnCheckUpdatesClicked();
}

// The lambdas capture this without keeping the screen alive, so their connections are kept in
// subscriptions_ and must be dropped before the screen goes. A new signal handler needs a
// connection stored there too.
void DownloadManagerUI::Subscribe() {
    manager_ = DownloadManager::Instance();
    if (manager_) {
        subscriptions_.added = manager_->OnTaskAdded.Add(
            [this](const std::string& id, const std::string& fileName) { OnTaskAdded(id, fileName); });
        subscriptions_.progress = manager_->OnTaskProgress.Add(
            [this](const std::string& id, float progress, int64_t downloaded, int64_t total) {
                OnTaskProgress(id, progress, downloaded, total);
            });
        subscriptions_.completed =
            manager_->OnTaskCompleted.Add([this](const std::string& id) { OnTaskCompleted(id); });
        subscriptions_.error = manager_->OnTaskError.Add(
            [this](const std::string& id, const std::string& error) { OnTaskError(id, error); });
    }
    checker_ = ContentUpdateChecker::Instance();
    if (checker_) {
        subscriptions_.updates = checker_->OnUpdateAvailable.Add(
            [this](const std::vector<std::string>& keys) { OnUpdatesAvailable(keys); });
        subscriptions_.noUpdates = checker_->OnNoUpdatesAvailable.Add([this] { OnNoUpdates(); });
    }
}

void DownloadManagerUI::Unsubscribe() {
    // A connection outlives its signal harmlessly, so a manager gone before the screen is fine.
    subscriptions_ = {};
    manager_ = nullptr;
    checker_ = nullptr;
}

void DownloadManagerUI::OnDestroy() {
    Unsubscribe();
    // Binding the same method and object again gives a delegate equal to the one added in Start,
    // which is how the listener is found.
    if (downloadAllButton)
        downloadAllButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&DownloadManagerUI::OnDownloadAllClicked>(this));
    if (checkUpdatesButton)
        checkUpdatesButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&DownloadManagerUI::OnCheckUpdatesClicked>(this));
}

void DownloadManagerUI::Update() {
    // The manager is looked up each frame instead of through manager_, which is set only when
    // Start subscribes. With none, the slider and texts keep their last values.
    const DownloadManager* manager = DownloadManager::Instance();
    if (manager == nullptr) return;
    const DownloadManagerStats stats = manager->TotalStats();
    if (totalProgressSlider) totalProgressSlider->SetValue(stats.TotalProgress);
    // Real time keeps the texts refreshing while game time is paused. The next refresh starts at
    // 0, so the first frame writes at once; a write at 10.0 s allows the next from 10.25 s.
    const double now = engine::Time::realtimeSinceStartup();
    if (now < nextTextRefreshTime_) return;
    nextTextRefreshTime_ = now + kTextRefreshSeconds;
    if (totalSpeedText) totalSpeedText->SetText(FormatSpeed(stats.DownloadSpeedBytesPerSec));
    if (totalRemainingText) totalRemainingText->SetText(FormatTime(stats.EstimatedTimeRemaining));
}

void DownloadManagerUI::OnTaskAdded(const std::string& taskId, const std::string& fileName) {
    // A repeated id keeps its existing row and the progress shown there.
    if (itemsByTaskId_.contains(taskId) || !itemTemplate) return;
    DownloadItemUI* row = engine::Instantiate(*itemTemplate, contentRoot.Get());
    if (row == nullptr) return;
    // The template is inactive and its copy begins that way, so the row must be switched on.
    row->gameObject()->SetActive(true);
    row->Initialize(taskId, fileName);
    itemsByTaskId_[taskId] = row;
}

DownloadItemUI* DownloadManagerUI::RowOf(const std::string& taskId) const {
    // Uses find because operator[] would insert an empty entry, and OnTaskAdded would then take
    // the id as already shown.
    const auto found = itemsByTaskId_.find(taskId);
    return found == itemsByTaskId_.end() ? nullptr : found->second.Get();
}

void DownloadManagerUI::OnTaskProgress(const std::string& taskId, float progress, int64_t downloaded,
                                       int64_t total) {
    if (DownloadItemUI* row = RowOf(taskId)) row->UpdateProgress(progress, downloaded, total);
}

void DownloadManagerUI::OnTaskCompleted(const std::string& taskId) {
    if (DownloadItemUI* row = RowOf(taskId)) row->MarkCompleted();
}

void DownloadManagerUI::OnTaskError(const std::string& taskId, const std::string& error) {
    if (DownloadItemUI* row = RowOf(taskId)) row->MarkError(error);
}

void DownloadManagerUI::OnUpdatesAvailable(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) HighlightMapNeedsUpdate(key);
}

void DownloadManagerUI::OnDownloadAllClicked() {
    DownloadManager* manager = DownloadManager::Instance();
    if (manager == nullptr) return;
    for (const MapDownloadData& map : mapDataList) manager->EnqueueContent(map.addressableKey);
}

void DownloadManagerUI::OnCheckUpdatesClicked() {
    // Nothing waits for this task; the screen hears of the outcome through the two checker
    // signals.
    if (const engine::Ref<ContentUpdateChecker> checker = ContentUpdateChecker::Instance())
        checker->CheckForContentUpdatesAsync().Forget();
}

const MapDownloadData* DownloadManagerUI::HighlightMapNeedsUpdate(const std::string& key) const {
    const auto found = std::ranges::find(mapDataList, key, &MapDownloadData::addressableKey);
    // The pointer leads into mapDataList and holds only until that vector is changed.
    return found == mapDataList.end() ? nullptr : &*found;
}

const Sprite* DownloadManagerUI::GetThumbnailForMap(const std::string& name) const {
    const auto found = std::ranges::find(mapDataList, name, &MapDownloadData::mapName);
    return found == mapDataList.end() ? nullptr : &found->thumbnail;
}

// There is no step above megabytes: 1536 reads "1.5 KB/s" and 2147483648 reads "2048.0 MB/s".
std::string DownloadManagerUI::FormatSpeed(double bytesPerSecond) {
    if (bytesPerSecond < kRateKilobyte) return Scaled(bytesPerSecond, "{0:F1} B/s");
    if (bytesPerSecond < kRateMegabyte) return Scaled(bytesPerSecond / kRateKilobyte, "{0:F1} KB/s");
    return Scaled(bytesPerSecond / kRateMegabyte, "{0:F1} MB/s");
}

std::string DownloadManagerUI::FormatTime(std::chrono::duration<double> time) {
    // The comparisons are negated so that NaN, which fails both, also gives "--". The upper bound
    // keeps the cast below within the range of int64_t.
    if (!(time.count() >= 0.1) || !(time.count() < kLongestShownSeconds)) return "--";
    const auto seconds = static_cast<int64_t>(time.count());
    // For 3725 seconds the minutes are 62 % 60 = 2 and the seconds 5, giving "02:05"; the hour
    // branch puts "01:" before it.
    const std::string minutesSeconds = TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
    // Whole days stay in the hours: 25 hours read "25:00:00".
    if (seconds >= 3600) return TwoDigits(seconds / 3600) + ":" + minutesSeconds;
    return minutesSeconds;
}
}  // namespace game
