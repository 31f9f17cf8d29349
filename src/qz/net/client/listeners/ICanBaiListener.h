#pragma once
// What the exploration activity's replies are handed to (the game client's exploration listener).
#include <memory>

namespace qz::net::data::huodong {
class CanBaiQueryResult;
class CanBaiSignResult;
} // namespace qz::net::data::huodong

namespace qz::net::client::listeners {

class ICanBaiListener {
public:
    virtual ~ICanBaiListener() = default;

    virtual void onQueryResult(const std::shared_ptr<data::huodong::CanBaiQueryResult>& res) = 0;
    virtual void onSignResult(const std::shared_ptr<data::huodong::CanBaiSignResult>& res) = 0;
};

} // namespace qz::net::client::listeners
