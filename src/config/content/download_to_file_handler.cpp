#include "config/content/download_to_file_handler.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/platform/log.h"

namespace game {

DownloadToFileHandler::DownloadToFileHandler(std::string filePath, RangedAsk rangedAsk,
                                             WriteAction writeAction)
    : WrittenBytes(rangedAsk.offset),
      path(std::move(filePath)),
      ask(std::move(rangedAsk)),
      startOffset(ask.offset),
      onWrite(std::move(writeAction)) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    fileStream = std::fopen(path.c_str(), "r+b");
    if (!fileStream) fileStream = std::fopen(path.c_str(), "w+b");
    if (!fileStream) {
        fileError = "the file " + path + " cannot be opened: " + std::strerror(errno);
        engine::Log::Error("Download: {}", fileError);
        return;
    }
    fileOpened = true;
    std::fseek(fileStream, static_cast<long>(startOffset), SEEK_SET);
}

DownloadToFileHandler::~DownloadToFileHandler() {
    Close();
}

void DownloadToFileHandler::ReceiveStatus(int64_t answerStatus) {
    status = answerStatus;
    Judge({});
}

void DownloadToFileHandler::ReceiveHeaders(const std::vector<engine::HttpHeader>& headers) {
    Judge(headers);
}

void DownloadToFileHandler::Judge(const std::vector<engine::HttpHeader>& headers) {
    check = CheckRangedAnswer(ask, status, headers);
    if (check.verdict != AnswerVerdict::Rewrite || startOffset == 0 || !fileStream) return;
    // The server sent the whole file (it ignored the range, or the file changed): it starts at byte 0.
    std::fflush(fileStream);
    std::error_code error;
    std::filesystem::resize_file(path, 0, error);
    std::fseek(fileStream, 0, SEEK_SET);
    startOffset = 0;
    WrittenBytes = 0;
}

bool DownloadToFileHandler::ReceiveData(const uint8_t* data, size_t length) {
    if (!data || length == 0) return true;
    if (check.verdict != AnswerVerdict::Append && check.verdict != AnswerVerdict::Rewrite) return false;
    if (!fileStream) return false;
    if (std::fwrite(data, 1, length, fileStream) != length) {
        fileError = "the file " + path + " cannot be written: " + std::strerror(errno);
        engine::Log::Error("Download: {}", fileError);
        return false;
    }
    WrittenBytes += static_cast<int64_t>(length);
    if (onWrite) onWrite(WrittenBytes);
    return true;
}

void DownloadToFileHandler::ReceiveContentLengthHeader(int64_t length) {
    // A length whose end cannot be counted in bytes announces nothing.
    ContentLength = length <= std::numeric_limits<int64_t>::max() - startOffset ? length + startOffset : 0;
}

int64_t DownloadToFileHandler::ExpectedEnd() const {
    if (check.total > 0) return check.total;
    return ContentLength >= 1 ? ContentLength : WrittenBytes;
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
