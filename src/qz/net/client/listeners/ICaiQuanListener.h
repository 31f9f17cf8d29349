#pragma once
// What the finger-guessing module's replies are handed to (the game client's finger-guessing
// listener).
#include <memory>

namespace qz::net::data::huodong {
class CaiQuanQueryResult;
class CaiQuanDoResult;
} // namespace qz::net::data::huodong

namespace qz::net::client::listeners {

class ICaiQuanListener {
public:
    virtual ~ICaiQuanListener() = default;

    virtual void onQueryResult(const std::shared_ptr<data::huodong::CaiQuanQueryResult>& res) = 0;
    // A lost game is an ordinary result, with success false.
    virtual void onDoResult(const std::shared_ptr<data::huodong::CaiQuanDoResult>& res) = 0;
};

} // namespace qz::net::client::listeners
