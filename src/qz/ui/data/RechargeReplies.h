#pragma once
// What the web API's recharge pages answer, read apart from the requests that carry them
// (VipDataManager), so that each reader holds on any text: a reader never throws and never reads
// past its own budget.
//
//   charge.php      "OK" when the order is taken
//   get_money.php   the balance as an integer, or a payment order as a JSON object
//   activate.php    a code "1" to "4", or the id of the gift pack granted
#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qz::ui::data::recharge {

// The longest reply read, and the most a payment order's JSON may build.
inline constexpr std::size_t kMaxReplyBytes = std::size_t(64) << 10;

// Whether a recharge order was taken: the reply is exactly "OK".
bool chargeAccepted(std::string_view reply);
// The text of a recharge order's outcome: "成功充值" + (count × 10 + zengsong) + "元宝" when it was
// taken, "充值异常" otherwise.
std::string chargeText(std::string_view reply, std::int32_t count, std::int32_t zengsong);

// The balance: the reply read as an integer as the runtime converts it (blanks around it allowed,
// a fraction cut, a value beyond 32 bits wrapped); 0 for a text that is no number, and the empty one.
std::int32_t readBalance(std::string_view reply);

// The payment order: the reply's JSON object; none for a text that is not one (or too long).
std::optional<base::Value> readOrder(std::string_view reply);

// A gift code's reply: a gift pack granted (`gift`, nothing to tell), or the notice to show.
struct CDKeyOutcome {
    bool gift = false;
    std::string notice;
};
// "1" to "4" name the refusals; eight characters that read as the id of a gift pack ("LiBao") are
// the gift; anything else is "领取物品未知:" followed by the reply.
CDKeyOutcome readCDKeyReply(std::string_view reply);

// The notice of a charge result that is no success, by its `suc`.
std::string chargeFailText(std::int32_t suc);

// The time of a recharge order in seconds, from the clock's milliseconds (cut to whole ones): the
// shortest decimal that reads back as the same number, at most three decimals, without trailing
// zeros or a bare point ("1400000000", "1400000000.1", "1400000000.123").
std::string timeText(double milliseconds);

} // namespace qz::ui::data::recharge
