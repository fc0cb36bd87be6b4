// Index: the tab list and the instance; the version taps and the access code; the editor panel and its tabs
// (SelectTab); the status line and button presses; the rows' discarding; the save-record failure text.
#include "development_tool/development_tool_controller.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "data/data_manager.h"
#include "development_tool/development_tool_font_settings.h"
#include "engine/host.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/click_event_relay.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

namespace game {
namespace {

// Builds the tester overlay from code and carries a tester from taps on a version label to the
// panel that shows one tab at a time. RegisterVersionTap counts taps in static state and opens
// either the code panel or, once unlocked, the editor. ShowEditor needs a player record, stages it
// in editor_ and hands over to SelectTab, which discards the old rows and builds the new ones
// under content_. Controls are kept in controls_ through Register, and the lookups and Press
// search that list. Panels are made on first use and afterwards only shown or hidden.
const engine::StaticResetRegistration kDevelopmentToolReset{"DevelopmentToolController",
                                                            &DevelopmentToolController::ResetOnPlay};

// The four texts below go into the code field's placeholder, which shows only while the field is
// empty; that is why each refusal also clears the field.
constexpr const char* kWrongCodeText = "Mật khẩu không đúng";
constexpr const char* kCodePlaceholderText = "Nhập mật khẩu";
constexpr const char* kNoCodeText = "Chưa cấu hình mã truy cập (OSTIV_DEVTOOL_CODE)";
constexpr const char* kLockedText = "Đã khoá: nhập sai quá nhiều lần";

engine::RectOffset Padding(int left, int right, int top, int bottom) {
    engine::RectOffset padding;
    padding.left = left;
    padding.right = right;
    padding.top = top;
    padding.bottom = bottom;
    return padding;
}

// Lets the group set its children's width and height, so that the sizes in their LayoutElements
// take effect. The two expand flags decide whether spare space is shared out among all children;
// the bars pass false and let a flexible width claim it instead.
template <class Group>
Group* AddLayout(engine::GameObject* object, engine::RectOffset padding, float spacing,
                 engine::TextAnchor anchor, bool expandWidth, bool expandHeight) {
    auto* group = object->AddComponent<Group>();
    group->SetPadding(padding);
    group->SetSpacing(spacing);
    group->SetChildAlignment(anchor);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(expandWidth);
    group->SetChildForceExpandHeight(expandHeight);
    return group;
}

}  // namespace

// The names are also keys: SelectTab compares them and looks them up in its builder table, and
// GetFieldsForTab receives them. A rename has to be made in all of these places.
const std::vector<std::string>& DevelopmentToolController::TabNames() {
    static const std::vector<std::string> tabs = {
        "Profile",  "Progress", "Resources", "Gameplay", "Hero",     "Challenge", "TestCombat",
        "Creative", "Skills",   "Fortune",   "Remote",   "Carnival", "Other",     "Spawn"};
    return tabs;
}

DevelopmentToolController* DevelopmentToolController::Create() {
    if (DevelopmentToolController* existing = instance_.Get()) return existing;
    engine::GameObject* object = engine::GameObject::Create("DevelopmentToolController");
    engine::SceneManager::DontDestroyOnLoad(object);
    instance_ = object->AddComponent<DevelopmentToolController>();
    return instance_.Get();
}

void DevelopmentToolController::BindVersionTap(engine::Text* versionLabel) {
    if (versionLabel == nullptr) return;
    versionLabel->SetRaycastTarget(true);
    engine::GameObject* object = versionLabel->gameObject();
    auto* relay = object->GetComponent<engine::ClickEventRelay>();
    if (relay == nullptr) relay = object->AddComponent<engine::ClickEventRelay>();
    // A relay that already has a listener is left alone; a second listener would count each click
    // twice and halve the number of taps needed.
    if (relay->onClick().listenerCount() > 0) return;
    relay->onClick().AddListener(
        engine::Delegate<>::Static<&DevelopmentToolController::RegisterVersionTap>());
}

// Static, so that a label's click can reach it before any controller exists; the first tap creates
// one.
void DevelopmentToolController::RegisterVersionTap() {
    DevelopmentToolController* tool = Create();
    const double now = engine::Time::unscaledTime();
    // A gap of exactly 2.0 s still continues the series, while 2.1 s starts again at 1. The start
    // value of -1000 for lastTapTime_ makes the very first tap begin a series. Unscaled time keeps
    // the count independent of the game's time scale.
    tapCount_ = now - lastTapTime_ > kTapSeriesGapSeconds ? 1 : tapCount_ + 1;
    lastTapTime_ = now;
    if (tapCount_ < kTapsToOpen) return;
    // Cleared before a panel opens, so the next opening takes a full series of 15 again.
    tapCount_ = 0;
    if (unlocked_) {
        tool->ShowEditor();
    } else {
        tool->ShowPassword();
    }
}

void DevelopmentToolController::OpenEditor() {
    Create()->ShowEditor();
}

// Static members outlive the controller object, so they are put back by hand to the values of
// their declarations. A replaced quit step is dropped too. A new static member with state needs a
// line here.
void DevelopmentToolController::ResetOnPlay() {
    instance_ = {};
    tapCount_ = 0;
    lastTapTime_ = -1000.0;
    unlocked_ = false;
    wrongCodes_ = 0;
    QuitApplication = nullptr;
}

void DevelopmentToolController::OnDestroy() {
    // Only the registered instance clears the reference; the end of another controller leaves the
    // current one reachable.
    if (instance_.Get() == this) instance_ = {};
}

void DevelopmentToolController::EnsureRoot() {
    // Both panels hang under this one root, so ShowPassword and ShowEditor each call this first.
    // The font is chosen here as well and stays the same while the root exists.
    if (root_) return;
    engine::GameObject* root = CreateChild(nullptr, "DevelopmentTool");
    engine::SceneManager::DontDestroyOnLoad(root);
    Stretch(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // BuildEditorPanel computes its tab widths from the 1080 given here; change the two together.
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    root_ = root;
    const auto& settings = DevelopmentToolFontSettings::Installed;
    // Falls back to the engine's default font when no settings are installed or when they name no
    // font.
    font_ = settings && settings->font ? settings->font : engine::Font::Default();
}

void DevelopmentToolController::ShowPassword() {
    EnsureRoot();
    if (!passwordPanel_) BuildPasswordPanel();
    passwordPanel_->SetActive(true);
    if (editorPanel_) editorPanel_->SetActive(false);
}

void DevelopmentToolController::BuildPasswordPanel() {
    engine::GameObject* panel = CreatePanel(root_->transform(), {0.08f, 0.11f, 0.16f, 0.82f});
    panel->SetName("PasswordPanel");
    passwordPanel_ = panel;
    engine::GameObject* box = CreatePanel(panel->transform(), {0.2f, 0.27f, 0.36f, 1.0f});
    box->SetName("PasswordBox");
    SetRect(box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 400.0f});
    AddLayout<engine::VerticalLayoutGroup>(box, Padding(44, 44, 36, 36), 24, engine::TextAnchor::MiddleCenter,
                                           true, false);
    CreateText(box->transform(), "Development Tool", 34, engine::TextAlignment::MiddleCenter);
    // The code field starts empty; its placeholder asks for the code (a content would be masked and sent).
    engine::InputField* input = CreateInput(box->transform(), "", true);
    codeInput_ = input;
    codePlaceholder_ = input->placeholder.Get();
    codePlaceholder_->SetText(kCodePlaceholderText);
    // Later assignments win: the lock text replaces the missing-code text, which replaces the
    // prompt. OnOpenToolPressed keeps the same precedence. The choice is made once, when the panel
    // is built; after that only a press changes the text.
    if (!DevelopmentToolAccessCode::Current()) codePlaceholder_->SetText(kNoCodeText);
    if (IsLocked()) codePlaceholder_->SetText(kLockedText);
    CreateButton(box->transform(), "MỞ TOOL", [this] { OnOpenToolPressed(); }, {0.12f, 0.48f, 0.28f, 1.0f});
    CreateButton(box->transform(), "ĐÓNG", [this] { passwordPanel_->SetActive(false); },
                 {0.35f, 0.35f, 0.4f, 1.0f});
}

void DevelopmentToolController::OnOpenToolPressed() {
    engine::InputField* input = codeInput_.Get();
    if (input == nullptr) return;
    const std::optional<std::string>& code = DevelopmentToolAccessCode::Current();
    // Checked before the comparison, so a right code is refused while locked, and a press without
    // a configured code does not count as a wrong one.
    if (IsLocked() || !code) {
        input->SetText("");
        codePlaceholder_->SetText(IsLocked() ? kLockedText : kNoCodeText);
        return;
    }
    if (input->text() == *code) {
        input->SetText("");
        Unlock();
        ShowEditor();
        return;
    }
    // Counted before the text is chosen, so the fifth wrong code (4 becomes 5) shows the lock text
    // at once rather than the wrong-code text.
    ++wrongCodes_;
    input->SetText("");
    codePlaceholder_->SetText(IsLocked() ? kLockedText : kWrongCodeText);
}

void DevelopmentToolController::Unlock() {
    unlocked_ = true;
    // A right code wipes earlier misses: after four wrong codes and a right one, five more wrong
    // ones are needed to lock.
    wrongCodes_ = 0;
}

void DevelopmentToolController::ShowEditor() {
    // Returns before any panel is built, shown or hidden when no player record is loaded, since
    // there would be nothing to stage.
    if (!DataManager::PlayerData) return;
    EnsureRoot();
    if (!editorPanel_) BuildEditorPanel();
    if (passwordPanel_) passwordPanel_->SetActive(false);
    editorPanel_->SetActive(true);
    // Staged at every opening and before SelectTab, which refreshes the same editor and then
    // builds rows for it. Closing only hides the panel, so currentTab_ survives and the tool
    // reopens on the last tab.
    editor_.Stage(*DataManager::PlayerData);
    SelectTab(currentTab_.empty() ? kDefaultTab : currentTab_);
}

void DevelopmentToolController::BuildEditorPanel() {
    engine::GameObject* panel = CreatePanel(root_->transform(), {0.15f, 0.2f, 0.28f, 0.98f});
    panel->SetName("EditorPanel");
    editorPanel_ = panel;

    engine::GameObject* header = CreatePanel(panel->transform(), {0.22f, 0.29f, 0.39f, 1.0f});
    header->SetName("Header");
    // The four bands meet edge to edge as fractions of the panel's height: footer 0 to 0.1, scroll
    // area 0.1 to 0.87, tab bar 0.87 to 0.93, header 0.93 to 1. Moving one edge means moving its
    // neighbour's too.
    SetRect(header, {0.0f, 0.93f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    AddLayout<engine::HorizontalLayoutGroup>(header, Padding(24, 24, 16, 16), 16,
                                             engine::TextAnchor::MiddleLeft, false, false);
    titleText_ = CreateText(header->transform(), "DEVELOPMENT TOOL", 42, engine::TextAlignment::MiddleLeft);
    // The title takes the free width, which pushes CLOSE to the right end. This relies on
    // CreateText giving its object a LayoutElement; the footer's status text does the same.
    titleText_->gameObject()->GetComponent<engine::LayoutElement>()->SetFlexibleWidth(1);
    AddButton(
        header->transform(), "CLOSE", [this] { editorPanel_->SetActive(false); }, {0.5f, 0.18f, 0.2f, 1.0f},
        100, 52);

    engine::GameObject* tabs = CreatePanel(panel->transform(), {0.29f, 0.39f, 0.52f, 1.0f});
    tabs->SetName("Tabs");
    SetRect(tabs, {0.0f, 0.87f}, {1.0f, 0.93f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    AddLayout<engine::HorizontalLayoutGroup>(tabs, Padding(16, 16, 8, 8), 2, engine::TextAnchor::MiddleCenter,
                                             false, false);
    tabBar_ = tabs->transform();
    // Every tab shares one bar of 1080 (less its padding and spacing): narrower buttons and labels than
    // elsewhere, so that all show.
    const auto tabCount = static_cast<float>(TabNames().size());
    // The 32 is the bar's side padding (16 + 16) and the 2 its spacing. With 14 tabs: (1080 - 32 -
    // 26) / 14 = 73, below the cap of 78; up to 13 tabs would keep 78.
    const float tabWidth = std::min(78.0f, (1080.0f - 32.0f - 2.0f * (tabCount - 1.0f)) / tabCount);
    for (const std::string& tab : TabNames()) {
        // The lambda holds its own copy of the name, so the click does not depend on the loop
        // variable.
        engine::Button* button = AddButton(
            tabs->transform(), tab, [this, tab] { SelectTab(tab); }, {0.18f, 0.28f, 0.42f, 1.0f}, tabWidth,
            50);
        // The label shrinks in the same proportion as the button: at a width of 73 the size is 14
        // * 73 / 78, about 13.1.
        if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>())
            label->SetFontSize(14.0f * tabWidth / 78.0f);
    }

    engine::GameObject* scroll = CreatePanel(panel->transform(), {0.18f, 0.24f, 0.32f, 1.0f});
    scroll->SetName("Scroll");
    SetRect(scroll, {0.03f, 0.1f}, {0.97f, 0.87f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
    scrollRect->SetHorizontal(false);
    scrollRect->SetVertical(true);
    engine::GameObject* viewport = CreateChild(scroll->transform(), "Viewport");
    Stretch(viewport);
    viewport->AddComponent<engine::RectMask2D>();
    engine::GameObject* content = CreateChild(viewport->transform(), "Content");
    SetRect(content, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Pivot and anchors sit on the top edge, so the content grows downwards as rows are added and
    // its first row stays at the top.
    content->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1.0f});
    AddLayout<engine::VerticalLayoutGroup>(content, Padding(20, 20, 20, 20), 12,
                                           engine::TextAnchor::UpperLeft, true, false);
    // The height follows the rows' preferred heights; without it the content would keep the zero
    // height set above and the scroll view would have no range.
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scrollRect->SetViewport(viewport->GetComponent<engine::RectTransform>());
    scrollRect->SetContent(content->GetComponent<engine::RectTransform>());
    content_ = content->transform();

    engine::GameObject* footer = CreatePanel(panel->transform(), {0.22f, 0.29f, 0.39f, 1.0f});
    footer->SetName("Footer");
    SetRect(footer, {0.0f, 0.0f}, {1.0f, 0.1f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    AddLayout<engine::HorizontalLayoutGroup>(footer, Padding(24, 24, 12, 12), 16,
                                             engine::TextAnchor::MiddleLeft, false, false);
    statusText_ = CreateText(footer->transform(), "Sẵn sàng", 27, engine::TextAlignment::MiddleLeft);
    statusText_->gameObject()->GetComponent<engine::LayoutElement>()->SetFlexibleWidth(1);
    // Save is a task; Forget starts it without the click waiting for its end.
    AddButton(
        footer->transform(), "SAVE", [this] { Save().Forget(); }, {0.1f, 0.45f, 0.28f, 1.0f}, 165, 52);
    AddButton(
        footer->transform(), "REMOVE ACCOUNT", [this] { RemoveAccount(); }, {0.62f, 0.16f, 0.16f, 1.0f}, 195,
        52);
}

// Serves both for switching tabs and for rebuilding the one shown. The order matters: old rows and
// everything that refers to them go first, then the staged copy is refreshed, then the new rows
// are built from it.
void DevelopmentToolController::SelectTab(const std::string& tab) {
    currentTab_ = tab;
    if (engine::Transform* content = Content()) DiscardRows(content, 0);
    // Controls registered outside the content have inContent false and stay findable across tab
    // changes.
    std::erase_if(controls_, [](const DevelopmentToolControl& control) { return control.inContent; });
    // These maps point at the inputs and commits of the rows just discarded; left in place, SAVE
    // would still work through them.
    fieldInputs_.clear();
    listFieldInputs_.clear();
    listBuildVersions_.clear();
    valueCommits_.clear();
    objectRefreshes_.clear();
    if (DataManager::PlayerData) editor_.Refresh(*DataManager::PlayerData);

    // Tabs whose rows come from the save record's member descriptors. The special sections below
    // are created first and therefore stand above those rows.
    const bool recordTab =
        tab == "Profile" || tab == "Progress" || tab == "Resources" || tab == "Gameplay" || tab == "Other";
    if (tab == "Profile") CreateCreateDateControls();
    if (tab == "Resources") CreatePiggyBankEnergySection();
    if (tab == "Resources") CreateGrowthFundStageSection();
    if (tab == "Other") CreateNativeStatusControl();
    // The tabs built wholly by code of their own.
    using TabBuilder = void (DevelopmentToolController::*)();
    // Keyed by tab name and built once. The values are member pointers, so the call further down
    // needs this.
    static const std::unordered_map<std::string, TabBuilder> codeTabs = {
        {"Challenge", &DevelopmentToolController::CreateChallengeTab},
        {"Hero", &DevelopmentToolController::CreateHeroTab},
        {"Skills", &DevelopmentToolController::CreateSkillsTab},
        {"TestCombat", &DevelopmentToolController::CreateTestCombatTab},
        {"Creative", &DevelopmentToolController::CreateCreativeTab},
        {"Spawn", &DevelopmentToolController::CreateSpawnTab},
        {"Remote", &DevelopmentToolController::CreateRemoteDataTab},
        {"Carnival", &DevelopmentToolController::CreateCarnivalTab},
        {"Fortune", &DevelopmentToolController::CreateFortuneTab},
    };
    const auto codeTab = codeTabs.find(tab);
    if (codeTab != codeTabs.end()) (this->*codeTab->second)();
    if (recordTab && DataManager::PlayerData) {
        for (const SaveMemberDescriptor* member : SaveRecordEditor::GetFieldsForTab(tab))
            CreateFieldRow(*member);
    }
    // Reached by a name that is neither a record tab nor in the table, such as one added to
    // TabNames without a builder.
    if (!recordTab && codeTab == codeTabs.end())
        CreateReadOnlyRow(Content(), tab, "Tab này chưa có trong bản build này.");
    if (titleText_) titleText_->SetText("DEVELOPMENT TOOL  /  " + tab);
}

bool DevelopmentToolController::EditorShown() const {
    // Tests the whole parent chain, so a panel that is itself active under an inactive root counts
    // as not shown.
    return editorPanel_ && editorPanel_->activeInHierarchy();
}

bool DevelopmentToolController::PasswordShown() const {
    return passwordPanel_ && passwordPanel_->activeInHierarchy();
}

const std::string& DevelopmentToolController::Title() const {
    // A static empty string, because the function returns a reference and a temporary would be
    // gone by the time the caller reads it.
    static const std::string none;
    return titleText_ ? titleText_->text() : none;
}

const std::string& DevelopmentToolController::Status() const {
    static const std::string none;
    return statusText_ ? statusText_->text() : none;
}

void DevelopmentToolController::SetStatus(const std::string& status) {
    if (statusText_) statusText_->SetText(status);
}

// An empty row matches any row, and entries whose object is gone are skipped. The pointer leads
// into controls_, so use it before anything registers a control or changes tabs.
const DevelopmentToolControl* DevelopmentToolController::FindControl(std::string_view label,
                                                                     std::string_view row) const {
    for (const DevelopmentToolControl& control : controls_) {
        if (!control.object) continue;
        if (control.label == label && (row.empty() || control.row == row)) return &control;
    }
    return nullptr;
}

bool DevelopmentToolController::Press(std::string_view label, std::string_view row) {
    for (const DevelopmentToolControl& control : controls_) {
        if (control.kind != DevelopmentToolControlKind::Button || !control.object) continue;
        if (control.label != label || (!row.empty() && control.row != row)) continue;
        auto* button = control.object->GetComponent<engine::Button>();
        // The first button that matches decides: when it is hidden or disabled the answer is
        // false, even if a later one with the same label could be pressed. Name the row to tell
        // equal labels apart.
        if (button == nullptr || !button->IsInteractable() || !control.object->activeInHierarchy())
            return false;
        // The click may rebuild the tab and change controls_ under this loop, so the function
        // returns at once without touching control again.
        button->Press();
        return true;
    }
    return false;
}

engine::InputField* DevelopmentToolController::Input(std::string_view row) const {
    for (const DevelopmentToolControl& control : controls_) {
        if (control.kind == DevelopmentToolControlKind::Input && control.row == row && control.object)
            return control.object->GetComponent<engine::InputField>();
    }
    return nullptr;
}

std::vector<std::string> DevelopmentToolController::FieldRows() const {
    std::vector<std::string> rows;
    engine::Transform* content = Content();
    if (content == nullptr) return rows;
    for (int i = 0; i < content->childCount(); ++i) {
        const std::string& name = content->GetChild(i)->gameObject()->name();
        // Row objects carry their member's name; children whose name is no save-record field, such
        // as section titles, are left out.
        if (SaveRecordEditor::FindField(name) != nullptr) rows.push_back(name);
    }
    return rows;
}

void DevelopmentToolController::DiscardRows(engine::Transform* parent, int keep) {
    // Collected before anything moves, because taking a child out shifts the indices after it.
    // With keep 1 and four children, those at 1, 2 and 3 go.
    std::vector<engine::GameObject*> rows;
    for (int i = keep; i < parent->childCount(); ++i) rows.push_back(parent->GetChild(i)->gameObject());
    std::erase_if(controls_, [&rows](const DevelopmentToolControl& control) {
        // Walks up from each control to see whether it stands in a discarded row at any depth.
        // Controls whose object no longer exists are dropped in the same pass.
        for (engine::Transform* at = control.object ? control.object->transform() : nullptr; at != nullptr;
             at = at->parent())
            if (std::ranges::find(rows, at->gameObject()) != rows.end()) return true;
        return !control.object;
    });
    for (engine::GameObject* row : rows) {
        // Destroy takes effect only at the frame's end, so the row is hidden and detached now;
        // otherwise the old rows would still be counted and laid out beside the new ones until
        // then.
        row->SetActive(false);
        row->transform()->SetParent(nullptr, false);
        engine::Destroy(row);
    }
}

engine::Transform* DevelopmentToolController::Content() const {
    return content_.Get();
}

// The object must already be under its final parent, and that parent already named: the name is
// copied here as the row, and a later rename does not reach it. A button in the panel "Header"
// gets the row "Header".
void DevelopmentToolController::Register(DevelopmentToolControlKind kind, const std::string& label,
                                         engine::GameObject* object) {
    engine::Transform* parent = object->transform()->parent();
    engine::Transform* content = Content();
    bool inContent = false;
    // Before content_ is set, the walk matches nothing and the control counts as part of the
    // frame.
    for (engine::Transform* at = parent; at != nullptr; at = at->parent())
        if (at == content) inContent = true;
    const std::string row = parent != nullptr ? parent->gameObject()->name() : std::string();
    controls_.push_back({row, label, kind, object, inContent});
}

engine::Task<std::string> DevelopmentToolController::SaveRecordFailure() {
    try {
        // Awaited inside the try, so a failure thrown while the save runs arrives here and becomes
        // text that a caller can show as the status.
        co_await DataManager::SavePlayerData();
    } catch (const std::exception& error) {
        co_return error.what();
    }
    co_return std::string();
}

}  // namespace game
