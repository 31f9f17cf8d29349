#pragma once
// What the limited-time events' replies and pushes are handed to (the game client's limited-time
// events listener).
#include <cstdint>
#include <memory>

namespace qz::net::data::huodong::lt {
class LTHuodongRes;
}

namespace qz::net::client::listeners {

class ILTHuodongListener {
public:
    virtual ~ILTHuodongListener() = default;

    virtual void onLTQuery(const std::shared_ptr<data::huodong::lt::LTHuodongRes>& res) = 0;
    // A fresh list the server pushed.
    virtual void onLTUpdate(const std::shared_ptr<data::huodong::lt::LTHuodongRes>& res) = 0;
    // The outcome of a claim or exchange of entry `index` of event `id`.
    virtual void handleLTGain(bool ret, std::int32_t id, std::int32_t index) = 0;
    // The count the home screen shows as its gain tip.
    virtual void handleLTGainNum(std::int32_t num) = 0;
};

} // namespace qz::net::client::listeners
