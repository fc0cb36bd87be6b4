/*
 * Runs the built binary with --sdk-state on a scratch data folder and checks the exit code and the
 * line it prints. The slot files are written before the process starts, so the report can come
 * only from what is on disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "analytics_sdk/sdk_state_file_store.h"
#include "analytics_sdk/sdk_state_sample.h"
#include "engine/platform/scratch_folder.h"
#include "support/ostiv_job.h"

namespace game::testing {
namespace {

// A hung process is ended after 60 seconds and then gives a nonzero exit code, so the callers'
// exit checks catch it.
JobRun ReportSdkStateOf(const std::filesystem::path& dataDir) {
    return RunShell("timeout 60 '" OSTIV_BINARY "' --data-dir '" + dataDir.string() + "' --sdk-state");
}

TEST(SdkStateOptionTest, ATornSlotALeavesSlotBToBeShown) {
    engine::testing::ScratchFolder data;
    const std::string slotB = SdkStateFileStore::SerializeEnvelope(2, std::string(kSampleSdkPayload));
    const std::string slotA = SdkStateFileStore::SerializeEnvelope(3, std::string(kSampleSdkPayload));
    // Half an envelope stands for an interrupted write. Slot A would hold the higher generation,
    // 3, so reporting generation 2 shows that the torn slot was passed over.
    WriteSdkSlotFile(data.Path() / "tallybin_sdk_state_a.json", slotA.substr(0, slotA.size() / 2));
    WriteSdkSlotFile(data.Path() / "tallybin_sdk_state_b.json", slotB);
    const JobRun run = ReportSdkStateOf(data.Path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told(
        "sdk state: slot B generation 2 session 3 first_open sent country __ properties 4 stored 0\n"))
        << run.output;
    EXPECT_FALSE(run.Told("tb-00112233")) << run.output;
}

TEST(SdkStateOptionTest, AFreshFolderHoldsNone) {
    engine::testing::ScratchFolder data;
    const JobRun run = ReportSdkStateOf(data.Path() / "new");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("sdk state: none stored 0\n")) << run.output;
    // Asking for the report must not create the data folder.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "new"));
}

}  // namespace
}  // namespace game::testing
