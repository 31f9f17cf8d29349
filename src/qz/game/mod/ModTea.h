#pragma once
// The feast's listener: every reply is traced and delivered; choosing a tea bag redraws the menu
// as the query does.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/ITeaListener.h"
#include "qz/net/data/huodong/TeaRecords.h"

namespace qz::game::mod {

class ModTea final : public ModBase, public net::client::listeners::ITeaListener {
public:
    void onQueryTea(const std::shared_ptr<net::data::huodong::TeaQueryResult>& res) override
    {
        deliver(Key::KAOROU_DIANCAN_RES, traced("ModTea.onQueryTea ", res));
    }
    void onRequestChooseTeaBag(const std::shared_ptr<net::data::huodong::TeaQueryResult>& res) override
    {
        deliver(Key::KAOROU_DIANCAN_RES, traced("ModTea.onRequestChooseTeaBag ", res));
    }
    void onRequestDrink(const std::shared_ptr<net::data::huodong::TeaQueryResult>& res) override
    {
        deliver(Key::KAOROU_KAICHI_RES, traced("ModTea.onRequestDrink ", res));
    }
    void onRequestExchange(const std::shared_ptr<net::data::huodong::TeaQueryResult>& res) override
    {
        deliver(Key::KAOROU_DUIHUAN_RES, traced("ModTea.onRequestExchange ", res));
    }
};

} // namespace qz::game::mod
