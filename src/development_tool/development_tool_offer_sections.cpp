// The Resources tab's first two blocks: the energy piggy bank, whose points a tester raises or fills, and
// the growth fund, whose milestone conditions a tester marks as met until the process ends.
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/data_manager.h"
#include "development_tool/development_tool_controller.h"
#include "engine/ui/text.h"
#include "offers/growth_fund/growth_fund_stage_service.h"
#include "offers/piggy_bank/piggy_bank_energy_service.h"

namespace game {
namespace {

constexpr engine::Vector4 kPointColour{0.18f, 0.45f, 0.34f, 1.0f};
constexpr engine::Vector4 kFillColour{0.62f, 0.32f, 0.18f, 1.0f};
constexpr engine::Vector4 kAllColour{0.55f, 0.18f, 0.18f, 1.0f};
constexpr float kSectionMinHeight = 200;

// The points that take the bank to its maximum; 0 when it is there or past it.
int PointsToFull() {
    // Widened to 64 bits before subtracting, so that extreme values cannot overflow; the clamp
    // then turns a bank past its maximum into 0. With a maximum of 300 and 120 points collected,
    // 180 are missing.
    const int64_t missing =
        int64_t{PiggyBankEnergyService::MaxPoint()} - PiggyBankEnergyService::CurrentPoint();
    return static_cast<int>(std::clamp<int64_t>(missing, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// Builds the block from the bank's state at this moment. The texts are not updated afterwards,
// which is why both buttons go through ApplyPiggyBankEnergyChange and its rebuild of the tab.
void DevelopmentToolController::CreatePiggyBankEnergySection() {
    PiggyBankModel tier;
    const bool hasTier = PiggyBankEnergyService::TryGetCurrentTier(tier);
    const std::string tierLine =
        hasTier ? fmt::format("moc {0} · min {1} · max {2} · perPoint {3}", tier.id, tier.minPoint,
                              tier.maxPoint, tier.perPoint)
                : "<color=#F2C8C8>Chua load duoc collection: mo Main Menu mot lan de co moc.</color>";
    const std::string unlockText =
        PiggyBankEnergyService::IsUnlocked()
            ? "<color=#C8F2D2>da mo</color>"
            : "<color=#F2C8C8>CHUA MO: point khong tich, hai nut duoi se khong lam gi</color>";
    engine::Transform* block = CreateSectionBlock("PiggyBankEnergy", kSectionMinHeight);
    engine::Text* summary = CreateText(
        block,
        fmt::format("Piggy Bank Energy\n<size=62%>Point {0}/", PiggyBankEnergyService::CurrentPoint()) +
            fmt::format("{0} · {1}\n{2}</size>", PiggyBankEnergyService::MaxPoint(), unlockText, tierLine),
        36, engine::TextAlignment::MiddleLeft);
    // Needed for the size and colour tags in the text: the title keeps size 36 and the lines below
    // it shrink to 62 percent.
    summary->SetRichText(true);

    engine::Transform* buttons = CreateBlockButtonRow(block, "PiggyBankEnergyButtons");
    CreateButton(
        buttons, "+ POINT",
        [this] { ApplyPiggyBankEnergyChange([] { PiggyBankEnergyService::CollectProgress(1, true); }); },
        kPointColour);
    CreateButton(
        buttons, "FULL POINT",
        [this] {
            // The missing points are counted inside the change, at the click and not when the
            // button was made, so the amount fits the bank as it stands then.
            ApplyPiggyBankEnergyChange(
                [] { PiggyBankEnergyService::CollectProgressRaw(PointsToFull(), true); });
        },
        kFillColour);
}

// Runs the change between two readings of the points and reports from their difference, so a
// change that the service did not carry out is told as such. Without a save record the change is
// not run at all.
void DevelopmentToolController::ApplyPiggyBankEnergyChange(const std::function<void()>& change) {
    if (!DataManager::PlayerData) {
        SetStatus("Chua co PlayerData.");
        return;
    }
    const int before = PiggyBankEnergyService::CurrentPoint();
    change();
    const int after = PiggyBankEnergyService::CurrentPoint();
    const int max = PiggyBankEnergyService::MaxPoint();
    if (before == after) {
        // The order of the tests matters: a locked feature is named first, then a maximum below 1
        // as a tier not loaded, and only with both ruled out is the bank reported as full.
        const char* reason = !PiggyBankEnergyService::IsUnlocked() ? "tinh nang chua mo"
                             : max < 1                             ? "chua load duoc moc"
                                                                   : "point da day";
        SetStatus(fmt::format("Piggy Bank Energy khong doi ({0}/{1}): {2}.", before, max, reason));
    } else {
        SetStatus(fmt::format("Piggy Bank Energy: point {0} -> {1}/{2}.", before, after, max));
    }
    // Selecting the tab again rebuilds its blocks, so the summary shows the new points.
    SelectTab("Resources");
}

void DevelopmentToolController::CreateGrowthFundStageSection() {
    const GrowthFundStageModel fund = GrowthFundStageService::GetCurrentGrowthFundStage();
    const int count = static_cast<int>(fund.perGrowth.size());
    // A milestone counts as done only when both its free and its purchase reward are claimed. With
    // five milestones, three claimed in both and one in the free part alone, the line reads 3/5.
    const auto done = std::ranges::count_if(fund.perGrowth, [](const PerGrowthFundStageModel& milestone) {
        return GrowthFundStageService::IsFreeClaimed(milestone) &&
               GrowthFundStageService::IsPurchaseClaimed(milestone);
    });
    // A fund without milestones is reported as missing from the collection, so the line never
    // reads 0/0.
    const std::string fundLine =
        count < 1 ? "<color=#F2C8C8>Khong co goi nay trong collection (het goi hoac chua gan "
                    "ConfigHolder).</color>"
                  : fmt::format("moc da nhan het {0}/{1} · {2}", done, count,
                                GrowthFundStageService::IsPurchased() ? "da mua" : "chua mua");
    engine::Transform* block = CreateSectionBlock("GrowthFundStage", kSectionMinHeight);
    engine::Text* summary = CreateText(block,
                                       fmt::format("Growth Fund Stage\n<size=62%>Goi {0} · ",
                                                   GrowthFundStageService::CurrentGrowthFundStageId()) +
                                           (GrowthFundStageService::IsUnlocked() ? "da mo" : "chua mo") +
                                           "\n" + fundLine + "</size>",
                                       36, engine::TextAlignment::MiddleLeft);
    summary->SetRichText(true);

    engine::Transform* buttons = CreateBlockButtonRow(block, "GrowthFundStageButtons");
    CreateButton(
        buttons, "DAT HET DIEU KIEN",
        [this] {
            // Read before the completion, so the message names the fund that was current at the
            // click.
            const int id = GrowthFundStageService::CurrentGrowthFundStageId();
            SetStatus(
                GrowthFundStageService::DevCompleteCurrentGrowthFundStage()
                    ? fmt::format("Growth Fund: goi {0} da dat het dieu kien, mo popup de nhan gem.", id)
                    : fmt::format("Growth Fund: goi {0} khong co trong collection, khong co gi de hoan "
                                  "thanh.",
                                  id));
            // The button sets the status first and then rebuilds the tab, so the block is read
            // anew from the service.
            SelectTab("Resources");
        },
        kFillColour);
    CreateButton(
        buttons, "DAT HET MOI GOI",
        [this] {
            // The count of completed funds decides the message: below 1 it is reported as a
            // collection not there yet.
            const int completed = GrowthFundStageService::DevCompleteAllGrowthFundStages();
            SetStatus(completed < 1
                          ? std::string("Growth Fund: chua co collection, khong co gi de hoan thanh.")
                          : fmt::format("Growth Fund: {0} goi da dat het dieu kien. Nhan het tung goi "
                                        "(can mua goi de nhan phan purchase) de xem trang thai het goi.",
                                        completed));
            SelectTab("Resources");
        },
        kAllColour);
}

}  // namespace game
