/*
 * Fills a notice for one skill: InitData takes the skill, has the opener link turn it into texts,
 * then writes the icon and the coloured description. References are looked up both in Awake and in
 * InitData, so either may run first.
 */
#include "ui/layers/ui_new_skill_unlocked_layer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "ui/layers/layer_opener_links.h"

namespace game {
namespace {

// Default name colour: 0.82 gives 209.1, rounded to 209 (D1), and 0.25 gives 63.75, rounded to 64
// (40), so the tag reads FFD140FF.
int NewSkillColorChannelByte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void UINewSkillUnlockedLayer::Awake() {
    LayerBase::Awake();
    ResolveReferences();
}

void UINewSkillUnlockedLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    skillIcon.Remap(clones);
    skillDescription.Remap(clones);
}

void UINewSkillUnlockedLayer::ResolveReferences() {
    // Only empty links are searched for, so a reference set beforehand wins and repeated calls are
    // harmless.
    if (!skillIcon) skillIcon = FindComponentByName<engine::Image>("SkillIcon");
    if (!skillDescription) skillDescription = FindComponentByName<engine::Text>("SkillDes");
}

void UINewSkillUnlockedLayer::InitData(std::shared_ptr<const BaseAbilities> skill) {
    LayerBase::InitData();
    skill_ = std::move(skill);
    ResolveReferences();
    const auto& describe = LayerOpenerLinks::Get().DescribeNewSkill;
    // Texts exist only when both the skill and the link are set; otherwise the branches below
    // clear what an earlier skill left.
    const std::optional<NewSkillNoticeTexts> texts =
        skill_ && describe ? std::optional<NewSkillNoticeTexts>(describe(*skill_)) : std::nullopt;
    if (skillIcon) {
        skillIcon->SetSprite(texts ? texts->Icon : std::string());
        // An empty icon name also disables the image, even when the skill has texts.
        skillIcon->SetEnabled(texts && !texts->Icon.empty());
    }
    if (skillDescription)
        skillDescription->SetText(texts ? FormatSkillDescription(*texts, skillNameColor) : std::string());
}

std::string UINewSkillUnlockedLayer::ColorToHexRGBA(engine::Vector4 color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", NewSkillColorChannelByte(color.x),
                       NewSkillColorChannelByte(color.y), NewSkillColorChannelByte(color.z),
                       NewSkillColorChannelByte(color.w));
}

std::string UINewSkillUnlockedLayer::FormatSkillDescription(const NewSkillNoticeTexts& texts,
                                                            engine::Vector4 nameColor) {
    return fmt::format("<color=#{}>{}</color>: {}", ColorToHexRGBA(nameColor), texts.Name, texts.Description);
}

}  // namespace game
