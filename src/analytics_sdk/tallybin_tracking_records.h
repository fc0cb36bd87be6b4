/*
 * Plain value records that carry the arguments of tracking calls; they hold data only, with no
 * methods and no checks of their own. Declaration order is part of the contract: moving, inserting
 * or renaming a member changes the event that goes out. Field groups that several events share are
 * nested as members, placed where their fields belong in the sequence. An optional or a
 * PropertyValue can stand for an absent value; a plain text or number cannot, so leaving one unset
 * looks the same as setting it to empty or zero.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics_sdk/iap_purchase_info.h"
#include "analytics_sdk/property_value.h"

namespace game {

// The records of the SDK manager's tracking operations. Each field goes out under the snake-case form of
// its name, in field order: texts as they are (empty when unset), optional texts and PropertyValue
// members unchanged (absence included), flags as 1 or 0.

struct LevelStartInfo {
    int32_t Level = 0;
    int32_t LoopBy = 0;
    std::string PlayType;
    int32_t PlayIndex = 0;
    int32_t LoseIndex = 0;
    int64_t DurationTotalStart = 0;
    // Mode closes this record but precedes the indexes in LevelPlayFields, so nesting that struct
    // here would change the order of the event.
    std::string Mode;
};

// The fields "level_end" and "level_exit" share before their own.
struct LevelPlayFields {
    int32_t Level = 0;
    int32_t LoopBy = 0;
    std::string PlayType;
    std::string Mode;
    int32_t PlayIndex = 0;
    int32_t LoseIndex = 0;
};

// The timing and item fields after them.
struct LevelOutcomeFields {
    int64_t DurationTotalStart = 0;
    int64_t DurationTotalEnd = 0;
    int64_t DurationRemain = 0;
    int64_t DurationPlay = 0;
    int32_t ItemsTotal = 0;
    int32_t ItemsCleared = 0;
    std::string ActionSeq;
};

// LoseBy stays absent until set, which keeps "no cause" apart from an empty text; Result has no
// such difference.
struct LevelEndInfo {
    LevelPlayFields Play;
    LevelOutcomeFields Outcome;
    std::string Result;
    std::optional<std::string> LoseBy;
};

// ExitIndex sits between the two shared groups, so they have to stay separate structs; one merged
// struct would leave no place for it.
struct LevelExitInfo {
    LevelPlayFields Play;
    int32_t ExitIndex = 0;
    LevelOutcomeFields Outcome;
};

struct LevelReopenInfo {
    int32_t Level = 0;
    int32_t LoopBy = 0;
    int32_t PlayIndex = 0;
    int32_t LoseIndex = 0;
    int64_t DurationTotalStart = 0;
    std::string Mode;
};

// Reason comes last here but before Placement in ResourceSpendInfo, so the two records cannot
// share one struct without changing an event.
struct ResourceEarnInfo {
    std::string ResourceType;
    std::string ResourceName;
    double ResourceAmount = 0;
    double ResourceBalance = 0;
    std::string Placement;
    std::optional<std::string> PlacementDetail;
    std::string Reason;
};

struct ResourceSpendInfo {
    std::string ResourceType;
    std::string ResourceName;
    double ResourceAmount = 0;
    double ResourceBalance = 0;
    std::string Reason;
    std::string Placement;
    std::optional<std::string> PlacementDetail;
};

struct IapShowInfo {
    std::string Placement;
    std::string ShowType;
    std::string TriggerType;
    // A PropertyValue rather than a text, so that a showing without a pack can go out as absent;
    // IapClickInfo takes a plain text, which can only be empty.
    PropertyValue PackName;
};

struct IapClickInfo {
    std::string Placement;
    std::string ShowType;
    std::string TriggerType;
    std::string PackName;
};

struct IapCloseInfo {
    std::string Placement;
    std::string ShowType;
    std::string TriggerType;
    PropertyValue PackName;
    int64_t DurationIap = 0;
};

struct AdRequestInfo {
    std::string AdFormat;
    std::string AdPlatform;
    std::string AdNetwork;
    std::string AdUnitId;
    std::string Placement;
    // False is also the default, so a failed load and a forgotten flag look alike unless ErrorType
    // or ErrorCode is filled.
    bool IsLoad = false;
    std::optional<std::string> ErrorType;
    std::optional<std::string> ErrorCode;
    int64_t LoadTime = 0;
};

struct AdImpressionTrackingInfo {
    std::string AdFormat;
    std::string AdPlatform;
    std::string AdNetwork;
    std::string AdUnitId;
    std::string Placement;
    double Value = 0;
    bool IsShow = false;
    std::optional<std::string> ErrorType;
    std::optional<std::string> ErrorCode;
};

struct AdOfferShowInfo {
    std::string AdFormat;
    std::string Placement;
};

struct AdClickInfo {
    std::string AdFormat;
    std::string AdPlatform;
    std::string AdNetwork;
    std::string AdUnitId;
    std::string Placement;
};

// Placement is last here, while in AdClickInfo it directly follows AdUnitId. Filling this record
// by position in the other order would compile, since both places hold texts, and would swap the
// meanings.
struct AdCompleteInfo {
    std::string AdFormat;
    std::string AdPlatform;
    std::string AdNetwork;
    std::string AdUnitId;
    std::string EndType;
    int64_t DurationAd = 0;
    std::string Placement;
};

struct NotiInfo {
    std::string NotiCate;
    std::string NotiName;
};

struct FeatureShowInfo {
    std::string FeatureName;
    std::string FeatureCategory;
    std::string FeatureScheduleType;
    int64_t FeatureStartDate = 0;
    int64_t FeatureEndDate = 0;
    std::string Placement;
};

// The fields of the showing come first, so Placement goes out before OpenType and OpenIndex.
struct FeatureOpenInfo {
    FeatureShowInfo Feature;
    std::string OpenType;
    int32_t OpenIndex = 0;
};

struct FeatureCloseInfo {
    FeatureShowInfo Feature;
    int32_t OpenIndex = 0;
    int64_t DurationFeature = 0;
};

struct IngameEventStartInfo {
    std::string EventNameIngame;
    std::string EventScheduleType;
    int64_t EventStartDate = 0;
    int64_t EventEndDate = 0;
    std::string Placement;
    int32_t EventStartIndex = 0;
};

// Repeats the whole start record, EventStartIndex included, so the end event can be read without
// looking up its start.
struct IngameEventEndInfo {
    IngameEventStartInfo Event;
    std::string EventEndType;
    std::optional<std::string> EventResult;
    int64_t EventProgression = 0;
    int64_t DurationEvent = 0;
};

struct TutorialActionInfo {
    std::string ActionCate;
    std::string ActionName;
    int32_t ActionIndex = 0;
};

struct ButtonClickInfo {
    std::string ButtonName;
    std::string ScreenName;
};

struct ScreenShowInfo {
    std::string ScreenName;
    std::string ButtonName;
    std::string PrevScreenName;
    int64_t DurationPrevScreen = 0;
};

struct ScreenExitInfo {
    std::string PrevScreenName;
    int64_t DurationPrevScreen = 0;
};

struct LoadingStartInfo {
    std::string DataSource;
    std::string ResourceType;
    std::string LoadContext;
    std::string TriggerSource;
    int64_t LoadId = 0;
    std::string Priority;
};

// Carries the start record again, LoadId among its fields, so a caller can give both events the
// same id. ErrorCode stays absent unless set.
struct LoadingFinishInfo {
    LoadingStartInfo Loading;
    std::string Result;
    int64_t LoadTime = 0;
    std::optional<std::string> ErrorCode;
    int64_t ResponseBytes = 0;
    int32_t RetryCount = 0;
};

}  // namespace game
