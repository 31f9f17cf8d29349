/*
 * Pins down the helpers for time texts, digit padding, nested field reads, device scaling and the
 * log. The time and text tests depend on their arguments alone and need no fixture; the others
 * touch shared state, such as Constants, the traces and the storage folder, and run under the
 * common one.
 */
#include "qz/common/QZUtil.h"

#include "base/Value.h"
#include "qz/common/Constants.h"
#include "qz/common/InterfaceLink.h"
#include "support/CommonServicesFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using base::Value;
using qz::common::Constants;
using qz::common::QZUtil;

namespace {

using QZUtilTest = CommonServicesTest;

TEST(QZUtilTimeTexts, CountdownsAndTimeAgo)
{
    EXPECT_EQ(QZUtil::getFormatTime(3725), "01:02:05");
    // Hours are not folded into days: 90061 is 25 x 3600 + 60 + 1. Two digits are a minimum, so
    // 100 hours keeps all three.
    EXPECT_EQ(QZUtil::getFormatTime(90061), "25:01:01");
    EXPECT_EQ(QZUtil::getFormatTime(0), "00:00:00");
    EXPECT_EQ(QZUtil::getFormatTime(360000), "100:00:00");
    EXPECT_EQ(QZUtil::getFormatTimeCn(90061), "1天1小时1分钟1秒");
    EXPECT_EQ(QZUtil::getFormatTimeCn(59), "0天0小时0分钟59秒");
    // Whole hours are left out: 3725 is an hour, 2 minutes and 5 seconds, and only the last two
    // appear.
    EXPECT_EQ(QZUtil::getFormatTimeCn2(3725), "2分钟5秒");
    EXPECT_EQ(QZUtil::getFormatTimeCn2(90061), "1分钟1秒");

    // Only the largest unit is shown, rounded down, with values on both sides of each boundary.
    // Zero and negative ages read as one second; 2147483647 / 86400 is 24855 and a part.
    const std::pair<int, const char*> ago[] = {
        {-5, "1秒前"},     {0, "1秒前"},       {59, "59秒前"},     {60, "1分钟前"},
        {3599, "59分钟前"}, {3600, "1小时前"},  {86399, "23小时前"}, {86400, "1天前"},
        {2147483647, "24855天前"},
    };
    for (const auto& [s, text] : ago) EXPECT_EQ(QZUtil::getPopularFormatTimeString(s), text) << s;
}

TEST(QZUtilTexts, DigitsAndPadding)
{
    const char* capitals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "零"};
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(QZUtil::getCapitalNum(n), capitals[n]) << n;
    EXPECT_EQ(QZUtil::getCapitalNum(-1), "零");

    const std::pair<int, const char*> pad4[] = {{7, "0007"}, {0, "0000"}, {42, "0042"}, {123, "0123"},
                                                 {999, "0999"}, {1234, "1234"}, {-5, "-5"}};
    for (const auto& [n, text] : pad4) EXPECT_EQ(QZUtil::lpad4(n), text) << n;
    // One whole pad for each missing digit: three times "ab", although the result is longer than
    // four.
    EXPECT_EQ(QZUtil::lpad4(7, "ab"), "ababab7");
    EXPECT_EQ(QZUtil::lpad8(42), "00000042");
    EXPECT_EQ(QZUtil::lpad8(42, ""), "42");
    EXPECT_EQ(QZUtil::lpad8(42, std::nullopt), "42");
    // The sign counts as a character here, so "-42" gets five zeros; lpad4 leaves -5 unpadded.
    EXPECT_EQ(QZUtil::lpad8(-42), "00000-42");
    EXPECT_EQ(QZUtil::lpad8(42, "xyz"), "xyzxyz42");
    EXPECT_EQ(QZUtil::lpad8(123456789), "123456789");

    // Each of the two Chinese characters takes three bytes in UTF-8 and two in GB2312, and each
    // letter one: 8 and 6.
    EXPECT_EQ(QZUtil::getStringBytesLength("忍者ab", "utf-8"), 8);
    EXPECT_EQ(QZUtil::getStringBytesLength("忍者ab", "gb2312"), 6);
}

TEST_F(QZUtilTest, NestedFieldsAreReadWithoutThrowing)
{
    const Value obj = Value::object({{"a", Value::object({{"b", 5}, {"n", nullptr}, {"list", Value::array({10, 20})}})}});
    EXPECT_EQ(QZUtil::getFromObject(obj, "a.b"), Value(5));
    EXPECT_EQ(QZUtil::getFromObject(obj, Value::array({"a", "b"})), Value(5));
    EXPECT_EQ(QZUtil::getFromObject(obj, "a.list.1"), Value(20));
    EXPECT_EQ(QZUtil::getFromObject(obj, Value()).identity(), obj.identity());
    EXPECT_TRUE(QZUtil::getFromObject(Value(), "a").isNull());
    // b holds 5, so the path cannot go on to c; the result is null and nothing is traced.
    EXPECT_TRUE(QZUtil::getFromObject(obj, "a.b.c.d").isNull());
    EXPECT_TRUE(traces.empty());

    // A missing member is silent; a present one holding null is traced.
    EXPECT_TRUE(QZUtil::getFromObject(obj, "a.c").isNull());
    EXPECT_TRUE(traces.empty());
    EXPECT_TRUE(QZUtil::getFromObject(obj, "a.n").isNull());
    EXPECT_EQ(traces, (std::vector<std::string>{"Warning：getFromObject：找不到n"}));
}

TEST_F(QZUtilTest, LengthsScaleToTheDevice)
{
    Constants::StageWidth = 768;
    Constants::StageHeight = 1024;
    Constants::refreshRatioScreen();
    Constants::DeviceDPI = 489;
    EXPECT_TRUE(std::isnan(QZUtil::numberDPITrans(10))) << "before the shell set RatioDPI";
    Constants::RatioDPI = 326.0 / 489;
    EXPECT_DOUBLE_EQ(QZUtil::numberDPITrans(10), 15);
    // 72 points are one inch: 489 pixels on this device, 326 in the design.
    EXPECT_DOUBLE_EQ(QZUtil::numberDPITransPC(72), 489);
    EXPECT_DOUBLE_EQ(QZUtil::numberDesignDPITransPC(72), 326);
    EXPECT_NEAR(QZUtil::uiscaleNum(30), 32, 1e-9);
    EXPECT_DOUBLE_EQ(QZUtil::Reverse72(), 1.0 / 72);
    // The interface shell's size: int(size x 326 / 72 x uiScale).
    EXPECT_EQ(QZUtil::getFontDPI(6), 28);
    EXPECT_EQ(qz::common::InterfaceLink::current().normalFontSize(), 28);
}

TEST_F(QZUtilTest, TheLogGoesUnderTheStorageRoot)
{
    QZUtil::log("第一");
    QZUtil::log("second");
    // The second call replaced the text of the first instead of adding to it.
    EXPECT_EQ(storageText("quillframe/qzlog.txt"), "second");
}

} // namespace
