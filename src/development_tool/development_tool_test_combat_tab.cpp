// The TestCombat tab of the development tool: the run's speed, another stage in the running run, test
// bots and bosses, the level-up offers, the damage blocks, the auto-play switch and the forced outcomes.
// It acts on the running game only; nothing here is saved.
#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "development_tool/development_tool_controller.h"
#include "development_tool/development_tool_number_text.h"
#include "development_tool/editor_shot_cut.h"
#include "devtools/play_mode_combat_debug_settings.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "roguelike/roguelike_system.h"
#include "run/auto_play/auto_play_service.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

constexpr engine::Vector4 kActionColour{0.16f, 0.42f, 0.62f, 1.0f};
constexpr engine::Vector4 kBossBlockColour{0.42f, 0.22f, 0.25f, 1.0f};
constexpr engine::Vector4 kBossByIdColour{0.62f, 0.32f, 0.18f, 1.0f};
constexpr engine::Vector4 kBossWaveColour{0.58f, 0.22f, 0.24f, 1.0f};
constexpr engine::Vector4 kWinColour{0.18f, 0.45f, 0.28f, 1.0f};
constexpr engine::Vector4 kLoseColour{0.58f, 0.29f, 0.31f, 1.0f};
constexpr const char* kTab = "TestCombat";
constexpr const char* kNoGameplay = "GameplayManager chua san sang.";

// Switched on, blocked or hidden shows red; the normal state green.
engine::Vector4 SwitchColour(bool on) {
    return on ? DevelopmentToolController::kRed : DevelopmentToolController::kGreen;
}

// One decimal is shown, so 1.26 reads as 1.3; only the text is rounded, not the multiplier it was
// made from.
std::string MultiplierText(float value) {
    return fmt::format("{:.1f}", value);
}

// The id a stage or boss input stands for: ids below 2 become 1.
int AtLeastFirstId(int id) {
    return id < 2 ? 1 : id;
}

}  // namespace

// The values offered by the preset row, in the order of its buttons. The list is built on the
// first call and the same one is returned afterwards, so the reference stays valid.
const std::vector<float>& DevelopmentToolController::TimeScalePresets() {
    static const std::vector<float> presets = {0.0f, 0.5f, 1.0f, 2.0f, 4.0f, 8.0f};
    return presets;
}

// Trims the two-decimal text to its shortest form: 0.5 becomes "0.50", then "0.5" and "x0.5"; 2
// becomes "2.00", then "2." and "x2". Zero is caught first and reads PAUSE.
std::string DevelopmentToolController::TimeScalePresetLabel(float preset) {
    if (preset == 0.0f) return "PAUSE";
    std::string text = fmt::format("{:.2f}", preset);
    // The decimal point stops the trimming, so zeros of the whole part survive: 10 would go from
    // "10.00" to "10." and not to "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return "x" + text;
}

// The order of these calls is the order of the sections on the tab. The sections read the game's
// state while they are built, so a handler that changes something shown in a label or colour
// selects the tab again to rebuild them.
void DevelopmentToolController::CreateTestCombatTab() {
    CreateTimeScaleTestControls();
    CreateChangeStageTestControls();
    CreateBotTestControls();
    CreateBossTestControls();
    CreateRoguelikeTestControls();
    CreateDamageBlockTestControls();
    CreateAutoPlayTestControls();
    CreateEndGameTriggerControls();
}

// Puts the outcome of a run test in the status text. The message comes from the run manager in
// both cases; the prefix is added only when the test was refused.
void DevelopmentToolController::ReportRunTest(bool accepted, const std::string& message,
                                              const char* refusalPrefix) {
    SetStatus(accepted ? message : refusalPrefix + message);
}

void DevelopmentToolController::CreateTimeScaleTestControls() {
    // Without a run manager there is no multiplier to show, so the section is a single waiting row
    // and the presets are left out too.
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    if (!gameplay) {
        CreateReadOnlyRow(Content(), "Time Scale", "Chờ GameplayManager khởi tạo.");
        return;
    }
    CreateReadOnlyRow(Content(), "Time Scale", "Điều chỉnh tốc độ gameplay. Giá trị nhỏ nhất là 0.");
    engine::Transform* row = CreateHorizontalRow("TimeScale", 72);
    // The input stands between the step buttons, which show the new multiplier in it and leave the rows as
    // they are.
    auto field = std::make_shared<engine::Ref<engine::InputField>>();
    // The handlers share a holder because the "- 0.2" button is created before the input exists.
    // They copy the shared pointer, not the reference inside it, so they all see the input once it
    // is assigned below; copying the empty reference here would leave the slower button without a
    // field to update.
    auto step = [field](float amount) {
        const engine::Ref<GameplayManager> live = GameplayManager::Instance();
        if (!live) return;
        live->AdjustTimeScale(amount);
        // The multiplier is read back from the manager instead of being worked out here, so the
        // field shows the value the manager settled on, for example after a step below its
        // minimum.
        if (*field) (*field)->SetTextWithoutNotify(MultiplierText(live->TimeMulti()));
    };
    engine::Button* slower = CreateButton(
        row, "- 0.2", [step] { step(-0.2f); }, kRed);
    SizeElement(slower->gameObject(), 130, 0);
    engine::InputField* input = CreateInput(row, MultiplierText(gameplay->TimeMulti()), false);
    SizeElement(input->gameObject(), 0, 0);
    *field = input;
    engine::Button* faster = CreateButton(
        row, "+ 0.2", [step] { step(0.2f); }, kGreen);
    SizeElement(faster->gameObject(), 130, 0);

    // Text that is no finite number changes nothing and stays as typed.
    input->onEndEdit().AddListener(
        engine::Delegate<const std::string&>::Closure(input, [field](const std::string& typed) {
            // The manager is looked up again on each edit, because the one present when the tab
            // was built may be gone by then.
            const engine::Ref<GameplayManager> live = GameplayManager::Instance();
            const std::optional<float> value = ParseDevelopmentFloat(typed);
            if (!live || !value) return;
            live->SetTimeMulti(*value);
            if (*field) (*field)->SetTextWithoutNotify(MultiplierText(live->TimeMulti()));
        }));
    CreateTimeScalePresetRow();
}

// Builds one button per preset and marks the one that matches the current multiplier. A multiplier
// between presets, such as 1.2, marks none.
void DevelopmentToolController::CreateTimeScalePresetRow() {
    engine::Transform* row = CreateHorizontalRow("TimeScalePresets", 72);
    // Without forced height expansion the buttons keep the height of 60 given below and are not
    // stretched to the row.
    row->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
    // The comparison with the presets below is approximate because repeated float steps of 0.2
    // need not land exactly on a value such as 1.
    const float current = GameplayManager::CurrentTimeMulti();
    for (const float preset : TimeScalePresets()) {
        engine::Button* button = CreateButton(
            row, TimeScalePresetLabel(preset),
            [this, preset] {
                if (const engine::Ref<GameplayManager> live = GameplayManager::Instance())
                    live->SetTimeMulti(preset);
                // The mark is chosen when a button is built, so the tab is rebuilt to move it to
                // the pressed preset; this also renews the multiplier in the input above.
                SelectTab(kTab);
            },
            engine::Mathf::Approximately(preset, current) ? kChosenPresetColour : kOtherPresetColour);
        SizeElement(button->gameObject(), 130, 60);
    }
}

void DevelopmentToolController::CreateChangeStageTestControls() {
    CreateReadOnlyRow(
        Content(), "Change Stage",
        "Nhập Stage ID để reload map và wave config của stage đó ngay trong trận đang chạy. Hero "
        "và build giữ nguyên; quái đang có bị xóa.");
    engine::Transform* row = CreateHorizontalRow("ChangeStage", 72);
    engine::Text* label = CreateText(row, "Stage ID", 28, engine::TextAlignment::MiddleLeft);
    SizeElement(label->gameObject(), 150, 0);
    // The starting text comes from changeStageId_, a member, so the last id used is still there
    // after the tab has been rebuilt.
    engine::InputField* input = CreateInput(row, std::to_string(changeStageId_), false);
    SizeElement(input->gameObject(), 0, 0);
    // The button reads the field when it is pressed, so this input needs no end-edit listener to
    // store its text first.
    const engine::Ref<engine::InputField> field = input;
    engine::Button* change = CreateButton(
        row, "CHANGE STAGE",
        [this, field] { ChangeStageForDevelopment(field ? field->text() : std::string()); }, kActionColour);
    SizeElement(change->gameObject(), 240, 0);
}

// Turns the typed text into a stage id and asks the run manager to switch to it. "12" gives 12 and
// "0" gives 1. The id is stored before the manager is looked up, so it is remembered even when
// there is no run to change.
void DevelopmentToolController::ChangeStageForDevelopment(const std::string& typed) {
    // Unparsable text keeps the last id, which is still used.
    if (const std::optional<int> id = ParseDevelopmentInt(typed)) changeStageId_ = AtLeastFirstId(*id);
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    if (!gameplay) {
        SetStatus(kNoGameplay);
        return;
    }
    std::string message;
    const bool accepted = gameplay->TryChangeStageForTest(changeStageId_, message);
    ReportRunTest(accepted, message, "Khong the doi Stage: ");
}

// Shows botEntries_ as editable rows, with buttons to add an entry and to start the wave. The list
// holds the state and the rows only mirror it, so adding or removing an entry changes the list
// first and then rebuilds the tab.
void DevelopmentToolController::CreateBotTestControls() {
    CreateReadOnlyRow(Content(), "Bot Test",
                      "Enemy ID: ID trong Enemy Database. Quantity: số bot spawn cho ID đó. Add Bot tạo dòng "
                      "mới. Spawn Wave dừng stage wave hiện tại và test kết thúc khi toàn bộ bot bị hạ.");
    CreateReadOnlyRow(Content(), "Bot row fields",
                      "Enemy ID = ID bot cần spawn. Quantity = số lượng bot cho Enemy ID đó.");
    // The handlers below capture the index and not a reference to the entry, because adding or
    // erasing entries can move or invalidate the elements of the vector. Each handler checks the
    // index against the current size before using it.
    for (size_t index = 0; index < botEntries_.size(); ++index) {
        engine::Transform* row = CreateHorizontalRow(fmt::format("Bot_{}", index), 72);
        SizeElement(CreateText(row, "Enemy ID", 28, engine::TextAlignment::MiddleLeft)->gameObject(), 150, 0);
        engine::InputField* id = CreateInput(row, std::to_string(botEntries_[index].EnemyID), false);
        SizeElement(id->gameObject(), 0, 0);
        SizeElement(CreateText(row, "Quantity", 28, engine::TextAlignment::MiddleLeft)->gameObject(), 130, 0);
        engine::InputField* count = CreateInput(row, std::to_string(botEntries_[index].EnemyCount), false);
        SizeElement(count->gameObject(), 150, 0);
        // Any whole number is taken as typed: the run manager judges the entries.
        id->onEndEdit().AddListener(
            engine::Delegate<const std::string&>::Closure(id, [this, index](const std::string& typed) {
                // Text that does not parse leaves the entry as it was; the typed text itself is
                // not reset here.
                const std::optional<int> value = ParseDevelopmentInt(typed);
                if (value && index < botEntries_.size()) botEntries_[index].EnemyID = *value;
            }));
        count->onEndEdit().AddListener(
            engine::Delegate<const std::string&>::Closure(count, [this, index](const std::string& typed) {
                const std::optional<int> value = ParseDevelopmentInt(typed);
                if (value && index < botEntries_.size()) botEntries_[index].EnemyCount = *value;
            }));
        engine::Button* remove = CreateButton(
            row, "REMOVE",
            [this, index] {
                // Erasing shifts the later entries down: with three entries, removing index 1
                // turns index 2 into index 1. The rebuild that follows gives the remaining rows
                // handlers with the new indexes.
                if (index < botEntries_.size())
                    botEntries_.erase(botEntries_.begin() + static_cast<long>(index));
                SelectTab(kTab);
            },
            kRed);
        SizeElement(remove->gameObject(), 130, 0);
    }
    CreateButton(
        Content(), "+ ADD BOT",
        [this] {
            botEntries_.push_back({});
            SelectTab(kTab);
        },
        kGreen);
    CreateButton(
        Content(), "SPAWN WAVE",
        [this] {
            const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
            if (!gameplay) {
                SetStatus(kNoGameplay);
                return;
            }
            std::string message;
            // The whole list is handed over as it stands, even when it is empty; the manager's
            // answer and message decide what the status shows.
            const bool accepted = gameplay->TryStartBotTest(botEntries_, message);
            ReportRunTest(accepted, message, "Khong the spawn Bot: ");
        },
        kActionColour);
}

// Offers two ways to a boss: a single enemy by id, or the boss wave of the stage. Both report
// through ReportRunTest with the same refusal prefix.
void DevelopmentToolController::CreateBossTestControls() {
    CreateReadOnlyRow(
        Content(), "Boss Test",
        "Nhập Enemy ID để spawn trực tiếp một Boss (Lion Ant = 8), hoặc dùng Boss Wave của stage.");
    engine::GameObject* block = CreateChild(Content(), "BossTest");
    block->AddComponent<engine::Image>()->SetColor(kBossBlockColour);
    auto* layout = block->AddComponent<engine::VerticalLayoutGroup>();
    engine::RectOffset padding;
    padding.left = padding.right = 18;
    padding.top = padding.bottom = 14;
    layout->SetPadding(padding);
    layout->SetSpacing(10);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    SizeElement(block, 0, 220);
    CreateText(
        block->transform(),
        "Boss Test\n<size=62%><color=#F2C8C8>Stops normal waves and spawns the Boss wave from the current "
        "stage.</color></size>",
        36, engine::TextAlignment::MiddleLeft);
    engine::InputField* input = CreateInput(block->transform(), std::to_string(bossEnemyId_), false);
    // The id is stored when editing ends, and the button below reads bossEnemyId_ when pressed.
    // Typing 8 stores 8, typing 0 stores 1, and text that does not parse keeps the previous id.
    input->onEndEdit().AddListener(
        engine::Delegate<const std::string&>::Closure(input, [this](const std::string& typed) {
            if (const std::optional<int> id = ParseDevelopmentInt(typed)) bossEnemyId_ = AtLeastFirstId(*id);
        }));
    CreateButton(
        block->transform(), "SPAWN BOSS BY ID",
        [this] {
            const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
            if (!gameplay) {
                SetStatus(kNoGameplay);
                return;
            }
            std::string message;
            // A boss by id is a bot test with one entry and a count of 1, so it goes through the
            // same checks in the manager as the bot wave above.
            const bool accepted =
                gameplay->TryStartBotTest({{.EnemyID = bossEnemyId_, .EnemyCount = 1}}, message);
            ReportRunTest(accepted, message, "Khong the spawn Boss: ");
        },
        kBossByIdColour);
    CreateButton(
        block->transform(), "SPAWN BOSS WAVE",
        [this] {
            const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
            if (!gameplay) {
                SetStatus(kNoGameplay);
                return;
            }
            std::string message;
            // This call takes no id: the number in the input above plays no part in the boss wave.
            const bool accepted = gameplay->TryStartBossTest(message);
            ReportRunTest(accepted, message, "Khong the spawn Boss: ");
        },
        kBossWaveColour);
}

// Shows the switch for level-up offers, or only a waiting row while the system does not exist.
void DevelopmentToolController::CreateRoguelikeTestControls() {
    const engine::Ref<RoguelikeSystem> roguelike = RoguelikeSystem::Instance();
    if (!roguelike) {
        CreateReadOnlyRow(Content(), "Roguelike System",
                          "Chờ RoguelikeSystem khởi tạo để bật hoặc tắt level-up offer.");
        return;
    }
    CreateReadOnlyRow(Content(), "Roguelike System",
                      "Bật để Hero nhận level-up offer trong run hiện tại. Tắt để chặn offer; level-up không "
                      "ngắt combat.");
    // The state is captured for the handler, so a press sets the opposite of what the label showed
    // when it was built: a button reading ENABLED switches the logic off, even if something else
    // changed it meanwhile. The colours run against SwitchColour, since here enabled is green.
    const bool enabled = roguelike->IsLogicEnabled();
    CreateButton(
        Content(), enabled ? "ROGUELIKE: ENABLED" : "ROGUELIKE: DISABLED",
        [this, enabled] {
            if (const engine::Ref<RoguelikeSystem> live = RoguelikeSystem::Instance())
                live->SetLogicEnabled(!enabled);
            SelectTab(kTab);
        },
        enabled ? kGreen : kRed);
}

// The two blocks are static flags, so these switches need no running game. Each handler flips the
// flag's value at the time of the press, and the rebuild then renews the label and colour.
void DevelopmentToolController::CreateDamageBlockTestControls() {
    CreateReadOnlyRow(
        Content(), "Damage Block",
        "Chặn toàn bộ damage tức thời và DOT cho mục tiêu tương ứng. Chỉ có hiệu lực trong Editor "
        "hoặc DEVELOPMENT_TOOL build.");
    const bool hero = PlayModeCombatDebugSettings::BlockHeroDamage;
    CreateButton(
        Content(), hero ? "HERO DAMAGE: BLOCKED" : "HERO DAMAGE: ACTIVE",
        [this] {
            PlayModeCombatDebugSettings::BlockHeroDamage = !PlayModeCombatDebugSettings::BlockHeroDamage;
            SelectTab(kTab);
        },
        SwitchColour(hero));
    const bool enemy = PlayModeCombatDebugSettings::BlockEnemyDamage;
    CreateButton(
        Content(), enemy ? "ENEMY DAMAGE: BLOCKED" : "ENEMY DAMAGE: ACTIVE",
        [this] {
            PlayModeCombatDebugSettings::BlockEnemyDamage = !PlayModeCombatDebugSettings::BlockEnemyDamage;
            SelectTab(kTab);
        },
        SwitchColour(enemy));
}

void DevelopmentToolController::CreateAutoPlayTestControls() {
    CreateReadOnlyRow(Content(), "Auto Play",
                      "Bật hoặc tắt bot tự chơi; công tắc được lưu trên máy và bot đọc nó.");
    // Read only for the label and colour; the press leaves the toggling to the service, which
    // works from its own state.
    const bool enabled = AutoPlayService::IsAutoPlayEnabled();
    CreateButton(
        Content(), enabled ? "AUTO PLAY: ON" : "AUTO PLAY: OFF",
        [this] {
            std::string message;
            // The service fills in the message that is shown as the status, and selecting the tab
            // again brings the button in line with the new state.
            AutoPlayService::ToggleAutoPlay(message);
            SetStatus(message);
            SelectTab(kTab);
        },
        SwitchColour(enabled));
}

void DevelopmentToolController::CreateEndGameTriggerControls() {
    CreateReadOnlyRow(
        Content(), "End Game Trigger",
        "Trigger kết quả stage hiện tại như F1 (Win) và F3 (Lose). Win campaign hoàn tất và lưu "
        "các feature của stage hiện tại; nhận thưởng sẽ tăng stage.");
    engine::Transform* row = CreateHorizontalRow("EndGameTrigger", 64);
    auto* layout = row->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(12);
    // Neither button is given a width of its own below, so the forced expansion divides the row
    // between them.
    layout->SetChildForceExpandWidth(true);
    engine::Button* win = CreateButton(
        row, "TRIGGER WIN (F1)", [this] { TriggerEndGameForDevelopment(true); }, kWinColour);
    SizeElement(win->gameObject(), 0, 0);
    engine::Button* lose = CreateButton(
        row, "TRIGGER LOSE (F3)", [this] { TriggerEndGameForDevelopment(false); }, kLoseColour);
    SizeElement(lose->gameObject(), 0, 0);
}

// Runs the same forced outcomes as the F1 and F3 keys, but shows the message that the key handler
// throws away.
void DevelopmentToolController::TriggerEndGameForDevelopment(bool win) {
    std::string message;
    const bool done =
        win ? EditorShotCut::TryForceWinStage(message) : EditorShotCut::TryForceLoseStage(message);
    // On a refusal the panel stays open so that the reason can be read; it is hidden only once the
    // outcome was triggered, leaving the game in view.
    if (!done) {
        SetStatus("Không thực hiện được: " + message);
        return;
    }
    SetStatus(message);
    if (editorPanel_) editorPanel_->SetActive(false);
}

}  // namespace game
