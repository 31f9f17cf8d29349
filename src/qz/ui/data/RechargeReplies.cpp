/*
 * Turns raw reply texts and result codes into typed values or player notices. The functions share
 * no state and need no order of calls; a text that fits no known form ends in a fallback value or
 * notice.
 */
#include "qz/ui/data/RechargeReplies.h"

#include "base/Ecma.h"
#include "base/Json.h"
#include "qz/common/enum/ItemType.h"

#include <cmath>
#include <exception>

namespace qz::ui::data::recharge {

bool chargeAccepted(std::string_view reply)
{
    return reply == "OK";
}

std::string chargeText(std::string_view reply, std::int32_t count, std::int32_t zengsong)
{
    if (!chargeAccepted(reply)) return "充值异常";
    // Widened before the multiplication: a count of 300000000 gives 3000000000, which a 32-bit
    // integer can't hold.
    const auto yuanbao = static_cast<std::int64_t>(count) * 10 + zengsong;
    return "成功充值" + std::to_string(yuanbao) + "元宝";
}

std::int32_t readBalance(std::string_view reply)
{
    if (reply.size() > kMaxReplyBytes) return 0;
    return base::Value(std::string(reply)).toInt();
}

std::optional<base::Value> readOrder(std::string_view reply)
{
    try {
        // A parse error and valid JSON that isn't an object, such as a bare number, both end in
        // nullopt.
        base::Value order = base::Json::parse(reply, kMaxReplyBytes);
        if (order.isObject()) return order;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

CDKeyOutcome readCDKeyReply(std::string_view reply)
{
    if (reply == "1") return {false, "兑换码错误"};
    if (reply == "2") return {false, "兑换码已经被使用过"};
    if (reply == "3") return {false, "已经领取过此类型的礼包，第二次领取"};
    if (reply == "4") return {false, "系统错误，请稍后再兑换"};
    if (reply.size() == 8) {
        const double id = base::Value(std::string(reply)).toNumber();
        // Checked before the cast, since converting a double outside the 32-bit range is
        // undefined.
        if (std::isfinite(id) && id == std::trunc(id) && std::fabs(id) < 2147483648.0) {
            const auto kind = common::enums::ItemType::getItemTypeByItemid(static_cast<std::int32_t>(id));
            if (kind && *kind == common::enums::ItemType::LiBao()) return {true, {}};
        }
    }
    return {false, "领取物品未知:" + std::string(reply)};
}

std::string chargeFailText(std::int32_t suc)
{
    switch (suc) {
    case 2: return "卡未激活或无效";
    case 3: return "卡已经使用过";
    case 4: return "卡已过期";
    case 5: return "系统忙,稍后再试";
    case 6: return "密码错误";
    case -1: return "签名错误";
    default: return "充值失败";
    }
}

std::string timeText(double milliseconds)
{
    // Beyond 2^53 ms (the year 287396) every reading is whole seconds' worth of digits already.
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) >= 9e15)
        return base::numberToString(std::trunc(milliseconds) / 1000);
    const auto ms = static_cast<std::int64_t>(std::trunc(milliseconds));
    std::string text = std::to_string(ms / 1000);
    std::int64_t fraction = ms % 1000;
    if (fraction < 0) {
        // Before 1970: the fraction is written after the sign of the whole part.
        fraction = -fraction;
        // Integer division drops the sign here: -500 ms gives 0 and must read "-0.5", while -1500
        // already gives "-1".
        if (ms / 1000 == 0) text = "-0";
    }
    if (fraction == 0) return text;
    std::string digits = std::to_string(fraction);
    // Restores leading zeros: 5 ms becomes "005", and 120 ms ends as "12" after trimming. A
    // nonzero fraction keeps the loop from emptying the text.
    digits.insert(0, 3 - digits.size(), '0');
    while (digits.back() == '0') digits.pop_back();
    return text + "." + digits;
}

} // namespace qz::ui::data::recharge
