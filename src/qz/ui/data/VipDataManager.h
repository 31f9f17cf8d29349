#pragma once
// The VIP and recharge data manager (DataCenter::vipData): the first-recharge state the server
// pushes, the recharge pop-up's list (the first-recharge offer, then the tiers of "CzHuodong"), the
// VIP levels of the table "Vip", and the web API's recharge pages beside the game server:
//
//   charge.php      a recharge order, signed (MD5 over account, server id, amount, time and the
//                   settings' rechargeSigningKey)
//   req.php         a prepaid card
//   get_money.php   the platform currency balance, or a channel's payment order
//   activate.php    a gift code
//
// Each request is one form POST whose loader the manager holds until its reply or failure, so
// several may be under way at once; the replies are read by the functions of RechargeReplies.h.
// Neither the signing key, nor a card's number and password, nor the session sent as `account`
// is traced, shown or logged; the order's trace writes the digest as a signature, blotted.
//
// Before the first first-recharge state the list holds the tier rows only; a gift of fewer than
// two items gives the rows it has.
#include "qz/game/dataCenter/managers/IVipDataManager.h"

#include "base/Object.h"
#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class URLLoader;
}

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class VipDataManager final : public base::Object, public managers::IVipDataManager {
public:
    // The first-recharge gift pack, and the one used while the reset switch is on.
    static constexpr std::int32_t LIBAO_FIRST = 23000015;
    static constexpr std::int32_t LIBAO_RESET = 23000059;
    // The highest VIP level read from the table.
    static constexpr std::int32_t MAX_VIP_LEVEL = 19;

    using OnBalance = std::function<void(std::int32_t)>;

    ~VipDataManager() override;

    // The gift pack of the first-recharge offer (a record of "LiBao").
    std::int32_t libao_first = LIBAO_FIRST;
    // The last first-recharge state; null until the first one arrives.
    managers::Rec<managers::player::FirstChargeRes> firstChargeRes;
    // The tier rows of the list built last.
    base::Value chongzhiObjectArr = base::Value::array();

    std::shared_ptr<engine::display::DisplayObject> chongzhiPop() const override { return chongzhiPop_.lock(); }
    void setChongzhiPop(std::shared_ptr<engine::display::DisplayObject> value) override { chongzhiPop_ = value; }

    // The recharge list: the first-recharge entry {type, items} when there is one, then one tier
    // row {type "chongzhi", value, yuanbao, zengsong, index} per tier, the largest first.
    base::Value getChonZhiList();
    // The VIP level records 1, 2, ... of the record "vip" of "Vip", up to the first missing level,
    // at most MAX_VIP_LEVEL of them.
    base::Value getVipContent() const;
    // The player's VIP level (0 without a player record).
    std::int32_t vip() const;
    // Whether some VIP level's `libao` is that item.
    bool isVipLiBao(std::int32_t itemId) const;

    void onFirstChargeResult(const managers::Rec<managers::player::FirstChargeRes>& res) override;
    void onFirstChargeYuanbao(const managers::Rec<managers::player::FirstChargeYuanbaoRes>& res) override;
    void onUserChargeResult(const managers::Rec<managers::player::ChargeResult>& result) override;

    // The web API's requests.
    void requestChongZhi(std::int32_t count, std::int32_t zengsong);
    void requestYiBaoChongZhi(std::int32_t cardAmount, const std::string& cardNum, const std::string& cardPass,
                              const std::string& method);
    void requestZhifubaoChongZhi(std::int32_t amount);
    void requestQuery2Bi(OnBalance onBalance);
    void requestQuery91Bi(OnBalance onBalance, std::int32_t amount);
    void requestQueryUCBi(OnBalance onBalance, std::int32_t amount);
    void requestQuery360Bi(OnBalance onBalance, std::int32_t amount);
    void requestCDKey(const std::string& code);

    // The card recharge's outcome: the card pages closed, a notice, the busy indicator hidden.
    void onYiBaoChongZhiSuccess();
    void onYiBaoChongZhiFail(const std::string& message);

    // The requests under way.
    std::size_t requestsUnderWay() const { return loaders_.size(); }

    // The form fields of a request, in the order they are sent.
    using Fields = std::vector<std::pair<std::string, std::string>>;

private:
    enum class OrderUse { Pay91, Pay360, Parse };
    void requestOrder(OrderUse use, std::int32_t amount);
    // Posts `fields` (form-encoded) to `url`, reading the reply as text: `onReply` with it, or
    // `onFailure` on a transport error. The loader is held until one of them has run.
    void post(const std::string& url, const Fields& fields, std::function<void(const std::string&)> onReply,
              std::function<void()> onFailure);

    std::weak_ptr<engine::display::DisplayObject> chongzhiPop_;
    std::vector<std::shared_ptr<platform::URLLoader>> loaders_;
};

} // namespace qz::ui::data
