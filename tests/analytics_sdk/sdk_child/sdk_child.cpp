// A process that records numbered events through the event pipeline, for the kill test:
//   sdk_child --dir D --endpoint URL [--key K] [--first-seq S] [--count N] [--every K] [--upload-ms M]
//             [--queue-events E] [--queue-bytes B]
// Records events carrying "seq" from S on into a memory queue bounded by E events and B bytes, asks for a
// persistence every K events and prints "durable <seq>" once the events up to seq are committed, then
// "queue <events> <bytes>", what counts against the queue's bounds. An event the full queue still refuses
// after a persistence is counted. After N events (0: without end) it prints "queue ...", "refused <count>"
// and "done <persisted>", and keeps uploading until it is killed.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "analytics_sdk/analytics_event.h"
#include "analytics_sdk/event_pipeline_worker.h"

namespace {

struct SdkChildArguments {
    std::filesystem::path dir;
    std::string endpoint;
    std::string key = "sdk-child-key";
    int64_t firstSeq = 0;
    int64_t count = 0;
    int64_t every = 25;
    int64_t uploadMillis = 200;
    int32_t queueEvents = game::BoundedEventBuffer::DefaultRamEventCapacity;
    int64_t queueBytes = game::BoundedEventBuffer::DefaultRamSerializedByteCapacity;
};

void PrintSdkChildOccupancy(const game::BoundedEventBuffer& queue) {
    const game::EventBufferOccupancy occupancy = queue.Occupancy();
    std::printf("queue %d %lld\n", occupancy.Events, static_cast<long long>(occupancy.Bytes));
}

bool ParseSdkChildArguments(int argc, char** argv, SdkChildArguments& arguments) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--dir") {
            arguments.dir = value;
        } else if (name == "--endpoint") {
            arguments.endpoint = value;
        } else if (name == "--key") {
            arguments.key = value;
        } else if (name == "--first-seq") {
            arguments.firstSeq = std::atoll(value);
        } else if (name == "--count") {
            arguments.count = std::atoll(value);
        } else if (name == "--every") {
            arguments.every = std::max<int64_t>(1, std::atoll(value));
        } else if (name == "--upload-ms") {
            arguments.uploadMillis = std::atoll(value);
        } else if (name == "--queue-events") {
            arguments.queueEvents = std::atoi(value);
        } else if (name == "--queue-bytes") {
            arguments.queueBytes = std::atoll(value);
        } else {
            return false;
        }
    }
    return !arguments.dir.empty() && !arguments.endpoint.empty();
}

}  // namespace

int main(int argc, char** argv) {
    SdkChildArguments arguments;
    if (!ParseSdkChildArguments(argc, argv, arguments)) {
        std::fprintf(stderr,
                     "usage: sdk_child --dir D --endpoint URL [--key K] [--first-seq S] [--count N] "
                     "[--every K] [--upload-ms M] [--queue-events E] [--queue-bytes B]\n");
        return 2;
    }
    auto queue = std::make_shared<game::BoundedEventBuffer>(arguments.queueEvents, arguments.queueBytes);
    game::EventPipelineOptions options;
    options.UploadInterval = std::chrono::milliseconds(arguments.uploadMillis);
    game::EventPipelineWorker worker(
        queue,
        [&arguments] {
            return game::EventUploadCredentials{arguments.endpoint, arguments.key};
        },
        {}, arguments.dir / game::SQLiteStore::DatabaseFileName, std::make_unique<game::EventHttpClient>(),
        options);
    if (!worker.Start()) return 1;

    int64_t refused = 0;
    for (int64_t seq = arguments.firstSeq; arguments.count == 0 || seq < arguments.firstSeq + arguments.count;
         ++seq) {
        const auto event = game::AnalyticsEvent::Create("kill_probe", game::PropertyMap{{"seq", seq}});
        if (!queue->TryEnqueue(event) && !(worker.PersistNowAsync().get() && queue->TryEnqueue(event)))
            ++refused;
        if ((seq - arguments.firstSeq + 1) % arguments.every != 0) continue;
        if (worker.PersistNowAsync().get()) std::printf("durable %lld\n", static_cast<long long>(seq));
        PrintSdkChildOccupancy(*queue);
        std::fflush(stdout);
    }
    const bool persisted = worker.PersistNowAsync().get();
    PrintSdkChildOccupancy(*queue);
    std::printf("refused %lld\n", static_cast<long long>(refused));
    std::printf("done %d\n", persisted ? 1 : 0);
    std::fflush(stdout);
    for (;;) pause();
}
