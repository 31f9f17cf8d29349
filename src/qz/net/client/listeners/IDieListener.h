#pragma once
// What the dice treasure hunt's replies are handed to (the game client's dice listener).
#include <memory>

namespace qz::net::data::huodong {
class DieOpenRes;
class Die;
class DieRes;
class DieGain;
} // namespace qz::net::data::huodong

namespace qz::net::client::listeners {

class IDieListener {
public:
    virtual ~IDieListener() = default;

    virtual void onOpenResult(const std::shared_ptr<data::huodong::DieOpenRes>& res) = 0;
    virtual void onQueryResult(const std::shared_ptr<data::huodong::Die>& board) = 0;
    virtual void onDieResult(const std::shared_ptr<data::huodong::DieRes>& res) = 0;
    virtual void onGainResult(const std::shared_ptr<data::huodong::DieGain>& gain) = 0;
};

} // namespace qz::net::client::listeners
