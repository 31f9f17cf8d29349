/*
 * Fills the shared list window with the shop's title, line, rows and row renderer, reading the
 * manager afresh on each call, so that a refresh needs no data passed in.
 */
#include "qz/ui/displays/qiyu/leitai/LeitaiShopWindow.h"

#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiManager.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiShopListRender.h"

#include <string>

namespace qz::ui::displays::qiyu::leitai {

LeitaiShopWindow::LeitaiShopWindow() : RingListWindow({"title_ltsd", 20, 150, 70, false}) {}

LeitaiShopWindow::~LeitaiShopWindow() = default;

void LeitaiShopWindow::refesh()
{
    refill();
}

// Without a manager the line is empty; with one but no shop reply yet, points and rank both read
// 0. A score of 120 and a rank of 3 end the line with "当前积分:120", a tab and "最新排名:3".
std::string LeitaiShopWindow::infoText() const
{
    const auto* ring = data::manager<LeitaiManager>();
    if (!ring) return {};
    const auto& shop = ring->ShopData();
    return ring->getShopInfo() + "\n当前积分:" + std::to_string(shop ? shop->score : 0) +
           "\t最新排名:" + std::to_string(shop ? shop->rank : 0);
}

std::shared_ptr<kit::data::ListCollection> LeitaiShopWindow::rows(const AtlasPtr& page, const AtlasPtr& numbers) const
{
    const auto* ring = data::manager<LeitaiManager>();
    return ring ? ring->getShopListData(base::Value(page), base::Value(numbers)) : nullptr;
}

components::QzList::RendererClass LeitaiShopWindow::rowClass() const
{
    return components::QzList::RendererClass::of<LeitaiShopListRender>();
}

} // namespace qz::ui::displays::qiyu::leitai
