#pragma once
// Module 20, the welfare module: the blessed-land draw (the server draws, the client animates) and
// the continuous-login events (several at once, the newcomer event under the key "new"), with the
// state the home screen shows. Two listeners: `listener` for the draw, `loginListener` for the
// continuous-login events.
//
// The continuous-login replies (11, 12) are objects keyed by event: each entry becomes a record
// keyed by its event, the newcomer event first. A claim (12) whose `success` is not loosely equal
// to 1 shows the player "领取奖励错误！" and is handed to nobody. A reply to either without data is
// read as an empty object (traced).
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class IContinunousLoginListener;
class IFudiListener;
} // namespace qz::net::client::listeners

namespace qz::net::client::handlers {

class FudiProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_QUERY = 1;
    static constexpr std::int32_t ACT_GAIN = 2;
    static constexpr std::int32_t LANDING_ACT_QUERY = 11;
    static constexpr std::int32_t LANDING_ACT_GAIN = 12;
    static constexpr std::int32_t FIRSTPAGE_ACT_QUERY = 13;

    // The key of the newcomer event.
    static constexpr const char* NEW_HUODONG = "new";
    static constexpr const char* GAIN_ERROR_NOTICE = "领取奖励错误！";

    FudiProcessor();

    std::weak_ptr<listeners::IFudiListener> listener;
    std::weak_ptr<listeners::IContinunousLoginListener> loginListener;

    // {isRequestFudis}: today's draws, with the pools' definitions when asked for.
    void requestQuery(bool isRequestFudis);
    // {fudiId}: one draw from the pool.
    void requestGain(std::int32_t fudiId);
    // {}.
    void requestQueryForContinuousLogin();
    // {huoDongId, pos}: the event's key and the day whose prize is claimed, counted from 1.
    void requestGainForContinuousLogin(const std::optional<std::string>& huoDongId, std::int32_t pos);

protected:
    void onInit() override;

private:
    void handleQueryResultForLogin(std::int32_t act, const base::Value& data);
    void handleGainResultForLogin(std::int32_t act, const base::Value& data);
};

} // namespace qz::net::client::handlers
