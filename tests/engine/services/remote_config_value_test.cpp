/*
 * Checks the text form of default values and the strict reading of text back into whole numbers,
 * decimals and booleans, where a form that does not fit throws.
 */
#include "engine/services/remote_config_value.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(RemoteConfigValueTest, DefaultsAreWrittenAsTheServiceReadsThem) {
    EXPECT_EQ(RemoteConfigValue::TextOf(int64_t{180}), "180");
    // Written from the float itself; widened to double first, 0.8f would show extra digits such as
    // 0.800000012.
    EXPECT_EQ(RemoteConfigValue::TextOf(0.8f), "0.8");
    EXPECT_EQ(RemoteConfigValue::TextOf(2.5), "2.5");
    EXPECT_EQ(RemoteConfigValue::TextOf(true), "true");
    EXPECT_EQ(RemoteConfigValue::TextOf(std::string("0,5,6")), "0,5,6");
}

TEST(RemoteConfigValueTest, FormsThatDoNotFitThrowAndEmptyTextIsZero) {
    EXPECT_EQ(RemoteConfigValue("-3").LongValue(), -3);
    EXPECT_EQ(RemoteConfigValue("").LongValue(), 0);
    EXPECT_THROW(RemoteConfigValue("abc").LongValue(), RemoteValueConversionError);
    // A decimal point is refused for a whole number, even when the fraction is zero.
    EXPECT_THROW(RemoteConfigValue("3.0").LongValue(), RemoteValueConversionError);
    EXPECT_EQ(RemoteConfigValue("3.5").DoubleValue(), 3.5);
    EXPECT_EQ(RemoteConfigValue("").DoubleValue(), 0.0);
    EXPECT_THROW(RemoteConfigValue("abc").DoubleValue(), RemoteValueConversionError);
    // Upper and lower case are treated alike, as "TRUE" and "OFF" show.
    for (const char* yes : {"1", "true", "TRUE", "t", "yes", "y", "on"})
        EXPECT_TRUE(RemoteConfigValue(yes).BooleanValue()) << yes;
    for (const char* no : {"", "0", "false", "f", "no", "n", "OFF"})
        EXPECT_FALSE(RemoteConfigValue(no).BooleanValue()) << no;
    // A number other than 0 or 1 is no boolean and throws, instead of counting as true.
    EXPECT_THROW(RemoteConfigValue("2").BooleanValue(), RemoteValueConversionError);
}

}  // namespace
}  // namespace engine
