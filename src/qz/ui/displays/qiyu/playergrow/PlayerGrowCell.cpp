/*
 * Builds the growth fund page in two stages. initBaseView() makes the fixed part (background,
 * offer, buttons) once per view, as soon as the atlas is loaded and createUIWidthData() has been
 * called, in either order; updateView() then settles the buttons and redraws the list for each
 * record. _data only tells that a record has come in, while the buttons' state is read from the
 * record in the store. removeDisExceptData() takes the view down but keeps _data, so the next
 * build can draw at once.
 */
#include "qz/ui/displays/qiyu/playergrow/PlayerGrowCell.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/LevelPrizeProcessor.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/playergrow/PlayerGrowElementRender.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace qz::ui::displays::qiyu::playergrow {

namespace {

using net::data::huodong::GrowHuodongQueryRes;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::ui::fonts::FontSize;

constexpr const char* KEY = "playergrowOpen";
constexpr double kHeight = 700;

double u()
{
    return Constants::uiScale();
}

base::Value growPrize()
{
    return qz::common::dat::DatTool::getDatObj("Huodong", "GrowPrize");
}

// The return levels in numeric order, with their amounts.
std::vector<std::pair<std::string, base::Value>> gains()
{
    std::vector<std::pair<std::string, base::Value>> out;
    const base::Value all = data::ManagerSupport::property(growPrize(), "gains");
    // Without a table of amounts the result is empty, which gives a total of 0 and a list without
    // rows.
    if (!all.isObject()) return out;
    for (const std::string& key : all.keys()) out.emplace_back(key, all.get(key));
    // The keys are text, so they are compared as numbers: "9" comes before "10", which a text
    // order would reverse.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return base::Value(a.first).toNumber() < base::Value(b.first).toNumber();
    });
    return out;
}

std::shared_ptr<GrowHuodongQueryRes> storedRecord()
{
    // Looked up anew on each call, so the caller sees what the store holds at that moment.
    return components::listRender::recordOf<GrowHuodongQueryRes>(data::ManagerSupport::storedValue(KEY));
}

void notice(const std::string& text)
{
    qz::game::handlers::GameHandle::getInstance().addSystemNotice(text);
}

// A centred bold label as wide and high as its text.
std::shared_ptr<engine::text::TextField> getText(const std::string& text, std::uint32_t color)
{
    const std::int32_t size = FontSize::getFontSizeFromPC(5);
    const double width = QZUtil::getTextWidth(text, size, true);
    const double height = QZUtil::getTextHeight(width, text, size, true);
    // The measured size is cut to whole units and kept at 1 or more, so an empty text still gets a
    // valid field.
    auto field = base::make<engine::text::TextField>(
        std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), text, "Verdana", size, color, true);
    field->setHAlign("center");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

} // namespace

PlayerGrowCell::PlayerGrowCell() : HubCell(false)
{
    // The id goes to every row through its data; the callback refreshes the list when the pool
    // reports that it has loaded.
    _poolId = poolId(base::Callback<void()>(this, &PlayerGrowCell::faceLoadComplete));
    if (data::ManagerSupport::storedValue(KEY).isNullish()) {
        if (const auto client = data::ManagerSupport::client("requestQueryGrowPrize"))
            client->modLevelPrize()->requestQueryGrowPrize(0);
    }
}

PlayerGrowCell::~PlayerGrowCell() = default;

std::int64_t PlayerGrowCell::totalGains()
{
    std::int64_t total = 0;
    for (const auto& [level, money] : gains()) total += money.toInt();
    return total;
}

double PlayerGrowCell::width() const
{
    // A fixed size, not one measured from the children: the background is scaled to cover the page
    // and may reach past its edges.
    return Constants::StageWidth;
}

double PlayerGrowCell::height() const
{
    return kHeight;
}

void PlayerGrowCell::initialize()
{
    HubCell::initialize();
    // initBaseView() draws from both atlases, so both are named before the load starts.
    addAtlas(ATLAS);
    addAtlas(TITLE_ATLAS);
    loadAtlas();
    frameWhenAlone(kHeight);
}

void PlayerGrowCell::initUI()
{
    HubCell::initUI();
    _atlas = getAtlas(ATLAS);
    // If createUIWidthData() has not been called yet, only the atlas is kept here and that call
    // builds the view later.
    if (_isCreate) initBaseView();
}

void PlayerGrowCell::createUIWidthData()
{
    if (_isCreate) return;
    _isCreate = true;
    // With the atlas still loading, _isCreate alone is set, and initUI() does the build.
    if (atlasLoadComplete()) initBaseView();
}

void PlayerGrowCell::setData(std::string_view, const base::Value& data)
{
    // A null value leaves the last record and the display as they are.
    if (data.isNullish()) return;
    _data = components::listRender::recordOf<GrowHuodongQueryRes>(data);
    // Only a built view is redrawn: a stripped page carries no display.
    if (baseBuilt_ && inStage() && atlasLoadComplete()) updateView();
}

void PlayerGrowCell::initBaseView()
{
    if (baseBuilt_) return;
    baseBuilt_ = true;
    const double s = u();
    const double W = Constants::StageWidth;
    const double H = hubPageHeight();

    auto bg = QZUtil::getImage("PLAYGROW_BG", _atlas);
    // The larger ratio makes the picture cover the page in both directions, and the centring below
    // cuts the excess equally on both sides. For a page of 640 by 960 and a picture of 640 by 800
    // the ratios are 1 and 1.2; the picture becomes 768 wide and starts at x -64.
    bg->setScale(std::max(W / bg->width(), H / bg->height()));
    bg->setX(std::trunc(W - bg->width()) / 2);
    bg->setY(std::trunc(H - bg->height()) / 2);
    addChild(bg);

    auto title = QZUtil::getImage("PLAYGROW_TITLE", _atlas);
    title->setScale(s);
    title->setX(std::trunc(W - title->width()) / 2);
    title->setY(20 * s);
    addChild(title);

    const base::Value info = data::ManagerSupport::property(growPrize(), "info");
    const std::int32_t price = data::ManagerSupport::property(info, "reqYuanbao").toInt();
    // The runs of blanks are room for what is laid over the lines further down: the fund's name in
    // the first two, then the total and the gold picture in the second. A change to the wording or
    // the font size shifts these gaps, so the offsets 90, 325 and 420 must be changed with it.
    const std::string texts[] = {"                 伴队长霸业之路，从现在开始，",
                                 "只要购买              ，总计可返还                         !",
                                 qz::common::Lang::substitute("或以上玩家可购买(需消耗{0}元宝)", price)};
    std::shared_ptr<engine::text::TextField> lines[3];
    double top = title->y() + title->height();
    for (int i = 0; i < 3; ++i) {
        lines[i] = getText(texts[i], 0xFFFF66);
        lines[i]->setX(std::trunc(W - lines[i]->width()) / 2);
        lines[i]->setY(top);
        top += lines[i]->height();
        addChild(lines[i]);
    }
    const auto picture = [&](std::string_view name, const QZUtil::AtlasArg& atlas, double x, double y) {
        auto image = QZUtil::getImage(name, atlas);
        image->setScale(s);
        image->setX(x);
        image->setY(y);
        addChild(image);
        return image;
    };
    picture("PLAYGROW_CZJX", _atlas, lines[0]->x(), lines[0]->y());
    picture("PLAYGROW_CZJX", _atlas, lines[1]->x() + 90 * s, lines[1]->y());
    picture("PLAYGROW_GLOD", _atlas, lines[1]->x() + 420 * s, lines[1]->y() - 5 * s);
    auto vip = picture("icon_vip3", getAtlas(TITLE_ATLAS), 0, lines[2]->y() - 5 * s);
    // The picture's width is known only once it is made and scaled, so it starts at x 0 and is
    // then moved to end where the third line begins.
    vip->setX(lines[2]->x() - vip->width());

    total_ =
        base::make<engine::text::TextField>(std::int32_t(100 * s), std::int32_t(30 * s), std::to_string(totalGains()),
                                            "Verdana", FontSize::getFontSizeFromPC(6), 0xF2DF11, true);
    total_->setHAlign("center");
    total_->setVAlign("top");
    total_->setTouchable(false);
    total_->setX(lines[1]->x() + 325 * s);
    total_->setY(lines[1]->y());
    addChild(total_);

    _btnReChange = components::listRender::pageButton(_atlas, "PLAYGROW_RECHANGE_1", "PLAYGROW_RECHANGE_2");
    _btnBuy = components::listRender::pageButton(_atlas, "PLAYGROW_BUY_1", "PLAYGROW_BUY_2");
    const double buttonsTop = vip->y() + vip->height() + 10 * s;
    _btnReChange->setY(buttonsTop);
    // The two buttons stand on either side of the page's middle with 40 scaled units between them.
    _btnReChange->setX(W / 2 - 20 * s - _btnReChange->width());
    _btnBuy->setY(buttonsTop);
    _btnBuy->setX(W / 2 + 20 * s);
    // Both possible tops of the list are noted now, because dropButtons() later removes the
    // buttons they are measured from. With buttons at y 300 and 60 high, the list starts at 360
    // beside them and at 300 once they are gone.
    _listY = std::int32_t(_btnBuy->y());
    _listY2 = std::int32_t(_btnBuy->y() + _btnBuy->height());
    for (const auto& button : {_btnReChange, _btnBuy}) {
        button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &PlayerGrowCell::onBuyHand));
        addChild(button);
    }

    if (_data) {
        updateView();
    } else {
        // Until the record comes there is no list, since only updateView() creates it. The rows
        // created then hide the busy indicator as they draw their buttons.
        if (const auto client = data::ManagerSupport::client("requestQueryGrowPrize"))
            client->modLevelPrize()->requestQueryGrowPrize(0);
        common::Loading::showLoading(10, "");
    }
}

void PlayerGrowCell::updateView()
{
    // The buttons go first: createCells() picks the list's top by whether _btnBuy still exists.
    updateBtnStatus();
    createCells();
}

void PlayerGrowCell::updateBtnStatus()
{
    const auto record = storedRecord();
    // A non-zero canFetch removes the buttons for the rest of this view; only a new initBaseView()
    // makes them again. A zero shows them, and without a stored record they stay as they are.
    if (record && record->canFetch != 0) {
        dropButtons();
    } else if (record && _btnBuy) {
        _btnBuy->setVisible(true);
        if (_btnReChange) _btnReChange->setVisible(true);
    }
}

void PlayerGrowCell::createCells()
{
    // The list is made anew for each record, so the old one must leave first or the two would lie
    // on top of each other.
    clearLayer();
    base::Value rows = base::Value::array();
    for (const auto& [level, money] : gains()) {
        // The row's applyData() reads the atlas and the pool from its data, so each row has to
        // carry them.
        rows.push(base::Value::object(
            {{"level", level}, {"money", money}, {"atlas", base::Value(_atlas)}, {"poolid", _poolId}}));
    }
    const double s = u();
    const double top = _btnBuy ? _listY2 : _listY;
    _layerScrollContainer = base::make<components::QzList>();
    _layerScrollContainer->setWidth(Constants::StageWidth);
    _layerScrollContainer->setY(top);
    // The list takes what is left of the page, less a margin, and never a negative height. At
    // scale 1 a page of 700 with a top of 360 leaves 700 - 360 - 45 = 295.
    _layerScrollContainer->setHeight(std::max(0.0, hubPageHeight() - top - 45 * s));
    _layerScrollContainer->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _layerScrollContainer->scrollerProperties()->set("verticalScrollPolicy", "on");
    _layerScrollContainer->setItemRendererType(components::QzList::RendererClass::of<PlayerGrowElementRender>());
    _layerScrollContainer->setDataProvider(data::ManagerSupport::collection(rows));
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setVerticalAlign(kit::layout::VerticalLayout::VERTICAL_ALIGN_MIDDLE);
    layout->setGap(QZUtil::numberDPITransPC(2));
    _layerScrollContainer->setLayout(layout);
    addChild(_layerScrollContainer);
}

void PlayerGrowCell::onBuyHand(engine::events::Event* event)
{
    // One listener serves both buttons, so the target tells which one was pressed. A dropped
    // button is null and matches nothing.
    const auto* target = event ? event->currentTarget() : nullptr;
    if (!target) return;
    if (_btnReChange && target == _btnReChange.get()) {
        data::Screens::popUp("ChongZhiPopWindow");
        return;
    }
    if (!_btnBuy || target != _btnBuy.get()) return;
    const auto* centre = data::ManagerSupport::dataCenter();
    const auto& player = centre ? centre->player : nullptr;
    // Without player data both values count as 0, which ends in the VIP notice and sends nothing.
    const std::int32_t vip = player ? player->vip : 0;
    const std::int32_t yuanbao = player ? player->yuanbao : 0;
    const std::int32_t price =
        data::ManagerSupport::property(data::ManagerSupport::property(growPrize(), "info"), "reqYuanbao").toInt();
    // The VIP level is tested before the balance, so a player below 3 gets this notice however
    // much he holds. A balance equal to the price is enough.
    if (vip < 3) {
        notice("VIP3或以上玩家才可以购买(需消耗1000元宝)！");
    } else if (yuanbao >= price) {
        notice("购买成功！");
        if (const auto client = data::ManagerSupport::client("requestBuyGrowPrize"))
            client->modLevelPrize()->requestBuyGrowPrize();
    } else {
        notice("队长，您的元宝不足，通过充值可获得元宝。");
    }
}

void PlayerGrowCell::faceLoadComplete()
{
    // The pool outlives the list, so it can report while the view is taken down; then there is
    // nothing to refresh.
    if (_layerScrollContainer) _layerScrollContainer->childrenFlatten();
}

void PlayerGrowCell::clearLayer()
{
    // The member is emptied before the list is removed, so code that runs during the removal
    // already finds no list.
    if (_layerScrollContainer) std::exchange(_layerScrollContainer, nullptr)->removeFromParent(true);
}

void PlayerGrowCell::dropButtons()
{
    // The loop goes over the members' addresses, so that the exchange empties the members
    // themselves and not copies of them.
    for (auto* button : {&_btnReChange, &_btnBuy}) {
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &PlayerGrowCell::onBuyHand));
        std::exchange(*button, nullptr)->removeFromParent(true);
    }
}

void PlayerGrowCell::removeDisExceptData()
{
    clearLayer();
    dropButtons();
    total_ = nullptr;
    // Takes off what has no handle of its own, such as the background, the title and the offer's
    // lines.
    removeChildren(0, -1, true);
    // Without this reset the next initBaseView() would return at once and leave the page blank.
    baseBuilt_ = false;
    HubCell::removeDisExceptData();
}

void PlayerGrowCell::dispose()
{
    // The display goes before the atlas handle, as its pictures are drawn from that atlas.
    removeDisExceptData();
    _atlas = nullptr;
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu::playergrow
