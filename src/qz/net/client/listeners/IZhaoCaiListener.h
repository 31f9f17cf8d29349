#pragma once
// What the lucky cat's replies and pushes are handed to (the game client's lucky-cat listener, which
// stamps the state with the time it arrived).
#include <memory>

namespace qz::net::data::huodong {
class ZhaoCaiRes;
class ZhaoCaiResult;
class ZhaoCaiMessege;
} // namespace qz::net::data::huodong

namespace qz::net::client::listeners {

class IZhaoCaiListener {
public:
    virtual ~IZhaoCaiListener() = default;

    virtual void onQueryResult(const std::shared_ptr<data::huodong::ZhaoCaiRes>& res) = 0;
    virtual void onZhaoCaiResult(const std::shared_ptr<data::huodong::ZhaoCaiResult>& res) = 0;
    // A ticker message (a push).
    virtual void onZhaoCaiMessege(const std::shared_ptr<data::huodong::ZhaoCaiMessege>& message) = 0;
};

} // namespace qz::net::client::listeners
