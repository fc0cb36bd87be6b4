#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/net/streaming_request.h"

namespace game {

// Writes a streamed answer into a file from a start offset, never truncating what lies before it. A whole
// file (status 200) sent for a ranged request is written from byte 0 instead.
class DownloadToFileHandler final : public engine::StreamingReceiveHandler {
public:
    using WriteAction = std::function<void(int64_t writtenBytes)>;

    DownloadToFileHandler(std::string path, int64_t startOffset, WriteAction onWrite);
    ~DownloadToFileHandler() override;

    void Dispose() override;
    void ReceiveStatus(int64_t status) override;
    bool ReceiveData(const uint8_t* data, size_t length) override;
    void ReceiveContentLengthHeader(int64_t length) override;
    void CompleteContent() override;

    int64_t WrittenBytes = 0;
    int64_t ContentLength = 0;

private:
    void Close();

    std::string path;
    int64_t startOffset;
    WriteAction onWrite;
    std::FILE* fileStream = nullptr;
};

}  // namespace game
