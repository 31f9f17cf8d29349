#pragma once
// The ninja-way module's listener: the panel, the essence, exchange and practice results are
// delivered under their keys; item updates go to the ninja-way manager, and a level-up does both.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/ISpiritListener.h"

namespace qz::game::mod {

class ModSpirit final : public ModBase, public net::client::listeners::ISpiritListener {
public:
    void onOpen(const std::shared_ptr<net::data::player::SpiritPanelData>& panel) override;
    // The screens are told the level-up first, then the manager updates its lists as for any item change.
    void onLevelUp(const std::shared_ptr<net::data::player::SpiritData>& spirit) override;
    void onQuerySoulRes(const std::shared_ptr<net::data::player::SpiritSoulRes>& res) override;
    void onExchangeSpiritRes(const std::shared_ptr<net::data::player::SpiritExchangeRes>& res) override;
    void onSpiritLearnRes(const std::shared_ptr<net::data::player::SpiritLearnRes>& res) override;
    void onSpiritMultiLearnRes(const std::shared_ptr<net::data::player::SpiritMultiLearnRes>& res) override;
    void onUpdateSpiritInfo(const std::shared_ptr<net::data::player::SpiritData>& spirit) override;
};

} // namespace qz::game::mod
