#pragma once
// What the blessed-land draw's replies are handed to (the game client's welfare listener).
#include <memory>

namespace qz::net::data::huodong {
class FudiGainResult;
class FudiQueryResult;
} // namespace qz::net::data::huodong

namespace qz::net::client::listeners {

class IFudiListener {
public:
    virtual ~IFudiListener() = default;

    virtual void onQueryResult(const std::shared_ptr<data::huodong::FudiQueryResult>& res) = 0;
    virtual void onGainResult(const std::shared_ptr<data::huodong::FudiGainResult>& res) = 0;
};

} // namespace qz::net::client::listeners
