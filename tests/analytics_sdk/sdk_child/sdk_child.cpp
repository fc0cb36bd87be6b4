// A process that records numbered events through the event pipeline, for the kill test:
//   sdk_child --dir D --endpoint URL [--key K] [--first-seq S] [--count N] [--every K] [--upload-ms M]
// Records events carrying "seq" from S on, asks for a persistence every K events and prints
// "durable <seq>" once the events up to seq are committed. After N events (0: without end) it prints
// "done" and keeps uploading until it is killed.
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
};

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
                     "[--every K] [--upload-ms M]\n");
        return 2;
    }
    auto queue = std::make_shared<game::BoundedEventBuffer>();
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

    for (int64_t seq = arguments.firstSeq; arguments.count == 0 || seq < arguments.firstSeq + arguments.count;
         ++seq) {
        const auto event = game::AnalyticsEvent::Create("kill_probe", game::PropertyMap{{"seq", seq}});
        while (!queue->TryEnqueue(event)) worker.PersistNowAsync().wait();
        if ((seq - arguments.firstSeq + 1) % arguments.every != 0) continue;
        if (worker.PersistNowAsync().get()) {
            std::printf("durable %lld\n", static_cast<long long>(seq));
            std::fflush(stdout);
        }
    }
    const bool persisted = worker.PersistNowAsync().get();
    std::printf("done %d\n", persisted ? 1 : 0);
    std::fflush(stdout);
    for (;;) pause();
}
