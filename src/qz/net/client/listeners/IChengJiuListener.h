#pragma once
// What the achievement module's push is handed to: an achievement whose state changed.
#include <memory>

namespace qz::net::data::player {
class ChengJiuInfo;
}

namespace qz::net::client::listeners {

class IChengJiuListener {
public:
    virtual ~IChengJiuListener() = default;

    virtual void onUpdateOne(const std::shared_ptr<data::player::ChengJiuInfo>& info) = 0;
};

} // namespace qz::net::client::listeners
