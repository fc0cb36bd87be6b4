/*
 * Holds the feel settings as plain public fields, each with a default that stands until something
 * overwrites it. Describe hands the fields to a visitor under their content names, so loading and
 * other walks over the fields share one list. The three const queries turn some of the fields into
 * answers: a speed factor, a low-end verdict with the fog downscale that goes with it, and a frost
 * strength. The low-end verdict is taken first and then passed to GetPoisonFogDownscale.
 */
#pragma once

#include <cstdint>
#include <string>

#include "config/color.h"
#include "config/progression_unlock/unlock_flags.h"
#include "config/remote_data/user_segment.h"
#include "config/sprite.h"
#include "engine/platform/math.h"

namespace game {

// Auto is 0, so a zero-initialised mode leaves the choice to the device instead of forcing a
// level.
enum class ScreenEffectQualityMode : int32_t { Auto = 0, Low = 1, High = 2 };

// Tuning of the game's feel: preview turning, game speeds and double-speed grants, the hero's status
// overlays, button and badge animations, the stun marker and the fortune reward bar. Read-only at run
// time; readers without one fall back to their own values. Shaders, textures and templates are named by
// their asset address, empty for none.
class GameFeelConfigSO {
public:
    // With 180, a drag across the whole screen makes half a turn and a drag across half of it a
    // quarter turn.
    float EquipmentPreviewRotationSpeed = 180;  // degrees per screen width

    // Both multipliers are factors on a base of 1, the value GetSpeedMultiplier gives for None and
    // All.
    float SpeedX2Multiplier = 2;
    float SpeedX3Multiplier = 3;
    // Both grants are in minutes: by default one hour for the starter and two hours for a rewarded
    // ad.
    int32_t X2StarterMinutes = 60;
    int32_t X2RewardedAdMinutes = 120;
    // Without a remote value, players created before it are told from later ones by this date.
    UserSegmentDate X2TimedReleaseDate;

    bool UseScreenEffectShaders = true;
    ScreenEffectQualityMode ScreenEffectQuality = ScreenEffectQualityMode::Auto;
    // Matters to the low-end verdict only in Auto. The bound is inclusive: with 3500, a device
    // reporting 3500 MB is low-end and one reporting 3501 is not. A report of zero or less does
    // not count as low-end.
    int32_t LowEndSystemMemoryMB = 3500;
    // Low and High name the quality level, not the size of the number: the low default, 4, is the
    // larger of the two.
    int32_t PoisonFogDownscaleLow = 4;
    int32_t PoisonFogDownscaleHigh = 2;
    bool SkipFogOnLowEnd = true;

    std::string FrostScreenShader;
    Color FrostScreenTint{1, 1, 1, 1};
    float FrostFadeInDuration = 0.35f;
    float FrostFadeOutDuration = 0.7f;
    // Components run red, green, blue, alpha, so this default is an opaque light red.
    Color FrostedAttackIntervalTextColor{1, 0.25f, 0.25f, 1};
    Sprite FrostedAttackIntervalIcon;
    Sprite FrostedAttackIntervalBackground;
    // The floor for a slow-down, however slight. Zero is kept for no slow-down, so with 0.4 the
    // frost starts at a visible strength instead of growing from nothing.
    float FrostMinIntensity = 0.4f;
    // In percent, not as a fraction: with 60, an attack speed cut by 60 percent gives intensity 1.
    float FrostFullIntensityReductionPercent = 60;

    std::string PoisonScreenShader;
    std::string PoisonFogShader;
    std::string PoisonNoiseTexture;
    Color PoisonScreenTint{1, 1, 1, 1};
    float PoisonFadeInDuration = 0.4f;
    float PoisonFadeOutDuration = 0.8f;
    // A plain setting, as for bleeding, burning and wilted; frost is the one status here whose
    // intensity a method derives.
    float PoisonIntensity = 1;

    std::string BleedingScreenShader;
    Color BleedingScreenTint{1, 1, 1, 1};
    float BleedingFadeInDuration = 0.25f;
    float BleedingFadeOutDuration = 0.8f;
    float BleedingIntensity = 1;

    // Burning has the same kinds of asset as poison, with a fog shader and a noise texture beside
    // the screen shader. Bleeding and wilted have a screen shader alone.
    std::string BurningScreenShader;
    std::string BurningFogShader;
    std::string BurningNoiseTexture;
    Color BurningScreenTint{1, 1, 1, 1};
    float BurningFadeInDuration = 0.25f;
    float BurningFadeOutDuration = 0.8f;
    float BurningIntensity = 1;

    std::string WiltedScreenShader;
    Color WiltedScreenTint{1, 1, 1, 1};
    float WiltedFadeInDuration = 0.4f;
    float WiltedFadeOutDuration = 0.8f;
    float WiltedIntensity = 1;

    // Below 1, so a pressed button shrinks: at 0.9, one 100 units wide is drawn 90 wide.
    float ButtonPressedScale = 0.9f;
    float ButtonPressDuration = 0.08f;
    float ButtonReleaseDuration = 0.35f;
    float ButtonReleaseOvershoot = 3;

    float NotifyHopHeight = 14;  // UI units
    float NotifyHopDuration = 0.32f;
    float NotifySecondHopRatio = 0.45f;  // 0: a single hop
    float NotifyHopPause = 0.6f;
    float NotifyShakeAngle = 8;  // degrees
    int32_t NotifyShakeCount = 3;
    float NotifyShakeDuration = 0.5f;
    float NotifyShakePause = 1.2f;

    // Above 1, so the button grows to draw attention, the opposite of ButtonPressedScale.
    float ButtonAttentionScale = 1.08f;
    float ButtonAttentionDuration = 0.5f;
    float ButtonAttentionPause = 0.7f;

    std::string StunVfxTemplate;  // the marker above a stunned enemy
    engine::Vector3 StunVfxOffset{0, 0, 0};
    // A factor, not a final size: with 2.5, a template scaled at 0.4 is shown at 1.
    float StunVfxScale = 2.5f;  // relative to the template's own

    // At 0 the bar has no hold time before its fade.
    float FortuneRewardBarHoldDuration = 0;
    float FortuneRewardBarFadeDuration = 0.25f;

    // 1 for None and All.
    float GetSpeedMultiplier(GameSpeedOption speed) const;
    // Low and High decide; Auto is low-end exactly when the device reports a positive memory size of at
    // most LowEndSystemMemoryMB.
    bool IsLowEndScreenEffects() const;
    // Takes the verdict as an argument, so one result of IsLowEndScreenEffects can serve several
    // decisions. With the defaults the choice is between 4 and 2.
    int32_t GetPoisonFogDownscale(bool lowEnd) const;
    // 0 without a slow-down; otherwise from FrostMinIntensity up to 1 at the full-intensity reduction.
    float GetFrostIntensity(float attackSpeedReductionPercent) const;

    // Self may be const or not, so the same list serves a visitor that fills the object and one
    // that merely reads it. A field left out of the list is not seen by visitors and keeps its
    // initialiser when content is loaded, so a new field needs a line here too.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        // The strings are the names visitors see. Renaming a C++ field is harmless while its
        // string stays; changing the string cuts the field off from content written under the old
        // name.
        v.Member("EquipmentPreviewRotationSpeed", self.EquipmentPreviewRotationSpeed);
        v.Member("SpeedX2Multiplier", self.SpeedX2Multiplier);
        v.Member("SpeedX3Multiplier", self.SpeedX3Multiplier);
        v.Member("X2StarterMinutes", self.X2StarterMinutes);
        v.Member("X2RewardedAdMinutes", self.X2RewardedAdMinutes);
        // The date, the quality mode, the sprites, the colours and the offset are passed as their
        // own types, so a visitor must be able to handle each of these besides numbers, flags and
        // text.
        v.Member("X2TimedReleaseDate", self.X2TimedReleaseDate);
        v.Member("UseScreenEffectShaders", self.UseScreenEffectShaders);
        v.Member("ScreenEffectQuality", self.ScreenEffectQuality);
        v.Member("LowEndSystemMemoryMB", self.LowEndSystemMemoryMB);
        v.Member("PoisonFogDownscaleLow", self.PoisonFogDownscaleLow);
        v.Member("PoisonFogDownscaleHigh", self.PoisonFogDownscaleHigh);
        v.Member("SkipFogOnLowEnd", self.SkipFogOnLowEnd);
        v.Member("FrostScreenShader", self.FrostScreenShader);
        // A colour is read from content as exactly four numbers, so its alpha has to be written
        // out.
        v.Member("FrostScreenTint", self.FrostScreenTint);
        v.Member("FrostFadeInDuration", self.FrostFadeInDuration);
        v.Member("FrostFadeOutDuration", self.FrostFadeOutDuration);
        v.Member("FrostedAttackIntervalTextColor", self.FrostedAttackIntervalTextColor);
        v.Member("FrostedAttackIntervalIcon", self.FrostedAttackIntervalIcon);
        v.Member("FrostedAttackIntervalBackground", self.FrostedAttackIntervalBackground);
        v.Member("FrostMinIntensity", self.FrostMinIntensity);
        v.Member("FrostFullIntensityReductionPercent", self.FrostFullIntensityReductionPercent);
        v.Member("PoisonScreenShader", self.PoisonScreenShader);
        v.Member("PoisonFogShader", self.PoisonFogShader);
        v.Member("PoisonNoiseTexture", self.PoisonNoiseTexture);
        v.Member("PoisonScreenTint", self.PoisonScreenTint);
        v.Member("PoisonFadeInDuration", self.PoisonFadeInDuration);
        v.Member("PoisonFadeOutDuration", self.PoisonFadeOutDuration);
        v.Member("PoisonIntensity", self.PoisonIntensity);
        v.Member("BleedingScreenShader", self.BleedingScreenShader);
        v.Member("BleedingScreenTint", self.BleedingScreenTint);
        v.Member("BleedingFadeInDuration", self.BleedingFadeInDuration);
        v.Member("BleedingFadeOutDuration", self.BleedingFadeOutDuration);
        v.Member("BleedingIntensity", self.BleedingIntensity);
        v.Member("BurningScreenShader", self.BurningScreenShader);
        v.Member("BurningFogShader", self.BurningFogShader);
        v.Member("BurningNoiseTexture", self.BurningNoiseTexture);
        v.Member("BurningScreenTint", self.BurningScreenTint);
        v.Member("BurningFadeInDuration", self.BurningFadeInDuration);
        v.Member("BurningFadeOutDuration", self.BurningFadeOutDuration);
        v.Member("BurningIntensity", self.BurningIntensity);
        v.Member("WiltedScreenShader", self.WiltedScreenShader);
        v.Member("WiltedScreenTint", self.WiltedScreenTint);
        v.Member("WiltedFadeInDuration", self.WiltedFadeInDuration);
        v.Member("WiltedFadeOutDuration", self.WiltedFadeOutDuration);
        v.Member("WiltedIntensity", self.WiltedIntensity);
        v.Member("ButtonPressedScale", self.ButtonPressedScale);
        v.Member("ButtonPressDuration", self.ButtonPressDuration);
        v.Member("ButtonReleaseDuration", self.ButtonReleaseDuration);
        v.Member("ButtonReleaseOvershoot", self.ButtonReleaseOvershoot);
        v.Member("NotifyHopHeight", self.NotifyHopHeight);
        v.Member("NotifyHopDuration", self.NotifyHopDuration);
        v.Member("NotifySecondHopRatio", self.NotifySecondHopRatio);
        v.Member("NotifyHopPause", self.NotifyHopPause);
        v.Member("NotifyShakeAngle", self.NotifyShakeAngle);
        v.Member("NotifyShakeCount", self.NotifyShakeCount);
        v.Member("NotifyShakeDuration", self.NotifyShakeDuration);
        v.Member("NotifyShakePause", self.NotifyShakePause);
        v.Member("ButtonAttentionScale", self.ButtonAttentionScale);
        v.Member("ButtonAttentionDuration", self.ButtonAttentionDuration);
        v.Member("ButtonAttentionPause", self.ButtonAttentionPause);
        v.Member("StunVfxTemplate", self.StunVfxTemplate);
        // Read from content as exactly three numbers, in the order x, y, z.
        v.Member("StunVfxOffset", self.StunVfxOffset);
        v.Member("StunVfxScale", self.StunVfxScale);
        v.Member("FortuneRewardBarHoldDuration", self.FortuneRewardBarHoldDuration);
        v.Member("FortuneRewardBarFadeDuration", self.FortuneRewardBarFadeDuration);
    }
};

}  // namespace game
