/*
 * Shows a searchable guild list whose rows are rebuilt from each list the server delivers. The
 * constructor subscribes to the replies, initialize loads the atlas, and initUI lays out the page
 * from top to bottom before sending the first list request. Ranking and search deliveries take the
 * same path through shownGuilds and addFamilyCell, and an apply result is routed to its row by
 * guild id. Touches on rows go through _tap and the stripRows helpers, which work on _cells and
 * the scroll container together, so those two must stay in step.
 */
#include "qz/ui/displays/family/FamilyJoinPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/controls/TextInput.h"
#include "kit/core/PropertyProxy.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyInfoPopWindow.h"
#include "qz/ui/displays/family/FamilyJoinCell.h"
#include "qz/ui/displays/family/FamilyStripRows.h"
#include "qz/ui/displays/family/FamilyTable.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using Key = game::dataCenter::ClientDataType;
using qz::common::Constants;
using qz::common::QZUtil;
namespace banghui = net::data::banghui;

namespace {

// The guilds of a list delivery that are guilds, in order.
std::vector<std::shared_ptr<banghui::Banghui>> shownGuilds(const base::Value& value, bool skipFirst)
{
    // The leading entry is dropped by position, before the null entries go. For {null, A, B} with
    // skipFirst this keeps A and B; erasing the nulls first would lose guild A instead.
    auto guilds = FamilyDataManager::guildsOf(value);
    if (skipFirst && !guilds.empty()) guilds.erase(guilds.begin());
    // Counted after the leading entry has gone, so the trace reports just the entries that are no
    // guilds.
    const auto before = guilds.size();
    std::erase(guilds, nullptr);
    if (guilds.size() != before) {
        ::qz::common::Debug::qzTrace("FamilyJoinPage: " + std::to_string(before - guilds.size()) +
                                     " entries of the guild list are no guilds; left out");
    }
    return guilds;
}

} // namespace

FamilyJoinPage::FamilyJoinPage() : UIWindow(NORMAL)
{
    // Subscribed here, long before initUI sends its request, so the reply to that request finds
    // its handler in place.
    onData(Key::FAMILY_RANK_LIST, &FamilyJoinPage::onRankList);
    onData(Key::FAMILY_JOIN_SEARCH_RES, &FamilyJoinPage::onSearchResult);
    onData(Key::FAMILY_APPLY_RES, &FamilyJoinPage::onApplyRes);
    onData(Key::FAMILY_DETAIL, &FamilyJoinPage::onDetail);
}

void FamilyJoinPage::initialize()
{
    UIWindow::initialize();
    // The atlas has to be registered before loadAtlas starts the loading; initUI then fetches it
    // by the same name.
    addAtlas(ATLAS);
    loadAtlas();
}

void FamilyJoinPage::initUI()
{
    UIWindow::initUI();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);

    // The layout hangs on this head: the search row starts below its line, and the back button
    // takes the height of its title.
    const FamilyTableHead head = addTableHead(*this, atlas, "txt_joinfamily", 0x5C442A, 0);
    _tabPanel = head.title;
    const auto& line = head.line;

    _searchbg = scaledImage(atlas, "findTf_bg");
    _searchbg->setX(QZUtil::uiscaleNum(20));
    _searchbg->setY(line->y() + line->height() + QZUtil::uiscaleNum(5));
    addChild(_searchbg);

    _searchTf = base::make<kit::controls::TextInput>();
    _searchTf->setX(_searchbg->x());
    _searchTf->setY(_searchbg->y());
    // Width and height are kept at 1 or more, even if the background picture measures nothing.
    _searchTf->setWidth(std::max(1.0, _searchbg->width()));
    _searchTf->setHeight(std::max(1.0, _searchbg->height()));
    _searchTf->setPaddingBottom(5 * u);
    const auto props = _searchTf->textEditorProperties();
    props->set("textAlign", "center");
    props->set("verticalAlign", "center");
    props->set("fontFamily", "Verdana");
    props->set("fontSize", fonts::FontSize::NORMAL());
    props->set("color", 0xFFFFFE);
    props->set("editable", true);
    props->set("returnKeyLabel", "done");
    props->set("softKeyboardType", "default");
    // The placeholder is ordinary text in the field, not a prompt. The focus handlers and the
    // search therefore recognise it by comparing with DEFAULT_TXT, and a guild of exactly that
    // name cannot be searched for.
    _searchTf->setText(DEFAULT_TXT);
    _searchTf->addEventListener(kit::controls::TextInput::EVENT_FOCUS_IN,
                                EventDispatcher::Listener(this, &FamilyJoinPage::focusinlistener));
    _searchTf->addEventListener(kit::controls::TextInput::EVENT_FOCUS_OUT,
                                EventDispatcher::Listener(this, &FamilyJoinPage::focusoutlistener));
    addChild(_searchTf);

    const auto button = [&](const char* up, const char* down) {
        auto btn = components::listRender::pageButton(atlas, up, down);
        // Both callers right-align the button by its width straight afterwards, so its size has to
        // be settled here.
        btn->validateSize();
        btn->addEventListener(engine::events::Event::TRIGGERED,
                              EventDispatcher::Listener(this, &FamilyJoinPage::onTriggeredListener));
        addChild(btn);
        return btn;
    };
    _searchBtn = button("btn_find_click", "btn_find_clicked");
    _searchBtn->setX(W - _searchBtn->width() - QZUtil::uiscaleNum(20));
    _searchBtn->setY(_searchbg->y());

    _searchResult = base::make<kit::controls::ScrollContainer>();
    const double top = _searchbg->y() + _searchbg->height() + QZUtil::uiscaleNum(10);
    _searchResult->setWidth(W);
    _searchResult->setY(top);
    // The list fills what is left of the board, less a margin: with a board height of 800, top at
    // 200 and a margin of 10 it is 590 high. A board too short for that gives 0, not a negative
    // height.
    _searchResult->setHeight(std::max(0.0, Constants::MainBoardHeight - QZUtil::uiscaleNum(10) - top));
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setGap(QZUtil::uiscaleNum(5));
    layout->setHorizontalAlign("left");
    _searchResult->setLayout(layout);
    addChild(_searchResult);

    _backBtn = button("btn_back_click", "btn_back_clicked");
    _backBtn->setX(W - _backBtn->width() - QZUtil::uiscaleNum(20));
    _backBtn->setY(_tabPanel->y());

    // Sent last, when the container that receives the rows exists. Without a client the page stays
    // up with an empty list.
    if (auto* client = data::ManagerSupport::client("requestBanghuiList")) client->modBanghui()->requestBanghuiList();
}

void FamilyJoinPage::focusinlistener(engine::events::Event*)
{
    // Just the placeholder is cleared, so text the player typed earlier survives a second visit to
    // the field.
    if (_searchTf && _searchTf->text() == DEFAULT_TXT) _searchTf->setText("");
}

void FamilyJoinPage::focusoutlistener(engine::events::Event*)
{
    // Counterpart of focusinlistener: a field left empty gets the placeholder back, which
    // onTriggeredListener then treats as nothing to search for.
    if (_searchTf && _searchTf->text().empty()) _searchTf->setText(DEFAULT_TXT);
}

void FamilyJoinPage::onTriggeredListener(engine::events::Event* event)
{
    if (!event) return;
    // Search and back share this listener. Whatever is not the search button counts as back, so a
    // further button made with the same helper needs its own branch above the page swap.
    if (_searchBtn && event->currentTarget() == _searchBtn.get()) {
        const std::string text = _searchTf ? _searchTf->text() : DEFAULT_TXT;
        if (text == DEFAULT_TXT) return;
        if (auto* client = data::ManagerSupport::client("requestSearchBanghui"))
            client->modBanghui()->requestSearchBanghui(text);
        return;
    }
    data::ManagerSupport::swapPage(BACK_PAGE);
}

// Receives the touch events of the rows. _tap.follow turns them into the tapped row, and the
// delayed disposal is scheduled just when stripRows::open reports a change.
void FamilyJoinPage::onListHandler(engine::events::Event* event)
{
    // The old strips may hold the button whose touch is being dispatched: disposed next frame.
    if (stripRows::open(_cells, _tap.follow(event), _searchResult.get()))
        callater(Callater(this, [this] { disposeClosedStrips(); }));
}

void FamilyJoinPage::disposeClosedStrips()
{
    stripRows::disposeClosed(_cells);
}

void FamilyJoinPage::updateFamilyList()
{
    stripRows::relayout(_searchResult.get(), _cells);
}

void FamilyJoinPage::addFamilyCell(const std::vector<std::shared_ptr<banghui::Banghui>>& guilds)
{
    const auto atlas = getAtlas(ATLAS);
    // Each row gets the guild's shared pointer, not a copy of the record, so an `applied` written
    // by the row is seen by whoever else holds that guild.
    stripRows::replace(_cells, _searchResult.get(), EventDispatcher::Listener(this, &FamilyJoinPage::onListHandler),
                       guilds, [&](const auto& guild) { return base::make<FamilyJoinCell>(atlas, guild); });
}

void FamilyJoinPage::updateFamilyListView(const std::shared_ptr<banghui::BangApplyRes>& res)
{
    // onApplyRes passes on whatever recordOf yields, so a delivery without a usable record ends
    // here.
    if (!res) return;
    for (const auto& cell : _cells) {
        // dataCell() can be dereferenced without a check because the row's constructor replaces a
        // null record. The row updates its note and, if its strip is open, the join icons.
        if (cell->dataCell()->banghui_id == res->banghuiId) {
            cell->updateStatsTf(res->applied);
            return;
        }
    }
}

void FamilyJoinPage::onRankList(const base::Value& value)
{
    addFamilyCell(shownGuilds(value, true));
}

void FamilyJoinPage::onSearchResult(const base::Value& value)
{
    addFamilyCell(shownGuilds(value, false));
}

void FamilyJoinPage::onApplyRes(const base::Value& value)
{
    updateFamilyListView(components::listRender::recordOf<banghui::BangApplyRes>(value));
}

void FamilyJoinPage::onDetail(const base::Value& value)
{
    // The details request is sent by a row, but its answer is handled here, so it does not matter
    // whether that row has been replaced in the meantime.
    FamilyInfoPopWindow::open(value);
}

void FamilyJoinPage::dispose()
{
    // The rows leave the list first: they are disposed once, after it.
    const auto cells = stripRows::detach(_cells);
    // The local `cells` keeps the detached rows alive until the loop near the end, while the
    // container they were shown in is disposed here.
    disposeAndClear(_backBtn);
    disposeAndClear(_searchResult);
    disposeAndClear(_searchBtn);
    if (_searchTf) {
        // Removed before the field is disposed, so a focus change during the disposal cannot call
        // back into the page.
        _searchTf->removeEventListener(kit::controls::TextInput::EVENT_FOCUS_IN,
                                       EventDispatcher::Listener(this, &FamilyJoinPage::focusinlistener));
        _searchTf->removeEventListener(kit::controls::TextInput::EVENT_FOCUS_OUT,
                                       EventDispatcher::Listener(this, &FamilyJoinPage::focusoutlistener));
    }
    disposeAndClear(_searchTf);
    disposeAndClear(_searchbg);
    disposeAndClear(_tabPanel);
    for (const auto& cell : cells) cell->dispose();
    UIWindow::dispose();
}

} // namespace qz::ui::displays::family
