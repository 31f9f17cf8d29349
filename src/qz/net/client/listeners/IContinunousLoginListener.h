#pragma once
// What the continuous-login events' replies and the home screen's push are handed to (the welfare
// module's second listener).
#include <memory>
#include <vector>

namespace qz::net::data::huodong {
class ContinuousLoginPrizeResult;
class ContinuousLoginQueryResult;
class ContinuousLoginState;
} // namespace qz::net::data::huodong

namespace qz::net::client::listeners {

class IContinunousLoginListener {
public:
    template <class R>
    using List = std::vector<std::shared_ptr<R>>;

    virtual ~IContinunousLoginListener() = default;

    // The running events, the newcomer event ("new") first when there is one.
    virtual void onQueryResult(const List<data::huodong::ContinuousLoginQueryResult>& results) = 0;
    // A claim the server granted: one entry per event in the reply.
    virtual void onGainResult(const List<data::huodong::ContinuousLoginPrizeResult>& results) = 0;
    // The home screen's state (a push).
    virtual void onFirstPageQueryResult(const std::shared_ptr<data::huodong::ContinuousLoginState>& state) = 0;
};

} // namespace qz::net::client::listeners
