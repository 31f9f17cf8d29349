#pragma once
// What the stamina meals' replies are handed to (the game client's meal listener).
#include <memory>

namespace qz::net::data::huodong {
class ChiJiRes;
}

namespace qz::net::client::listeners {

class IChiJiListener {
public:
    virtual ~IChiJiListener() = default;

    virtual void onQueryResult(const std::shared_ptr<data::huodong::ChiJiRes>& res) = 0;
    virtual void onEatResult(const std::shared_ptr<data::huodong::ChiJiRes>& res) = 0;
};

} // namespace qz::net::client::listeners
