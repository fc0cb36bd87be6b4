/*
 * Checks how pet bonuses and command results are turned into text and popups. BonusText and
 * FailureText only build strings; ShowResult puts a failure into the feedback popup, and Handle
 * awaits a command, then shows its result or logs its exception. The texts depend on the global
 * localization terms and the current culture, so the fixture sets the terms up and resets both
 * afterwards.
 */
#include "pets/pet_presentation.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/pet_catalogue_records.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/culture.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "equipment/stats_type.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game {
namespace {

class PetPresentationTest : public ::testing::Test {
protected:
    static constexpr int kFramesPerGroup = 3;

    PetPresentationTest() {
        engine::Localization& terms = engine::Localization::Main();
        // The term table is shared by the whole process; clearing it first keeps terms set
        // elsewhere from answering a lookup here.
        terms.Clear();
        terms.SetLanguage("en");
        terms.SetTerm("en", "ui_not_enough_resources", "Not enough resources!");
        terms.SetTerm("en", "pet_bonus_gold", "Gold +{0}%");
    }
    ~PetPresentationTest() override {
        engine::Localization::Main().Clear();
        // Restored here as well as in the test that changes it, so that a comma separator cannot
        // reach later tests.
        engine::Culture::SetCurrent(engine::Culture::Invariant());
    }

    // A layer manager whose feedback popup is the game's own.
    void MakeLayers() {
        // Only the tests that expect popups call this; the text tests run without any layer
        // manager.
        catalogue->Add(LayerType::PopupFeedbackLayer,
                       [](engine::GameObject& object, LayerType) -> LayerBase* {
                           return object.AddComponent<UIPopupFeedbackLayer>();
                       });
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
    }
    // The content of the feedback popup shown last; empty when none is up.
    std::string ShownFeedback() const {
        auto* popup =
            dynamic_cast<UIPopupFeedbackLayer*>(layers->GetLayerBase(LayerType::PopupFeedbackLayer));
        const ShowLayerGroupDataPtr last = layers->LastShownGroup();
        // A popup layer can exist without belonging to the last group shown, so the group is
        // checked before the content is read.
        if (popup == nullptr || !last || !last->Lists(LayerType::PopupFeedbackLayer)) return "";
        return popup->data().Content;
    }

    engine::TestHost host;
    std::shared_ptr<testing::LayerCatalogue> catalogue = std::make_shared<testing::LayerCatalogue>();
    LayerManager* layers = nullptr;
};

// Without a description the line is the stat's name, a sign and the number: 12.345 becomes 12.35,
// and 10 has no decimals. RatePunch shows a minus, because its bonus shortens an interval. A
// description of blanks counts as none. Otherwise it is a localization key, and the plus comes
// from the term "Gold +{0}%", not from the code.
TEST_F(PetPresentationTest, BonusLinesWithoutADescriptionNameTheStatSignAndAtMostTwoDecimals) {
    const struct {
        StatsType stat;
        float percent;
        const char* description;
        const char* text;
    } cases[] = {
        {StatsType::DamagePunch, 12.5f, "", "DamagePunch: +12.5%"},
        {StatsType::RatePunch, 7.5f, "", "RatePunch: -7.5%"},
        {StatsType::Health, 10.0f, "  ", "Health: +10%"},
        {StatsType::GoldMul, 12.345f, "", "GoldMul: +12.35%"},
        {StatsType::GoldMul, 12.345f, "pet_bonus_gold", "Gold +12.35%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PetPresentation::BonusText(c.stat, c.percent, c.description), c.text);

    // A copy that differs from EnUS in its separator alone, so a comma in the text can only come
    // from the current culture.
    engine::Culture comma = engine::Culture::EnUS();
    comma.decimalSeparator = ",";
    engine::Culture::SetCurrent(comma);
    EXPECT_EQ(PetPresentation::BonusText(StatsType::DamagePunch, 12.5f, ""), "DamagePunch: +12,5%")
        << "the device's culture";
    EXPECT_EQ(PetPresentation::BonusText(StatsType::GoldMul, 12.5f, "pet_bonus_gold"), "Gold +12.5%")
        << "a description's placeholder is invariant";
    PetEquippedBonusDefinition equipped;
    equipped.Stat = StatsType::Health;
    equipped.Percent = 3;
    // The overload for a definition reads stat and percent from it and yields the same form of
    // line.
    EXPECT_EQ(PetPresentation::BonusText(equipped), "Health: +3%");
    engine::Culture::SetCurrent(engine::Culture::Invariant());
}

// Each result carries a diagnostic message, and none of the expected texts contains it. Not enough
// resources is the case answered by a term the fixture sets. A value outside the enum, such as 42,
// falls back to the general text of InvalidRequest, and None gives an empty text even though a
// message is present.
TEST_F(PetPresentationTest, EveryFailureHasItsFixedTextAndTheMessageIsNeverShown) {
    const struct {
        PetFailure error;
        const char* text;
    } cases[] = {
        {PetFailure::None, ""},
        {PetFailure::Locked, "Pet hoặc ô trang bị chưa mở khóa."},
        {PetFailure::InsufficientResources, "Not enough resources!"},
        {PetFailure::Configuration, "Pet config chưa đủ dữ liệu. Kiểm tra Pet Database / BalanceConfigured."},
        {PetFailure::FullSlots, "Chọn ô Pet để thay thế."},
        {PetFailure::MaximumLevel, "Pet đã đạt cấp tối đa."},
        {PetFailure::AdsQuota, "Hết lượt quảng cáo. Chờ hồi lượt."},
        {PetFailure::Busy, "Đang xử lý yêu cầu."},
        {PetFailure::SaveFailed, "Không thể lưu dữ liệu. Vui lòng thử lại."},
        {PetFailure::InvalidRequest, "Không thể thực hiện thao tác Pet."},
        {static_cast<PetFailure>(42), "Không thể thực hiện thao tác Pet."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.error));
        PetCommandResult result = PetCommandResult::Fail(c.error, "Pet 3: a diagnostic for the log.");
        EXPECT_EQ(PetPresentation::FailureText(result), c.text);
    }
}

TEST_F(PetPresentationTest, AFailureShowsOneFeedbackPopupAndASuccessNone) {
    MakeLayers();
    // A default result counts as a success, so no group may be shown at all.
    PetPresentation::ShowResult(PetCommandResult{});
    host.Step(kFramesPerGroup);
    EXPECT_EQ(layers->LastShownGroup(), nullptr);

    PetPresentation::ShowResult(PetCommandResult::Fail(PetFailure::InvalidRequest, "Pet 9 is unknown."));
    host.Step(kFramesPerGroup);
    EXPECT_EQ(ShownFeedback(), "Không thể thực hiện thao tác Pet.");
    const ShowLayerGroupDataPtr shown = layers->LastShownGroup();
    // More frames pass, and the last group must still be the very same object; a second popup
    // would have replaced it.
    host.Step(kFramesPerGroup);
    EXPECT_EQ(layers->LastShownGroup(), shown) << "one popup";
}

engine::Task<PetCommandResult> FailingPetCommand() {
    throw std::runtime_error("the command broke");
    // Not reached, but it makes the function a coroutine. The exception is thus raised inside the
    // task and met by Handle, instead of leaving the call that creates the argument.
    co_return PetCommandResult{};
}

engine::Task<PetCommandResult> BusyPetCommand() {
    co_return PetCommandResult::Fail(PetFailure::Busy);
}

// A command that throws is treated differently from one that returns a failure: the exception is
// logged, no popup opens and the outer task still completes. The throwing command has to go first,
// because the null check on the last shown group would no longer hold after the Busy popup.
TEST_F(PetPresentationTest, HandleShowsTheAwaitedResultAndSwallowsAFailure) {
    MakeLayers();
    // Created before the command runs, so the line written by Handle is captured.
    engine::LogCapture log;
    engine::Task<void> failed = PetPresentation::Handle(FailingPetCommand());
    host.Step(kFramesPerGroup);
    EXPECT_TRUE(failed.IsCompleted());
    EXPECT_EQ(layers->LastShownGroup(), nullptr) << "no popup for a command that broke";
    EXPECT_TRUE(log.Contains("the command broke")) << "logged once, not raised";

    engine::Task<void> busy = PetPresentation::Handle(BusyPetCommand());
    host.Step(kFramesPerGroup);
    EXPECT_TRUE(busy.IsCompleted());
    EXPECT_EQ(ShownFeedback(), "Đang xử lý yêu cầu.");
}

}  // namespace
}  // namespace game
