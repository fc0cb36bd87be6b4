#pragma once

#include <array>
#include <string>

namespace engine {

// Number and date-time symbols of one culture. Only the two cultures the game uses exist.
class Culture {
public:
    static const Culture& EnUS();
    static const Culture& Invariant();

    // The culture used where no culture is named; invariant until a device culture is set.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    std::string name;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string nanSymbol = "NaN";
    std::string positiveInfinity;
    std::string negativeInfinity;
    int numberDecimalDigits = 2;

    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string shortDatePattern;
    std::string longDatePattern;
    std::string shortTimePattern;
    std::string longTimePattern;
    std::array<std::string, 12> monthNames;
    std::array<std::string, 12> abbreviatedMonthNames;
    std::array<std::string, 7> dayNames;
    std::array<std::string, 7> abbreviatedDayNames;
};

}  // namespace engine
