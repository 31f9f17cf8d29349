/*
 * Stacks three recruit cards and feeds them from one reply. The constructor requests the state,
 * initialisation builds the cards, and setData() hands out the records by position, so the order
 * of the cards and the order of the record array must stay in step. addToCache() halts the
 * countdowns, which start again when a cooling record next arrives.
 */
#include "qz/ui/displays/store/GetPartnerView.h"

#include "engine/display/DisplayObjectContainer.h"
#include "qz/common/Constants.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/store/GetPartnerCell.h"

namespace qz::ui::displays::store {

using qz::common::Constants;

GetPartnerView::GetPartnerView(std::shared_ptr<engine::textures::TextureAtlas> atlas)
    : _atlas(std::move(atlas)), _handle(data::manager<data::CashShopDataManager>())
{
    if (_handle) _handle->requestRecruitCooldown();
}

GetPartnerView::~GetPartnerView() = default;

void GetPartnerView::initialize()
{
    QZKitControl::initialize();
    initUI();
}

void GetPartnerView::initUI()
{
    const double parentY = parent() ? parent()->y() : 0;
    for (std::int32_t i = 0; i < 3; ++i) {
        auto cell = base::make<GetPartnerCell>(3 - i, _atlas);
        // Four equal gaps surround three cards: a board of 1000, a parent at 100 and cards 200
        // high give a gap of 75 and tops at 75, 350 and 625.
        const double gap = (Constants::MainBoardHeight - parentY - 3 * cell->height()) / 4;
        cell->setY(gap + i * (gap + cell->height()));
        addChild(cell);
        cell->setX(std::int32_t(Constants::StageWidth - cell->width()) >> 1);
        _cells.push_back(cell);
    }
    _cells.front()->showGuide();
}

void GetPartnerView::setData(std::string_view key, const base::Value& data)
{
    if (key != KEY) return;
    auto record = components::listRender::recordOf<net::data::cashshop::RecruitInfoRes>(data);
    if (!record) return;
    _data = record;
    const std::shared_ptr<net::data::cashshop::RecruitInfo> kinds[] = {record->t3, record->t2, record->t1};
    // With no cards built yet the loop does nothing and the record is only stored. A null kind
    // leaves its card as it was.
    for (std::size_t i = 0; i < _cells.size() && i < 3; ++i) _cells[i]->show(kinds[i]);
}

void GetPartnerView::addToCache()
{
    for (const auto& cell : _cells) cell->stopTimer();
}

void GetPartnerView::dispose()
{
    QZKitControl::dispose();
    _cells.clear();
    _atlas.reset();
    _data.reset();
    _handle = nullptr;
}

} // namespace qz::ui::displays::store
