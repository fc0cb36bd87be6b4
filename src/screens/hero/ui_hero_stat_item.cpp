/*
 * Shows one number as scaled text with a suffix and can count it to a new value with a tween.
 * Setup and AnimateValue store the suffix and multiplier before they call SetValue, which formats
 * with the stored pair. The tween works on the unscaled number in shownValue_; the multiplier is
 * applied only when the text is built.
 */
#include "screens/hero/ui_hero_stat_item.h"

#include "engine/tween/tweener.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {

std::string UIHeroStatItem::FormatValue(float value, const std::string& suffix, float displayMultiplier) {
    // A value of 0.25 with multiplier 100 and suffix "%" gives "25%".
    return CompactNumberFormatter::Format(value * displayMultiplier, 2) + suffix;
}

void UIHeroStatItem::Setup(float value, const Sprite& icon, const std::string& suffix,
                           float displayMultiplier) {
    suffix_ = suffix;
    displayMultiplier_ = displayMultiplier;
    SetValue(value);
    if (iconImage) {
        iconImage->SetSprite(icon);
        iconImage->SetEnabled(!icon.empty());
    }
}

void UIHeroStatItem::SetValue(float value) {
    shownValue_ = value;
    if (valueText) valueText->SetText(FormatValue(value, suffix_, displayMultiplier_));
}

void UIHeroStatItem::AnimateValue(float from, float target, float duration, std::function<void()> onComplete,
                                  const std::string& suffix, float displayMultiplier) {
    suffix_ = suffix;
    displayMultiplier_ = displayMultiplier;
    StopAnimation();
    // Sets shownValue_ to from before the tween exists, because the tween's getter reads that
    // field.
    SetValue(from);
    valueTween_ = engine::Tweener::To([this] { return shownValue_; },
                                      [this](float value) { SetValue(value); }, target, duration);
    valueTween_.SetLink(this);
    if (onComplete) valueTween_.OnComplete(std::move(onComplete));
}

void UIHeroStatItem::StopAnimation() {
    if (valueTween_.IsActive()) valueTween_.Kill();
    valueTween_ = {};
}

void UIHeroStatItem::OnDisable() {
    StopAnimation();
}

void UIHeroStatItem::OnDestroy() {
    StopAnimation();
}

void UIHeroStatItem::OnCloned(const engine::CloneMap& clones) {
    valueText.Remap(clones);
    iconImage.Remap(clones);
}

}  // namespace game
