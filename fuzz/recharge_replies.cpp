// The web API's recharge replies on arbitrary text: no reader throws; a recharge order is taken
// exactly on "OK"; an order is read exactly when the text is a JSON object; a gift code is a gift
// only for eight characters that name a gift pack, and every other reply has a notice; the time
// text of any clock reading reads back as the seconds it stands for.
#include "JsonText.h"
#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/TraceSwitch.h"
#include "base/Value.h"
#include "qz/ui/data/RechargeReplies.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

namespace recharge = qz::ui::data::recharge;

void check(bool ok)
{
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        base::dropTraces();
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    check(recharge::chargeAccepted(text) == (text == "OK"));
    const std::string said = recharge::chargeText(text, static_cast<std::int32_t>(size), 7);
    check(said == (text == "OK" ? "成功充值" + std::to_string(size * 10 + 7) + "元宝" : "充值异常"));

    (void)recharge::readBalance(text);
    const auto order = recharge::readOrder(text);
    if (size <= recharge::kMaxReplyBytes) check(order.has_value() == fuzzsupport::isJsonObject(text));
    if (order) check(order->isObject());

    const auto outcome = recharge::readCDKeyReply(text);
    if (outcome.gift) {
        check(size == 8);
        check(outcome.notice.empty());
    } else {
        check(!outcome.notice.empty());
    }

    if (size >= sizeof(double)) {
        double ms = 0;
        std::memcpy(&ms, data, sizeof ms);
        const std::string time = recharge::timeText(ms);
        if (std::isfinite(ms) && std::fabs(ms) < 9e15 && ms >= 0) {
            check(base::stringToNumber(time) == std::trunc(ms) / 1000);
            const auto point = time.find('.');
            check(point == std::string::npos || (time.size() - point - 1 <= 3 && time.back() != '0'));
        }
    }
    return 0;
}
