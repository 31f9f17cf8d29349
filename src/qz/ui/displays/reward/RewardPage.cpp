/*
 * Three data-centre notifications feed this page, and each delivery becomes cells of a horizontal
 * pager plus entries of the header strip. The cells, the pager's pages and the strip's provider
 * run in parallel, so one position means the same event in all three, and _currentPage and the
 * manager's activityPage are indexes into that order. Header taps enter through onPageChanged,
 * which moves the pager, while swipes enter through list_scrollHandler, which moves the strip.
 * initUI has to build the strip before the request goes out, since the delivery handler measures
 * from it.
 */
#include "qz/ui/displays/reward/RewardPage.h"

#include "kit/data/Vector.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/LTHuodongProcessor.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RewardDataManager.h"
#include "qz/ui/displays/reward/RewardCell.h"

#include <utility>

namespace qz::ui::displays::reward {

namespace {

using data::ManagerSupport;
using qz::common::Constants;
using Key = game::dataCenter::ClientDataType;

data::RewardDataManager* manager()
{
    return data::manager<data::RewardDataManager>();
}

} // namespace

RewardPage::RewardPage(std::int32_t type) : UIWindow(type)
{
    // Subscribed from construction on, so a delivery can come before the page is built; the stage
    // and atlas tests in delivered() hold such a delivery back.
    onData(Key::REWARD_PAGE, &RewardPage::onRewardPage);
    onData(Key::REWARD_UPDATE, &RewardPage::onRewardUpdate);
    onData(Key::REWARD_GET_GAIN, &RewardPage::onGain);
}

RewardPage::~RewardPage() = default;

void RewardPage::initialize()
{
    UIWindow::initialize();
    if (auto* handle = manager()) handle->initData();
    loadAtlasComplete(); // no atlas of its own
}

void RewardPage::initUI()
{
    UIWindow::initUI();
    _headerList = base::make<components::RewardHeaderList>();
    _headerList->setY(45 * Constants::uiScale());
    _headerList->pageChangedFun =
        components::HeaderStrip::PageFunction(this, [this](std::int32_t index) { onPageChanged(index); });
    addChild(_headerList);
    _cells.clear();
    // Last, because onRewardPage reads the strip's position without a null test.
    requestData();
}

void RewardPage::requestData()
{
    common::Loading::showLoading(10, "");
    if (auto* client = ManagerSupport::client("requestLTQuery")) client->modLTHuodong()->requestLTQuery();
}

void RewardPage::showLoading()
{
    common::Loading::showLoading(10, "");
}

// A null delivery returns before the indicator is touched. Any other clears it ahead of the stage
// test, so an answer that reaches a page off the stage does not leave it up.
bool RewardPage::delivered(const base::Value& data) const
{
    if (data.isNullish()) return false;
    common::Loading::hideLoading();
    return inStage() && atlasLoadComplete();
}

void RewardPage::onRewardPage(const base::Value& data)
{
    if (!delivered(data)) return;
    auto* handle = manager();
    const base::Value events = handle ? handle->getRewardList() : base::Value();
    if (!events.isArray() || events.length() == 0) return;

    _cells.clear();
    // std::exchange empties the member before the removal runs, so anything reaching this page
    // meanwhile finds no pager.
    if (_scroll) std::exchange(_scroll, nullptr)->removeFromParent(true);
    _scroll = base::make<components::QzLayerPageList>("horizontal");
    const double top = _headerList->y() + 150 * Constants::uiScale();
    _scroll->setY(top);
    _scroll->setWidth(Constants::StageWidth);
    _scroll->setHeight(Constants::MainBoardHeight - top);
    _scroll->setOnScrollComplete(
        components::QzLayerPageList::PageFunction(this, [this](std::int32_t index) { list_scrollHandler(index); }));
    addChild(_scroll);
    // Static, and set before the loop below hands the cells their data; it is the board height
    // left under the strip.
    data::RewardDataManager::pageHeight = Constants::MainBoardHeight - top;

    std::vector<base::Value> headers;
    std::int32_t first = -1;
    events.forEachElement([&](const base::Value& event) {
        auto cell = base::make<RewardCell>();
        cell->setData(Key::REWARD_PAGE, event);
        _cells.push_back(cell);
        _scroll->addCell(cell);
        headers.push_back(ManagerSupport::plain(event)); // the strip reads plain properties
        // The cell is already in _cells, hence the minus one: if the third event is the first with
        // a prize, the size is 3 and first becomes 2. Later events no longer pass the first < 0
        // test.
        if (first < 0 && ManagerSupport::property(event, "prizeNum").toNumber() != 0)
            first = std::int32_t(_cells.size()) - 1;
    });
    _headerList->setDataProvider(base::make<kit::data::ObjectVector>(std::move(headers)));
    // Forced, because _currentPage may hold the same index from the previous list while the new
    // pager still has to be positioned.
    onPageChanged(first < 0 ? 0 : first, true);
}

void RewardPage::onRewardUpdate(const base::Value& data)
{
    if (!delivered(data) || _cells.empty()) return;
    auto* handle = manager();
    const base::Value updates = handle ? handle->getUpdateList() : base::Value();
    if (!updates.isArray() || updates.length() == 0) return;
    const auto provider = _headerList ? _headerList->dataProvider() : nullptr;
    bool changed = false;
    for (std::size_t p = 0; p < _cells.size(); ++p) {
        const double id = ManagerSupport::property(_cells[p]->data(), "id").toNumber();
        updates.forEachElement([&](const base::Value& update) {
            if (ManagerSupport::property(update, "id").toNumber() != id) return;
            _cells[p]->setData(Key::REWARD_UPDATE, update);
            // The provider is edited in place, so the index is checked against its own length and
            // not only against the cells.
            if (provider && std::int32_t(p) < provider->length()) {
                provider->items()[p] = ManagerSupport::plain(update);
                changed = true;
            }
        });
    }
    // Handed over once after both loops, however many entries were replaced.
    if (changed) _headerList->setDataProvider(provider);
}

void RewardPage::onGain(const base::Value& data)
{
    (void)delivered(data);
}

void RewardPage::onPageChanged(std::int32_t index, bool force)
{
    if (index == _currentPage && !force) return;
    _currentPage = index;
    if (auto* handle = manager()) handle->activityPage = index;
    if (_scroll) {
        _scroll->setQiYuCellInitState(index);
        _scroll->scrollToPageIndex(index);
    }
}

void RewardPage::list_scrollHandler(std::int32_t index)
{
    // Stored before the strip is told: should the strip answer with pageChangedFun for this index,
    // onPageChanged returns at its first test and starts no second scroll.
    _currentPage = index;
    if (auto* handle = manager()) handle->activityPage = index;
    if (_headerList) _headerList->setSelectedItemIndex(index);
}

std::shared_ptr<RewardCell> RewardPage::curentPageView() const
{
    // Covers -1, the value before the first delivery, as well as an index past the last cell.
    if (_currentPage < 0 || std::size_t(_currentPage) >= _cells.size()) return nullptr;
    return _cells[std::size_t(_currentPage)];
}

void RewardPage::dispose()
{
    if (_scroll) std::exchange(_scroll, nullptr)->removeFromParent(true);
    if (_headerList) std::exchange(_headerList, nullptr)->removeFromParent(true);
    // _cells still shares ownership after the pager is gone, so each cell is alive here and is
    // disposed explicitly, from the last to the first.
    while (!_cells.empty()) {
        _cells.back()->dispose();
        _cells.pop_back();
    }
    UIWindow::dispose();
}

} // namespace qz::ui::displays::reward
