#pragma once
// What the tutoring module's replies are handed to (the game client's tutoring listener).
#include <memory>

namespace qz::net::data::huodong {
class ZhidianQueryResult;
class ZhidianGainResult;
} // namespace qz::net::data::huodong

namespace qz::net::client::listeners {

class IZhidianListener {
public:
    virtual ~IZhidianListener() = default;

    virtual void onQueryResult(const std::shared_ptr<data::huodong::ZhidianQueryResult>& res) = 0;
    // A thanks; a refused one (succ false) comes the same way.
    virtual void onGainResult(const std::shared_ptr<data::huodong::ZhidianGainResult>& res) = 0;
};

} // namespace qz::net::client::listeners
