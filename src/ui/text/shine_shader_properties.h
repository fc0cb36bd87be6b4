#pragma once

namespace game {

// The material properties of the shine shader, shared by every component that drives it.
inline constexpr const char* kShineColor = "_ShineColor";
inline constexpr const char* kShineProgress = "_ShineProgress";
inline constexpr const char* kShineWidth = "_ShineWidth";
inline constexpr const char* kShineSoftness = "_ShineSoftness";
inline constexpr const char* kShineAngle = "_ShineAngle";
inline constexpr const char* kShineIntensity = "_ShineIntensity";
inline constexpr const char* kShineCenter = "_ShineCenter";
inline constexpr const char* kShineSize = "_ShineSize";

}  // namespace game
