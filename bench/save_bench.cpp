#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "data/records/player_data_codec.h"
#include "data/save_file_writer.h"
#include "engine/tasks/task.h"
#include "engine/test_host.h"
#include "percentile.h"

namespace {

using Clock = std::chrono::steady_clock;

// A played account: tutorials, owned avatars and `items` equipment items (about 31 bytes each on disk).
game::PlayerData PopulatedRecord(int items) {
    game::PlayerData record;
    record.DeviceId = "5b0f3c2e-8a41-4f7d-9b6e-2c1d0e9f8a7b";
    record.NickName = "KW_3f9a1";
    record.CreateTimeString = "2026-01-01 00:00:00";
    record.LevelDisplay = 57;
    for (int i = 0; i < 6; ++i) {
        const std::string id = "tutorial_" + std::to_string(i);
        record.TutorialDataList->Set(id, game::TutorialSaveData{id, std::vector<int32_t>{1, 2, 3, 4}});
    }
    for (int i = 0; i < 40; ++i) record.AvatarOwnedList->push_back(i);
    for (int i = 0; i < items; ++i) {
        record.EquipmentOwnedList->push_back(game::EquipmentItemSaveData{
            i + 1, 100 + i % 40, game::RarityType::Epic, i % 3 == 0, 1767225600000});
    }
    return record;
}

constexpr int kSmallItems = 130;    // about 5 KB
constexpr int kLargeItems = 33000;  // about 1 MB

void BM_EncodePlayerData(benchmark::State& state) {
    const game::PlayerData record = PopulatedRecord(static_cast<int>(state.range(0)));
    size_t size = 0;
    for (auto _ : state) {
        std::vector<uint8_t> bytes = game::EncodePlayerData(record);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(size));
}
BENCHMARK(BM_EncodePlayerData)->Arg(kSmallItems)->Arg(kLargeItems)->Unit(benchmark::kMicrosecond);

void BM_DecodePlayerData(benchmark::State& state) {
    const std::vector<uint8_t> bytes =
        game::EncodePlayerData(PopulatedRecord(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto decoded = game::DecodePlayerData(bytes);
        benchmark::DoNotOptimize(decoded.record);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodePlayerData)->Arg(kSmallItems)->Arg(kLargeItems)->Unit(benchmark::kMicrosecond);

// The bare durable write: the bytes to a temporary file, fsync, rename over the file, fsync the folder.
void BareDurableWrite(const std::filesystem::path& folder, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path temporary = folder / "baseline.tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0) {
        std::abort();
    }
    ::close(fd);
    std::filesystem::rename(temporary, folder / "baseline.dat");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
}

// Steps the host until the task has ended; the save's due frame waits for its write.
void StepUntilDone(engine::TestHost& host,
                   const engine::Task<game::LocalDatabaseManager::SaveOutcome>& task) {
    while (!task.IsCompleted()) host.Step();
}

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

// One save through the store (encode, write on the writer, completion on its due frame) against the bare
// durable write of the same bytes, interleaved so both see the same disk.
void BM_DurableSaveAgainstBaseline(benchmark::State& state) {
    engine::TestHost host;
    const game::PlayerData record = PopulatedRecord(kSmallItems);
    const std::vector<uint8_t> bytes = game::EncodePlayerData(record);
    std::vector<double> baseline;
    std::vector<double> saves;
    for (auto _ : state) {
        const auto start = Clock::now();
        BareDurableWrite(host.dataFolder(), bytes);
        const auto between = Clock::now();
        auto save = game::LocalDatabaseManager::SavePlayerData(record);
        StepUntilDone(host, save);
        baseline.push_back(Microseconds(between - start));
        saves.push_back(Microseconds(Clock::now() - between));
    }
    state.counters["baseline_median_us"] = bench::Percentile(baseline, 0.5);
    state.counters["baseline_p99_us"] = bench::Percentile(baseline, 0.99);
    state.counters["save_median_us"] = bench::Percentile(saves, 0.5);
    state.counters["save_p99_us"] = bench::Percentile(saves, 0.99);
    state.counters["ratio_median"] = bench::Percentile(saves, 0.5) / bench::Percentile(baseline, 0.5);
}
BENCHMARK(BM_DurableSaveAgainstBaseline)->Unit(benchmark::kMillisecond)->Iterations(200);

// Ten saves asked for in one frame: the main thread's cost in that frame (the timed part), and apart from
// it the wait of the frame when they are due.
void BM_BurstOfTenSavesInOneFrame(benchmark::State& state) {
    engine::TestHost host;
    game::DataManager::PlayerData = PopulatedRecord(kSmallItems);
    std::vector<double> dueFrameWaits;
    for (auto _ : state) {
        std::vector<engine::Task<void>> saves;
        for (int i = 0; i < 10; ++i) saves.push_back(game::DataManager::SavePlayerData());
        state.PauseTiming();
        const auto start = Clock::now();
        while (!std::all_of(saves.begin(), saves.end(), [](const auto& save) { return save.IsCompleted(); }))
            host.Step();
        dueFrameWaits.push_back(Microseconds(Clock::now() - start));
        state.ResumeTiming();
    }
    state.counters["later_frames_median_us"] = bench::Percentile(dueFrameWaits, 0.5);
    game::DataManager::PlayerData.reset();
}
BENCHMARK(BM_BurstOfTenSavesInOneFrame)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
