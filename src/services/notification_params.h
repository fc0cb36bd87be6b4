#pragma once

#include <string>

#include "engine/fx/color32.h"
#include "engine/text/time_span.h"

namespace game {

enum class NotificationSmallIcon { Default = 0 };

// One notification request. Only Id, Delay, Title and Message reach the notification service.
struct NotificationParams {
    int Id = 0;
    engine::TimeSpan Delay;
    std::string Title;
    std::string Message;
    std::string Ticker;
    bool Sound = true;
    bool Vibrate = true;
    bool Light = true;
    NotificationSmallIcon SmallIcon = NotificationSmallIcon::Default;
    engine::Color32 SmallIconColor;
    std::string LargeIcon;
};

}  // namespace game
