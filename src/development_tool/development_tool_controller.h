// The development tool's controller. Sections of the class, in order:
// - the frame: creation, the version-label taps, the access code, opening and tabs;
// - row builders used by every tab, and what is shown, for tests and the command line;
// - the save-record rows; the Hero and Skills tabs; creation date, segment and account controls;
// - the Test combat and Creative tabs; the Challenge and Resources tab blocks;
// - the Remote tab; the Carnival and Fortune tabs;
// - private: the frame's objects, the rows' working values and each tab's state.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/remote_data/remote_data_settings.h"
#include "config/remote_data/remote_versions_json.h"
#include "development_tool/development_tool_access_code.h"
#include "development_tool/save_record_editor.h"
#include "engine/fx/color32.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/text/date_time.h"
#include "engine/text/label_layout.h"
#include "run/gameplay_manager.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class LayoutElement;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BaseAbilities;
class CarnivalService;
class ChallengeConfigSO;
struct ChallengeProgressData;
enum class ChallengeType : int32_t;
class CombatStats;
enum class FortuneType : int32_t;
class FortuneService;
class LayerManager;
enum class StatsType : int32_t;
class HeroConfig;
struct UserSegmentRule;

// What "TẢI & ÁP DỤNG" and "VỀ MẶC ĐỊNH" ask of the remote-data reload.
enum class RemoteDataApplyMode { TypedEndpoint, ResetToDefault };

// What a control of the tool is, for the tests and the command line that press rows by their label.
enum class DevelopmentToolControlKind { ReadOnly, Label, Button, Input };

// One control of the tool: the row (object) it stands in, its label, its kind and its object.
struct DevelopmentToolControl {
    std::string row;
    std::string label;
    DevelopmentToolControlKind kind = DevelopmentToolControlKind::ReadOnly;
    engine::Ref<engine::GameObject> object;
    // Part of the tab shown: forgotten when another tab is built.
    bool inContent = false;
};

// The in-game editor for testers of a development build: a full-screen overlay ("DevelopmentTool", drawn
// above every game screen) with a tab bar, a scrolling content area and a footer, built from code. Reached
// from the settings screens' version label by 15 quick taps (a gap over 2.0 s restarts the series) and the
// configured four-digit access code; after one right code the next series opens the editor until the
// process ends, and five wrong codes lock the code panel until then. Main thread only.
class DevelopmentToolController final : public engine::Behaviour {
public:
    static constexpr int kTapsToOpen = 15;
    static constexpr double kTapSeriesGapSeconds = 2.0;
    static constexpr int kWrongCodesBeforeLock = 5;
    static constexpr int kSortingOrder = 32767;
    static constexpr const char* kDefaultTab = "Profile";

    static constexpr engine::Vector4 kGreen{0.18f, 0.45f, 0.43f, 1.0f};
    static constexpr engine::Vector4 kRed{0.58f, 0.29f, 0.31f, 1.0f};
    static constexpr engine::Vector4 kBlue{0.22f, 0.36f, 0.58f, 1.0f};

    // The tabs in the order of the tab bar.
    static const std::vector<std::string>& TabNames();

    // The instance, made on first use in a persistent object "DevelopmentToolController".
    static DevelopmentToolController* Create();
    static DevelopmentToolController* Instance() { return instance_.Get(); }
    // Makes the label take clicks and counts each as a tap; a label is bound once however often asked.
    static void BindVersionTap(engine::Text* versionLabel);
    static void RegisterVersionTap();
    // Opens the editor without the access code (the editor shortcut and --dev-tool).
    static void OpenEditor();
    // Forgets the process's state: the instance, the tap series, the unlock and the lock.
    static void ResetOnPlay();
    static bool IsUnlocked() { return unlocked_; }
    static bool IsLocked() { return wrongCodes_ >= kWrongCodesBeforeLock; }

    void ShowEditor();
    void ShowPassword();
    void EnsureRoot();
    void BuildPasswordPanel();
    void BuildEditorPanel();
    void SelectTab(const std::string& tab);

    // ---- Row builders, used by every tab ----
    // A child with a rectangle under `parent` (a root object without one).
    static engine::GameObject* CreateChild(engine::Transform* parent, const std::string& name);
    // The object's layout element, added when missing.
    static engine::LayoutElement* LayoutElementOf(engine::GameObject* object);
    // A width above 0 is fixed, else the element takes the free width; a height above 0 is fixed.
    static engine::LayoutElement* SizeElement(engine::GameObject* object, float width, float height);
    static engine::GameObject* CreatePanel(engine::Transform* parent, engine::Vector4 colour);
    static void SetRect(engine::GameObject* object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                        engine::Vector2 anchoredPosition, engine::Vector2 sizeDelta);
    static void Stretch(engine::GameObject* object);
    static engine::TextAlignment ToTmpAlignment(engine::TextAlignment alignment);
    engine::Text* CreateText(engine::Transform* parent, const std::string& text, float fontSize,
                             engine::TextAlignment alignment);
    engine::Button* CreateButton(engine::Transform* parent, const std::string& label,
                                 std::function<void()> action, engine::Vector4 colour);
    engine::InputField* CreateInput(engine::Transform* parent, const std::string& text, bool password);
    engine::Text* CreateReadOnlyRow(engine::Transform* parent, const std::string& label,
                                    const std::string& value);
    engine::Transform* CreateHorizontalRow(const std::string& name, float height);
    // A section's bold title over its description, in the tab's content.
    void CreateSectionHeader(const std::string& title, const std::string& description);

    // ---- What is shown, for tests and the command line ----
    bool EditorShown() const;
    bool PasswordShown() const;
    const std::string& CurrentTab() const { return currentTab_; }
    const std::string& Title() const;
    const std::string& Status() const;
    const std::vector<DevelopmentToolControl>& Controls() const { return controls_; }
    // The first control of that label (in that row when one is named); none when there is none.
    const DevelopmentToolControl* FindControl(std::string_view label, std::string_view row = {}) const;
    // Presses the button of that label; false when there is none or it is not interactable.
    bool Press(std::string_view label, std::string_view row = {});
    // The input of a row (a field row is named after its member); none when there is none.
    engine::InputField* Input(std::string_view row) const;
    // The names of the save-record field rows of the tab shown, in order.
    std::vector<std::string> FieldRows() const;
    // The password panel's code input.
    engine::InputField* CodeInput() const { return codeInput_.Get(); }
    SaveRecordEditor& Editor() { return editor_; }

    // ---- Save-record rows (the Profile, Progress, Resources, Gameplay and Other tabs) ----
    void CreateFieldRow(const SaveMemberDescriptor& member);
    // Parses every changed row into the staged copy, then writes the live record all or nothing and saves.
    engine::Task<void> Save();

    // ---- Hero and Skills tabs, combat-stat rows ----
    void SelectHeroForDevelopment(const HeroConfig* hero);
    static void EnsureHeroOwnedForDevelopment(int heroId);
    void ChangeSkillAttachmentForDevelopment(const std::shared_ptr<BaseAbilities>& skill, bool remove);
    void ResetSkillCooldownForDevelopment(const BaseAbilities* skill);
    void CreateCombatStatsRows();
    void CreateCombatStatRow(const CombatStats& stats, StatsType stat, const std::string& label);

    // ---- Creation date, segment, account removal, test account ----
    // "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd" of a real date, after trimming; nothing else.
    static std::optional<engine::DateTime> TryParseCreateTime(std::string_view text);
    // Noon of the rule's end date, else of its start date; none for a missing, invalid or open rule.
    static std::optional<engine::DateTime> TryGetSegmentPresetTime(const UserSegmentRule* rule);
    static std::string DescribeSegment();
    static std::string DescribeCreateDate();
    engine::Task<void> ApplyCreateTime(engine::DateTime time, engine::Ref<engine::InputField> input,
                                       std::function<void()> refresh);
    void GetSegmentFromInput(engine::InputField* input, const std::function<void()>& refresh);
    // Asks first; the confirmation's "XÁC NHẬN XOÁ" then runs ConfirmRemoveAccount.
    void RemoveAccount();
    engine::Task<void> ConfirmRemoveAccount();
    engine::Task<void> SetNativeStatusForDevelopment(bool native);

    // ---- Test combat and Creative tabs (the running game, never the save) ----
    static constexpr engine::Vector4 kChosenPresetColour{0.18f, 0.48f, 0.34f, 1.0f};
    static constexpr engine::Vector4 kOtherPresetColour{0.27f, 0.34f, 0.45f, 1.0f};
    // 0 (shown "PAUSE"), 0.5, 1, 2, 4, 8.
    static const std::vector<float>& TimeScalePresets();
    // "PAUSE" for 0, else "x" and the value with at most two decimals ("x0.5", "x2").
    static std::string TimeScalePresetLabel(float preset);
    // The working values of the tab, kept until the process ends.
    int ChangeStageId() const { return changeStageId_; }
    int BossEnemyId() const { return bossEnemyId_; }
    const std::vector<GameplayManager::BotTestEntry>& BotEntries() const { return botEntries_; }
    // Forces the running stage's outcome as F1 (win) or F3 (lose) do; on success the editor hides so that
    // the end of the run shows.
    void TriggerEndGameForDevelopment(bool win);
    // ---- Blocks of the Challenge and Resources tabs ----
    // A coloured block of the content with a vertical layout, at least minHeight high.
    engine::Transform* CreateSectionBlock(const std::string& name, float minHeight);
    // A row of buttons inside a block.
    static engine::Transform* CreateBlockButtonRow(engine::Transform* block, const std::string& name);

    // ---- Challenge tab: each mode's stored progress ----
    void CreateChallengeTab();
    void CreateChallengeModeControls(ChallengeType type);
    // The reset service's database, else a challenge view's, else the configuration holder's; none.
    static std::shared_ptr<const ChallengeConfigSO> FindChallengeConfig(ChallengeType type);
    // The progress service's record with a configuration; without one the stored record, made when missing
    // (saved with the next save). None without a save record.
    static ChallengeProgressData* GetOrCreateChallengeProgress(ChallengeType type,
                                                               const ChallengeConfigSO* config);
    // Runs the change on the record, saves it, reports it and rebuilds the tab.
    void ApplyChallengeChange(ChallengeType type, const ChallengeConfigSO* config,
                              const std::function<void(ChallengeProgressData&)>& change);
    void AddChallengeAttempts(ChallengeType type, const ChallengeConfigSO* config, int amount);
    void SetChallengeAttempts(ChallengeType type, const ChallengeConfigSO* config, int amount);

    // ---- Resources tab: the energy piggy bank and the growth fund ----
    void CreatePiggyBankEnergySection();
    void CreateGrowthFundStageSection();
    // Runs a piggy-bank change, reports the points before and after (or why they did not move) and rebuilds.
    void ApplyPiggyBankEnergyChange(const std::function<void()>& change);

    // ---- Remote tab: where the remote data comes from, its versions, a reload applied at once ----
    static constexpr double kRemoteDataReloadTimeoutSeconds = 120;
    static constexpr double kRemoteDataStatusPollSeconds = 0.3;
    void CreateRemoteDataTab();
    void CreateRemoteDataHeader(const std::string& title, const std::string& description);
    // A one-line input in a row of that name; every change of its text goes to onChanged.
    engine::InputField* CreateRemoteDataInput(const std::string& row, const std::optional<std::string>& text,
                                              std::function<void(const std::string&)> onChanged);
    void CreateRemoteDataDropdown(const RemoteDataSettingsSO& settings);
    // Rebuilds the Remote tab when it is the one shown; nothing otherwise.
    void RefreshRemoteDataTab();
    engine::Task<void> RemoteDataFetchVersions();
    engine::Task<void> RemoteDataApply(RemoteDataSettingsSO settings, RemoteDataApplyMode mode);
    // While a fetch or reload runs, shows the pipeline's status every 300 ms of real time.
    engine::Task<void> RemoteDataPollStatus();
    // The user segment again from the reloaded data; on the main menu (or with no run manager) the stage of
    // the player's progress too. A running stage keeps its data until the next one.
    static void ApplyRemoteDataToGameState();
    // A typed site address the tab may use: the settings' own, https, or plain http to this machine.
    static bool IsAllowedRemoteDataAddress(std::string_view baseUrl, const RemoteDataSettingsSO& settings);
    bool RemoteDataBusy() const { return remoteBusy_; }
    // ---- Carnival and Fortune tabs: the live events' debug clocks, cups, tokens, spins and quests ----
    // The events' own operations run behind each button; the clocks they move live in the services' memory.
    static constexpr const char* kEventFailurePrefix =
        "Không làm được (sự kiện chưa chạy hoặc đã kết thúc). ";
    // A button of an event tab: its label, where "{0}" stands for the number row value `number` points at
    // (shown anew whenever a number row of the tab changes), the service operation it runs (false when the
    // event refused it) and its colour.
    template <class Service>
    struct EventButton {
        std::string label;
        const int* number = nullptr;
        std::function<bool(Service&)> action;
        engine::Vector4 colour;
    };
    using CarnivalButton = EventButton<CarnivalService>;
    using FortuneButton = EventButton<FortuneService>;
    void CreateCarnivalTab();
    void CreateCarnivalHeader(const std::string& title, const std::string& description);
    // Edits `value` within [minimum, maximum]; the tab's button labels follow it.
    void CreateCarnivalNumberRow(const std::string& label, int minimum, int maximum, int step, int& value);
    void CreateCarnivalButtonRow(const std::vector<CarnivalButton>& buttons);
    // Runs the operation on the runtime's service; the status becomes the carnival's debug status, behind
    // the failure prefix when the operation refused.
    void RunCarnivalAction(const std::function<bool(CarnivalService&)>& action);
    // Hides the editor and shows the carnival screen; false without a screen manager.
    bool OpenCarnivalLayer();
    void CreateFortuneTab();
    void CreateFortuneHeader(const std::string& title, const std::string& description);
    void CreateFortuneNumberRow(const std::string& label, int minimum, int maximum, int step, int& value);
    void CreateFortuneButtonRow(const std::vector<FortuneButton>& buttons);
    void RunFortuneAction(const std::function<bool(FortuneService&)>& action);
    // Hides the editor and calls the opener with the screen manager; nothing without one.
    void OpenFortuneLayer(FortuneType type, const std::function<void(LayerManager&, FortuneType)>& opener);
    // The element's minimum and preferred width (above 0).
    static void SetFixedWidth(engine::GameObject* element, float width);

    // The process's quit step after an account removal; the host's Quit unless replaced (tests).
    static inline std::function<void()> QuitApplication;

    void OnDestroy() override;

private:
    void Unlock();
    void OnOpenToolPressed();
    void SetStatus(const std::string& status);
    engine::Button* AddButton(engine::Transform* parent, const std::string& label,
                              std::function<void()> action, engine::Vector4 colour, float width,
                              float height);
    void Register(DevelopmentToolControlKind kind, const std::string& label, engine::GameObject* object);
    // Takes the rows under `parent` from the position `keep` on out of the tool and destroys them at the
    // frame's end: a row's button may be the one whose click rebuilds them.
    void DiscardRows(engine::Transform* parent, int keep);
    engine::Transform* Content() const;

    // Save-record rows.
    void CreateSimpleFieldRow(const SaveMemberDescriptor& member);
    void CreateListFieldRow(const SaveMemberDescriptor& member);
    void BuildListItems(const SaveMemberDescriptor& member, engine::Transform* panel);
    void CreateObjectFieldRow(const SaveMemberDescriptor& member);
    // Nested records are edited in place in the staged copy: `field` names the save record's member, `path`
    // the owner record inside it (a JSON pointer, "" for the member itself).
    struct StagedPlace {
        std::string field;
        std::string path;
    };
    nlohmann::json* StagedAt(const StagedPlace& place);
    void BuildObjectFields(engine::Transform* parent, const SaveTypeDescriptor& type,
                           const StagedPlace& owner, const std::function<void()>& refresh);
    void CreateBoundValueRow(engine::Transform* parent, const SaveMemberDescriptor& member,
                             const StagedPlace& owner);
    void CreateBoundEnumRow(engine::Transform* parent, const SaveMemberDescriptor& member,
                            const StagedPlace& owner, const std::function<void()>& refresh);
    void CreateNestedListRow(engine::Transform* parent, const SaveMemberDescriptor& member,
                             const StagedPlace& owner, const std::function<void()>& refresh);

    // Saves the record; the failure's text, empty when the save went through.
    static engine::Task<std::string> SaveRecordFailure();

    // Tabs.
    void CreateHeroTab();
    void CreateSkillsTab();
    void CreateCreateDateControls();
    void CreateNativeStatusControl();
    void CreateTestCombatTab();
    void CreateTimeScaleTestControls();
    void CreateTimeScalePresetRow();
    void CreateChangeStageTestControls();
    void CreateBotTestControls();
    void CreateBossTestControls();
    void CreateRoguelikeTestControls();
    void CreateDamageBlockTestControls();
    void CreateAutoPlayTestControls();
    void CreateEndGameTriggerControls();
    void CreateCreativeTab();
    void CreateGamePlayUiVisibilityControl();
    void CreateSpawnTab();
    void ChangeStageForDevelopment(const std::string& typed);
    // The run manager's answer as the status, behind the prefix when it refused.
    void ReportRunTest(bool accepted, const std::string& message, const char* refusalPrefix);

    static inline engine::Ref<DevelopmentToolController> instance_;
    static inline int tapCount_ = 0;
    static inline double lastTapTime_ = -1000.0;
    static inline bool unlocked_ = false;
    static inline int wrongCodes_ = 0;

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> passwordPanel_;
    engine::Ref<engine::GameObject> editorPanel_;
    engine::Ref<engine::GameObject> confirmPopup_;
    engine::Ref<engine::Text> titleText_;
    engine::Ref<engine::Text> statusText_;
    engine::Ref<engine::Transform> tabBar_;
    engine::Ref<engine::Transform> content_;
    engine::Ref<engine::InputField> codeInput_;
    engine::Ref<engine::Text> codePlaceholder_;
    std::shared_ptr<engine::Font> font_;
    std::string currentTab_;
    std::vector<DevelopmentToolControl> controls_;

    // Remote tab working values; none means "take the endpoint's effective value at the next build".
    std::optional<std::string> remoteBaseUrl_;
    std::optional<std::string> remoteVersionPath_;
    std::optional<std::vector<RemoteVersionEntry>> remoteVersionEntries_;
    std::optional<std::string> remoteVersionMessage_;
    bool remoteDropdownOpen_ = false;
    bool remoteBusy_ = false;
    bool remoteAutoFetchDone_ = false;
    bool remoteTabBuilding_ = false;
    // The event tabs' rows: one helper per row kind for both tabs.
    using LabelRefreshers = std::vector<std::function<void()>>;
    struct EventRowButton {
        std::string label;
        const int* number = nullptr;
        std::function<void()> click;
        engine::Vector4 colour;
    };
    // The label with "{0}" replaced by the number, when there is one.
    static std::string EventButtonLabel(const std::string& label, const int* number);
    void CreateEventNumberRow(const std::string& rowName, const std::string& label, int minimum, int maximum,
                              int step, int& value, LabelRefreshers& refreshers);
    void CreateEventButtonRow(const std::string& rowName, const std::vector<EventRowButton>& buttons,
                              LabelRefreshers& refreshers);
    // The status after an event tab's action: the event's debug status, behind the failure prefix when the
    // action was refused.
    void ReportEventAction(bool done, const std::string& debugStatus);
    // Hides the editor and runs `show` on the screen manager; false without one.
    bool ShowEventScreen(const std::function<void(LayerManager&)>& show);
    // The button's caption, object name and control label become `label`.
    void RelabelButton(engine::GameObject* button, const std::string& label);
    void CreateCarnivalNotReadyRows();
    void UnlockCarnivalNow();

    // Event tab working values and the label refreshers of the tab shown.
    int carnivalAdvanceDays_ = 1;
    int carnivalCupAmount_ = 10;
    int carnivalTaskDay_ = 1;
    int fortuneAdvanceDays_ = 1;
    int fortuneTokenAmount_ = 100;
    int fortuneSpinAmount_ = 10;
    LabelRefreshers carnivalLabelRefreshers_;
    LabelRefreshers fortuneLabelRefreshers_;

    // Test combat working values.
    int changeStageId_ = 1;
    int bossEnemyId_ = 8;
    std::vector<GameplayManager::BotTestEntry> botEntries_{GameplayManager::BotTestEntry{}};

    // The rows of the tab shown: inputs parsed at SAVE, and the commits of nested records' value rows.
    SaveRecordEditor editor_;
    std::map<std::string, engine::Ref<engine::InputField>> fieldInputs_;
    std::map<std::string, std::vector<engine::Ref<engine::InputField>>> listFieldInputs_;
    std::map<std::string, int> listBuildVersions_;
    // By the value's place, so that rebuilding a nested editor replaces its rows' commits.
    std::map<std::string, std::function<void()>> valueCommits_;
    // The refresh of each nested record editor of the tab shown, which its buttons call.
    std::vector<std::shared_ptr<std::function<void()>>> objectRefreshes_;
};

}  // namespace game
