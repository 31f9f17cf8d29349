#pragma once
// What the technique module's replies are handed to (the technique screens' listener).
#include <memory>

namespace qz::net::data::player {
class JueData;
class JueListData;
} // namespace qz::net::data::player

namespace qz::net::client::listeners {

class IJueListener {
public:
    virtual ~IJueListener() = default;

    virtual void onJueInfoList(const std::shared_ptr<data::player::JueListData>& list) = 0;
    // The technique after its upgrade.
    virtual void onUpgradeJue(const std::shared_ptr<data::player::JueData>& jue) = 0;
};

} // namespace qz::net::client::listeners
