#include "config/content/download_to_file_handler.h"

#include <filesystem>
#include <system_error>

namespace game {

DownloadToFileHandler::DownloadToFileHandler(std::string filePath, int64_t offset, WriteAction writeAction)
    : WrittenBytes(offset), path(std::move(filePath)), startOffset(offset), onWrite(std::move(writeAction)) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    fileStream = std::fopen(path.c_str(), "r+b");
    if (!fileStream) fileStream = std::fopen(path.c_str(), "w+b");
    if (fileStream) std::fseek(fileStream, static_cast<long>(startOffset), SEEK_SET);
}

DownloadToFileHandler::~DownloadToFileHandler() {
    Close();
}

void DownloadToFileHandler::ReceiveStatus(int64_t status) {
    if (status != 200 || startOffset == 0 || !fileStream) return;
    // The server ignored the range: what it sends starts at byte 0.
    std::fflush(fileStream);
    std::error_code error;
    std::filesystem::resize_file(path, 0, error);
    std::fseek(fileStream, 0, SEEK_SET);
    startOffset = 0;
    WrittenBytes = 0;
}

bool DownloadToFileHandler::ReceiveData(const uint8_t* data, size_t length) {
    if (!data || length == 0) return true;
    if (!fileStream || std::fwrite(data, 1, length, fileStream) != length) return false;
    WrittenBytes += static_cast<int64_t>(length);
    if (onWrite) onWrite(WrittenBytes);
    return true;
}

void DownloadToFileHandler::ReceiveContentLengthHeader(int64_t length) {
    ContentLength = length + startOffset;
}

void DownloadToFileHandler::CompleteContent() {
    Close();
}

void DownloadToFileHandler::Dispose() {
    Close();
}

void DownloadToFileHandler::Close() {
    if (!fileStream) return;
    std::fclose(fileStream);
    fileStream = nullptr;
}

}  // namespace game
