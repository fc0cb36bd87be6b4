// The Hero and Skills tabs of the development tool, and the running hero's combat-stat rows.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/config_holder.h"
#include "config/hero_config.h"
#include "config/hero_database.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "development_tool/development_tool_controller.h"
#include "development_tool/development_tool_number_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "equipment/stats_type.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_control.h"
#include "progression/hero_ownership.h"
#include "progression/hero_progression_service.h"
#include "roguelike/hero_skill_unlock_service.h"
#include "run/gameplay_manager.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/base_abilities.h"

namespace game {
namespace {

// Builds the rows that pick the player's hero, attach or remove that hero's exclusive skills and
// change his combat stats during a run. The hero list works on the config database and the player
// data, so it needs no running game; skills and stats need the hero in the scene and show a hint
// without him. Captions and button states are fixed when a row is built, so a hero or skill change
// that succeeds selects its tab again. Click handlers look up the current hero or manager afresh,
// while a stat field stays with the hero it was built for.
constexpr engine::Vector4 kChosenRowColour{0.18f, 0.48f, 0.34f, 1.0f};
constexpr engine::Vector4 kOtherRowColour{0.27f, 0.34f, 0.45f, 1.0f};
constexpr engine::Vector4 kUsingColour{0.22f, 0.38f, 0.29f, 1.0f};
constexpr engine::Vector4 kSelectColour{0.16f, 0.42f, 0.62f, 1.0f};

// A hero or skill row: a coloured panel 100 high holding its buttons side by side.
engine::Transform* HeroTabRow(DevelopmentToolController& tool, const std::string& name,
                              engine::Vector4 colour) {
    engine::Transform* row = tool.CreateHorizontalRow(name, 100);
    engine::GameObject* background = DevelopmentToolController::CreatePanel(row, colour);
    // The panel is a child of the row like the buttons, so without this the layout group would
    // give it a place of its own beside them instead of leaving it as the background.
    background->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    // Used without a test: this relies on CreateHorizontalRow putting a layout group on the row.
    auto* layout = row->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
    engine::RectOffset padding;
    padding.left = padding.right = 18;
    padding.top = padding.bottom = 12;
    layout->SetPadding(padding);
    layout->SetSpacing(14);
    return row;
}

}  // namespace

void DevelopmentToolController::CreateHeroTab() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->HeroDatabase) {
        CreateReadOnlyRow(Content(), "Hero Database", "ConfigHolder chưa được gán HeroDatabase.");
        return;
    }
    // Without player data the list is still built with 0 as the selected ID; a click on a hero is
    // then refused by SelectHeroForDevelopment.
    const int selected = DataManager::PlayerData ? DataManager::PlayerData->SelectedHeroId : 0;
    CreateReadOnlyRow(Content(), "Hero đang chọn", fmt::format("ID {}", selected));
    for (const std::shared_ptr<HeroConfig>& hero : holder->HeroDatabase->HeroConfigs()) {
        if (!hero || !hero->IsPlayable()) continue;
        const bool isSelected = hero->HeroID() == selected;
        engine::Transform* row = HeroTabRow(*this, fmt::format("Hero_{}", hero->HeroID()),
                                            isSelected ? kChosenRowColour : kOtherRowColour);
        engine::Text* text =
            CreateText(row,
                       fmt::format("{}\n<size=62%><color=#C4D2E3>ID {}  |  {} skill</color></size>",
                                   hero->HeroName(), hero->HeroID(), hero->Data().ExclusiveSkills.size()),
                       38, engine::TextAlignment::MiddleLeft);
        SizeElement(text->gameObject(), 0, 0);
        // The button keeps a plain pointer, so the config must stay alive through the database's
        // shared pointer for as long as the row can be clicked.
        const HeroConfig* config = hero.get();
        engine::Button* button = CreateButton(
            row, isSelected ? "USING" : "SELECT", [this, config] { SelectHeroForDevelopment(config); },
            isSelected ? kUsingColour : kSelectColour);
        // The hero in use cannot be picked again, so a click here means a change of hero as of the
        // last build of the tab.
        button->SetInteractable(!isSelected);
        SizeElement(button->gameObject(), 180, 0);
    }
}

void DevelopmentToolController::SelectHeroForDevelopment(const HeroConfig* hero) {
    if (hero == nullptr || !hero->IsPlayable() || !DataManager::PlayerData) {
        SetStatus("Không thể chọn hero này.");
        return;
    }
    // Order matters from here on: the hero is owned first, then selected, and only then are the
    // stats rebuilt, since RebuildSelectedHeroStats takes no hero and has to find the selection
    // already in place.
    EnsureHeroOwnedForDevelopment(hero->HeroID());
    DataManager::PlayerData->SelectedHeroId = hero->HeroID();
    HeroProgressionService::RebuildSelectedHeroStats();
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    // With no gameplay manager there is no hero in a scene to replace, and the switch goes
    // straight on to the save. When a manager refuses, the method ends here with the selection
    // already set in the player data.
    if (gameplay && !gameplay->ReplaceHero(hero)) {
        SetStatus("Đã chọn nhưng không thể thay hero trong scene hiện tại.");
        return;
    }
    // The save is started but not waited for, so the status below speaks of the switch, not of the
    // finished save.
    DataManager::SavePlayerData().Forget();
    SetStatus("Đã chuyển sang " + hero->HeroName() + ".");
    // Staged after the ownership and selection changes, so the editor is given the record with
    // both in it.
    editor_.Stage(*DataManager::PlayerData);
    SelectTab("Hero");
}

void DevelopmentToolController::EnsureHeroOwnedForDevelopment(int heroId) {
    if (!DataManager::PlayerData) return;
    PlayerData& record = *DataManager::PlayerData;
    // The list can be absent from the record; it is created here because the push_back at the end
    // needs one to add to.
    if (!record.HeroMasteryDataList) record.HeroMasteryDataList.emplace();
    if (HeroMasteryData* owned = FindOwnedHero(record, heroId)) {
        // Lifts a hero at level 0 to 1 and leaves higher levels alone, so level 5 stays 5. The
        // early return keeps a hero who is already listed from getting a second entry.
        owned->LevelMastery = std::max(owned->LevelMastery, 1);
        return;
    }
    HeroMasteryData entry;
    entry.HeroID = heroId;
    entry.LevelMastery = 1;
    record.HeroMasteryDataList->push_back(entry);
}

void DevelopmentToolController::CreateSkillsTab() {
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    CombatStats* stats = hero != nullptr ? hero->GetCombatStats() : nullptr;
    const HeroConfig* config = hero != nullptr ? hero->GetHeroConfig() : nullptr;
    // Each lookup depends on the hero, so without him all three are null and the one test below
    // covers every case.
    HeroBaseLogic* logic = hero != nullptr ? hero->EnsureLogic() : nullptr;
    if (stats == nullptr || config == nullptr || logic == nullptr) {
        CreateReadOnlyRow(Content(), "Hero Skills", "Vào gameplay và chờ Hero khởi tạo để quản lý skill.");
        return;
    }
    CreateReadOnlyRow(Content(), "Hero hiện tại", config->HeroName());
    // Synced before the list is read, so that both the empty test and the rows below work on the
    // updated skills.
    logic->SyncExclusiveSkills();
    if (logic->ExclusiveSkills.empty()) {
        CreateReadOnlyRow(Content(), "Exclusive Skills", "Hero này không có skill để quản lý.");
        return;
    }
    const engine::Ref<AbilitiesManager> abilities = AbilitiesManager::Instance();
    for (const std::shared_ptr<BaseAbilities>& skill : logic->ExclusiveSkills) {
        if (!skill) continue;
        // Two separate facts are compared: attached means the hero's stats list this very skill
        // object, matched by pointer and not by ID; live means the abilities manager holds a
        // running instance of it for this hero. Without a manager no skill counts as live.
        const bool attached =
            std::ranges::find(stats->SkillAttached(), skill) != stats->SkillAttached().end();
        const bool live =
            abilities && abilities->GetRuntimeInstance(skill.get(), hero->gameObject()) != nullptr;
        engine::Transform* row = HeroTabRow(*this, fmt::format("Skill_{}", skill->ID),
                                            attached && live ? kChosenRowColour : kOtherRowColour);
        engine::Text* text =
            CreateText(row,
                       fmt::format("{}\n<size=62%><color=#C4D2E3>Cooldown: {}s</color></size>", skill->Name,
                                   DevelopmentFloatText(std::round(skill->SkillCoolDown * 10.0f) / 10.0f)),
                       38, engine::TextAlignment::MiddleLeft);
        SizeElement(text->gameObject(), 0, 0);
        // Attached and live gives REMOVE, attached without an instance gives REPAIR, and a skill
        // that is not attached gives ATTACH. REPAIR and ATTACH differ in caption alone: both pass
        // remove as false and end in TryUnlock.
        const char* label = attached && live ? "REMOVE" : (attached ? "REPAIR" : "ATTACH");
        const bool remove = attached && live;
        // The handler holds a shared pointer to the skill, so the skill outlives its removal from
        // the hero's list for as long as the button exists.
        engine::Button* main = CreateButton(
            row, label, [this, skill, remove] { ChangeSkillAttachmentForDevelopment(skill, remove); },
            remove ? kRed : kSelectColour);
        SizeElement(main->gameObject(), 180, 0);
        engine::Button* ready = CreateButton(
            row, "READY", [this, skill] { ResetSkillCooldownForDevelopment(skill.get()); }, kGreen);
        // Enabled in the same case as REMOVE, when the skill has a running instance whose cooldown
        // can be reset.
        ready->SetInteractable(attached && live);
        SizeElement(ready->gameObject(), 150, 0);
    }
}

void DevelopmentToolController::ChangeSkillAttachmentForDevelopment(
    const std::shared_ptr<BaseAbilities>& skill, bool remove) {
    // Fetched at the click, so the change goes to the hero present now, who may be null or another
    // than when the row was built; the service is left to answer for that.
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    std::string message;
    const bool done = remove ? HeroSkillUnlockService::TryRemove(hero, skill, message)
                             : HeroSkillUnlockService::TryUnlock(hero, skill, message);
    SetStatus(message);
    // The tab is built again only on success, since a refusal leaves its captions true. The
    // service's message is shown either way.
    if (done) SelectTab("Skills");
}

void DevelopmentToolController::ResetSkillCooldownForDevelopment(const BaseAbilities* skill) {
    std::string message;
    // The result is not needed: the message carries the outcome, and no caption in the row depends
    // on it.
    HeroSkillUnlockService::TryResetCooldown(GP_Utitlities::GetPlayerControl(), skill, message);
    SetStatus(message);
}

void DevelopmentToolController::CreateCombatStatsRows() {
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    CombatStats* stats = hero != nullptr ? hero->GetCombatStats() : nullptr;
    if (stats == nullptr) {
        CreateReadOnlyRow(Content(), "Combat Stats",
                          "Vào gameplay và chờ Hero khởi tạo để chỉnh chỉ số test.");
        return;
    }
    CreateReadOnlyRow(Content(), "Combat Stats", "Chỉ áp dụng cho run hiện tại và không được lưu.");
    // The order of this table is the order of the rows; a further stat needs only an entry here.
    static constexpr std::pair<StatsType, const char*> kRows[] = {
        {StatsType::DamagePunch, "Damage Punch"},
        {StatsType::RangePunch, "Range Punch"},
        {StatsType::RatePunch, "Rate Punch"},
        {StatsType::CriticalChange, "Critical Change"},
        {StatsType::CriticalDamage, "Critical Damage"},
        {StatsType::KnockBack, "Knock Back"},
        {StatsType::LifeSteal, "Life Steal"}};
    for (const auto& [stat, label] : kRows) CreateCombatStatRow(*stats, stat, label);
}

// stats serves only to fill in the starting text. Later edits reach the stats through the hero, so
// this reference need not outlive the call.
void DevelopmentToolController::CreateCombatStatRow(const CombatStats& stats, StatsType stat,
                                                    const std::string& label) {
    engine::Transform* row = CreateHorizontalRow(std::string(StatsTypeName(stat)), 82);
    row->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()->SetSpacing(14);
    engine::Text* text = CreateText(row, label, 33, engine::TextAlignment::MiddleLeft);
    SizeElement(text->gameObject(), 350, 0);
    engine::InputField* input =
        CreateInput(row, DevelopmentFloatText(stats.GetStatCurrentValue(stat)), false);
    input->textComponent->SetFontSize(32);
    SizeElement(input->gameObject(), 0, 0);
    // The stats of the hero the row was built for; none once he is gone.
    const engine::Ref<PlayerControl> hero = GP_Utitlities::GetPlayerControl();
    input->onEndEdit().AddListener(engine::Delegate<const std::string&>::Closure(
        input, [this, hero, stat, input](const std::string& typed) {
            CombatStats* live = hero ? hero->GetCombatStats() : nullptr;
            const std::optional<float> value = ParseDevelopmentFloat(typed);
            // Text that is no number, or a hero who is gone, leaves the stat and the status line
            // as they were.
            if (live == nullptr || !value) return;
            live->SetStatValue(stat, *value);
            // The field shows the value read back from the stats, not the typed text, so it tells
            // what is in force after the change. Setting it without notifying keeps this handler
            // from being set off by its own update.
            input->SetTextWithoutNotify(DevelopmentFloatText(live->GetStatCurrentValue(stat)));
            SetStatus("Đã áp dụng chỉ số cho run hiện tại.");
        }));
}

}  // namespace game
