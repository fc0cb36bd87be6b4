/*
 * Writes one download's state into a row's labels and slider, and turns byte counts into short
 * texts. A row is given its task id and file name first, then takes progress, completion and error
 * calls, each of which overwrites just the widgets it touches. A label or slider that is not set
 * is skipped, so a row may lack any of them.
 */
#include "screens/download/download_item_ui.h"

#include "engine/text/string_format.h"

namespace game {
namespace {

constexpr int64_t kKilobyte = 1024;
constexpr int64_t kMegabyte = 1024 * kKilobyte;
constexpr int64_t kGigabyte = 1024 * kMegabyte;

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetValue(const engine::Ref<engine::Slider>& slider, float value) {
    if (slider) slider->SetValue(value);
}

// Divides as floats to keep the fraction: 1536 bytes over kKilobyte give 1.5, shown as "1.5 KB".
std::string Scaled(int64_t bytes, int64_t unit, const char* pattern) {
    return engine::Format(engine::Culture::Invariant(), pattern,
                          static_cast<float>(bytes) / static_cast<float>(unit));
}

}  // namespace

void DownloadItemUI::Initialize(const std::string& taskId, const std::string& fileName) {
    taskId_ = taskId;
    SetText(fileNameText, fileName);
    SetText(statusText, "Waiting");
    SetValue(progressSlider, 0.0f);
}

void DownloadItemUI::UpdateProgress(float progress, int64_t downloaded, int64_t total) {
    // The slider takes the fraction itself, the text a percentage: 0.425 reads "Downloading
    // (42.5%)".
    SetValue(progressSlider, progress);
    SetText(statusText,
            engine::Format(engine::Culture::Invariant(), "Downloading ({0:F1}%)", progress * 100.0f));
    SetText(sizeText, FormatSize(downloaded) + " / " + FormatSize(total));
}

void DownloadItemUI::MarkCompleted() {
    SetText(statusText, "Completed");
    SetValue(progressSlider, 1.0f);
}

void DownloadItemUI::MarkError(const std::string& error) {
    // The slider and sizes keep their last values, so the row still shows how far the download
    // got.
    SetText(statusText, "Error: " + error);
}

std::string DownloadItemUI::FormatSize(int64_t bytes) {
    if (bytes < kKilobyte) return engine::Format(engine::Culture::Invariant(), "{0} B", bytes);
    if (bytes < kMegabyte) return Scaled(bytes, kKilobyte, "{0:F1} KB");
    if (bytes < kGigabyte) return Scaled(bytes, kMegabyte, "{0:F1} MB");
    return Scaled(bytes, kGigabyte, "{0:F1} GB");
}

void DownloadItemUI::OnCloned(const engine::CloneMap& clones) {
    // The copied references are pointed at the clone's own widgets; otherwise a new row would
    // write into the template's.
    fileNameText = clones.Remap(fileNameText);
    statusText = clones.Remap(statusText);
    sizeText = clones.Remap(sizeText);
    progressSlider = clones.Remap(progressSlider);
}

}  // namespace game
