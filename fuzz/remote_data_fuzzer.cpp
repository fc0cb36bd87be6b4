// The first byte picks the file kind and whether the rest is a data file as served (gzip) or a raw record to
// be compressed first. Validation must never crash, and a file it accepts must encode and decode back equal.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "config/remote_data/gzip.h"
#include "config/remote_data/remote_data_files.h"

namespace {

using namespace game;

template <typename R>
void ExpectStable(const std::optional<R>& record) {
    if (!record) return;
    const std::vector<uint8_t> file = RemoteDataCodec::Encode(*record);
    const std::vector<uint8_t> again = RemoteDataCodec::Encode(RemoteDataCodec::Decode<R>(file));
    if (GzipDecompress(again) != GzipDecompress(file)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t selector = data[0];
    std::vector<uint8_t> file(data + 1, data + size);
    if (selector & 0x80) file = GzipCompress(file);
    std::optional<std::string> error;
    switch (selector % 4) {
        case 0:
            ExpectStable(RemoteDataFiles::DecodeStage(1, file, true, error));
            break;
        case 1:
            ExpectStable(RemoteDataFiles::DecodeStageDb(file, error));
            break;
        case 2:
            ExpectStable(RemoteDataFiles::DecodeSegments(file, error));
            break;
        default:
            ExpectStable(RemoteDataFiles::DecodeEnemies(file, error));
            break;
    }
    const bool valid = !error.has_value();
    std::optional<std::string> validateError;
    const char* const names[] = {"Remote_Stage_1.bytes", "Remote_StageDb.bytes", "Remote_Segments.bytes",
                                 "Remote_Enemies.bytes"};
    if (RemoteDataFiles::Validate(names[selector % 4], file, validateError) != valid) __builtin_trap();
    return 0;
}
