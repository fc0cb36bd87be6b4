#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "config/content/ranged_answer.h"
#include "engine/net/streaming_request.h"

namespace game {

// Writes a streamed answer into a file from a start offset, never truncating what lies before it. Each
// answer is checked before its first byte is written (see CheckRangedAnswer): a ranged answer (206) is
// appended only when it starts at the offset and belongs to the same file; a whole file (status 200) is
// written from byte 0; any other answer writes nothing and leaves its verdict for the caller.
class DownloadToFileHandler final : public engine::StreamingReceiveHandler {
public:
    using WriteAction = std::function<void(int64_t writtenBytes)>;

    DownloadToFileHandler(std::string path, RangedAsk ask, WriteAction onWrite);
    ~DownloadToFileHandler() override;

    void Dispose() override;
    void ReceiveStatus(int64_t status) override;
    void ReceiveHeaders(const std::vector<engine::HttpHeader>& headers) override;
    bool ReceiveData(const uint8_t* data, size_t length) override;
    void ReceiveContentLengthHeader(int64_t length) override;
    void CompleteContent() override;

    // False when the data file could not be opened; FileError then says why (also when a write failed).
    bool IsOpen() const { return fileOpened; }
    const std::string& FileError() const { return fileError; }
    const AnswerCheck& Check() const { return check; }
    // Where the file ends once the answer is whole: the announced total, else the announced length, else
    // what was written.
    int64_t ExpectedEnd() const;

    int64_t WrittenBytes = 0;
    int64_t ContentLength = 0;

private:
    void Judge(const std::vector<engine::HttpHeader>& headers);
    void Close();

    std::string path;
    RangedAsk ask;
    int64_t startOffset;
    WriteAction onWrite;
    std::FILE* fileStream = nullptr;
    bool fileOpened = false;
    std::string fileError;
    int64_t status = 0;
    AnswerCheck check;
};

}  // namespace game
