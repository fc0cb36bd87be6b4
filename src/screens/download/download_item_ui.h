#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"  // the slider needs the whole image type
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

// One row of the download screen: a task's file name, state, sizes and progress.
class DownloadItemUI final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> fileNameText;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Text> sizeText;
    engine::Ref<engine::Slider> progressSlider;

    void Initialize(const std::string& taskId, const std::string& fileName);
    void UpdateProgress(float progress, int64_t downloaded, int64_t total);
    void MarkCompleted();
    void MarkError(const std::string& error);

    const std::string& taskId() const { return taskId_; }

    // "1023 B", "1.0 KB", "1.0 MB", "1.0 GB".
    static std::string FormatSize(int64_t bytes);

    void OnCloned(const engine::CloneMap& clones) override;

private:
    std::string taskId_;
};

}  // namespace game
