#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "engine/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"  // the slider needs the whole image type
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "screens/download/download_item_ui.h"
#include "screens/download/map_download_data.h"

namespace game {

class DownloadManager;
class ContentUpdateChecker;

// The download screen: one row per task of the download manager, the total progress, speed and remaining
// time, a button that queues every map and one that runs a content update check (also run at start). A
// missing manager or checker leaves its part of the screen idle.
class DownloadManagerUI final : public engine::Behaviour {
public:
    static constexpr double kTextRefreshSeconds = 0.25;

    engine::Ref<engine::Transform> contentRoot;
    engine::Ref<DownloadItemUI> itemTemplate;
    engine::Ref<engine::Slider> totalProgressSlider;
    engine::Ref<engine::Text> totalSpeedText;
    engine::Ref<engine::Text> totalRemainingText;
    engine::Ref<engine::Button> downloadAllButton;
    engine::Ref<engine::Button> checkUpdatesButton;
    std::vector<MapDownloadData> mapDataList;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnTaskAdded(const std::string& taskId, const std::string& fileName);
    void OnTaskProgress(const std::string& taskId, float progress, int64_t downloaded, int64_t total);
    void OnTaskCompleted(const std::string& taskId);
    void OnTaskError(const std::string& taskId, const std::string& error);
    void OnUpdatesAvailable(const std::vector<std::string>& keys);
    void OnNoUpdates() {}
    void OnDownloadAllClicked();
    void OnCheckUpdatesClicked();

    // The first map of that key, or nullptr; the screen shows nothing more for it.
    const MapDownloadData* HighlightMapNeedsUpdate(const std::string& key) const;
    // The thumbnail of the first map of that name, or nullptr.
    const Sprite* GetThumbnailForMap(const std::string& name) const;
    // The row of a task, or nullptr.
    DownloadItemUI* RowOf(const std::string& taskId) const;

    // "{0:F1} B/s", "KB/s" or "MB/s".
    static std::string FormatSpeed(double bytesPerSecond);
    // "--" under 0.1 s or when unknown, "mm:ss" under an hour, else "hh:mm:ss" counting every hour.
    static std::string FormatTime(std::chrono::duration<double> time);

private:
    struct Subscriptions {
        engine::ScopedConnection added, progress, completed, error;
        engine::ScopedConnection updates, noUpdates;
    };

    void Subscribe();
    void Unsubscribe();

    std::map<std::string, engine::Ref<DownloadItemUI>> itemsByTaskId_;
    double nextTextRefreshTime_ = 0;
    // The services subscribed to (checked for life before unsubscribing).
    DownloadManager* manager_ = nullptr;
    engine::Ref<ContentUpdateChecker> checker_;
    Subscriptions subscriptions_;
};

}  // namespace game
