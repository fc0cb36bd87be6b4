#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <variant>

#include "analytics_sdk/event_payload_builder.h"
#include "analytics_sdk/http_post_result.h"

namespace game {

enum class UploadSource { SQLite = 0, Ram = 1 };

// One request of a wave: where its events came from and the body sent.
struct UploadBatch {
    UploadSource Source = UploadSource::SQLite;
    EventPayloadBatchPtr Payload;
    // The wave that sent it, so that one wave backs off once however many of its requests fail.
    uint64_t Wave = 0;
    // The key it was sent with, to tell a refused key from a newer one. Never logged.
    std::string ApiKey;
};

// Asks for a persistence cycle; its completion is true once the cycle committed (or had nothing to do).
struct PersistNowCommand {
    std::promise<bool> Completion;
};

// One finished request, handed back to the worker's loop.
struct UploadCompletedCommand {
    UploadBatch Batch;
    HttpPostResult Result;
};

// Asks for a persistence cycle and an upload wave at once; its completion is set once that wave's requests
// have all come back (at once when it started none).
struct UploadNowCommand {
    std::promise<void> Completion;
};

using WorkerCommand = std::variant<PersistNowCommand, UploadCompletedCommand, UploadNowCommand>;

}  // namespace game
