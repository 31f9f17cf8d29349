/*
 * Traces every reply, then delivers it under a key, hands it to data().rendaoData, or, for a
 * level-up, does both. Each delivered reply has its own key, so a screen can tell the results
 * apart without looking into the record.
 */
#include "qz/game/mod/ModSpirit.h"

#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRenDaoManager.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SpiritRecords.h"

namespace qz::game::mod {

using dataCenter::ClientDataType;

void ModSpirit::onOpen(const std::shared_ptr<net::data::player::SpiritPanelData>& panel)
{
    trace("ModSpirit.onOpen ", panel);
    deliver(ClientDataType::OPEN_RENDAO_PAGE, panel);
}

void ModSpirit::onLevelUp(const std::shared_ptr<net::data::player::SpiritData>& spirit)
{
    trace("ModSpirit.onLevelUp ", spirit);
    // The success is delivered before the manager is given the new spirit, so a receiver should
    // take the new values from the delivered record and not count on the manager having them yet.
    deliver(ClientDataType::SHENGJI_RENDAO_SUCCESS, spirit);
    // The same manager call as in onUpdateSpiritInfo, so a level-up and a plain update change the
    // manager's data in one way.
    data().rendaoData->onUpdateSpiritInfo(spirit);
}

void ModSpirit::onQuerySoulRes(const std::shared_ptr<net::data::player::SpiritSoulRes>& res)
{
    trace("ModSpirit.onQuerySoulRes ", res);
    deliver(ClientDataType::REQUEST_JINGQI_RENDAO_PAGE, res);
}

void ModSpirit::onExchangeSpiritRes(const std::shared_ptr<net::data::player::SpiritExchangeRes>& res)
{
    trace("ModSpirit.onExchangeSpiritRes ", res);
    deliver(ClientDataType::DUIHUAN_JINGQI_SUCCESS, res);
}

void ModSpirit::onSpiritLearnRes(const std::shared_ptr<net::data::player::SpiritLearnRes>& res)
{
    trace("ModSpirit.onSpiritLearnRes ", res);
    deliver(ClientDataType::XIUXI_RENDAO_SUCCESS, res);
}

void ModSpirit::onSpiritMultiLearnRes(const std::shared_ptr<net::data::player::SpiritMultiLearnRes>& res)
{
    trace("ModSpirit.onSpiritMultiLearnRes ", res);
    // Learning several times has its own record type and key, apart from the single
    // XIUXI_RENDAO_SUCCESS.
    deliver(ClientDataType::XIUXI_RENDAO_TEN_SUCCESS, res);
}

void ModSpirit::onUpdateSpiritInfo(const std::shared_ptr<net::data::player::SpiritData>& spirit)
{
    trace("ModSpirit.onUpdateSpiritInfo ", spirit);
    data().rendaoData->onUpdateSpiritInfo(spirit);
}

} // namespace qz::game::mod
