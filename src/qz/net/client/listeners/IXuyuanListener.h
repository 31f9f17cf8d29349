#pragma once
// What the wish tree's replies are handed to (the game client's wish listener).
#include <memory>

namespace qz::net::data::huodong {
class XuyuanData;
class XuyuanRes;
} // namespace qz::net::data::huodong

namespace qz::net::client::listeners {

class IXuyuanListener {
public:
    virtual ~IXuyuanListener() = default;

    virtual void onQueryResult(const std::shared_ptr<data::huodong::XuyuanData>& data) = 0;
    virtual void onXuyuanResult(const std::shared_ptr<data::huodong::XuyuanRes>& res) = 0;
};

} // namespace qz::net::client::listeners
