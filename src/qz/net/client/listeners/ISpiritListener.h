#pragma once
// What the ninja-way module's replies and pushes are handed to (the game client's ninja-way
// listener).
#include <memory>

namespace qz::net::data::player {
class SpiritPanelData;
class SpiritData;
class SpiritSoulRes;
class SpiritExchangeRes;
class SpiritLearnRes;
class SpiritMultiLearnRes;
} // namespace qz::net::data::player

namespace qz::net::client::listeners {

class ISpiritListener {
public:
    virtual ~ISpiritListener() = default;

    virtual void onOpen(const std::shared_ptr<data::player::SpiritPanelData>& panel) = 0;
    // The item levelled up; null when the reply carried no data.
    virtual void onLevelUp(const std::shared_ptr<data::player::SpiritData>& spirit) = 0;
    virtual void onQuerySoulRes(const std::shared_ptr<data::player::SpiritSoulRes>& res) = 0;
    virtual void onExchangeSpiritRes(const std::shared_ptr<data::player::SpiritExchangeRes>& res) = 0;
    virtual void onSpiritLearnRes(const std::shared_ptr<data::player::SpiritLearnRes>& res) = 0;
    // A batch practice's result (a push).
    virtual void onSpiritMultiLearnRes(const std::shared_ptr<data::player::SpiritMultiLearnRes>& res) = 0;
    // One item's new data (a push).
    virtual void onUpdateSpiritInfo(const std::shared_ptr<data::player::SpiritData>& spirit) = 0;
};

} // namespace qz::net::client::listeners
