/*
 * Builds and fills the page of a consecutive-login event. Drawing needs three things, the hub's
 * call to createUIWidthData, the loaded atlas and a place on the stage, so both initUI and
 * createUIWidthData try it and the later one succeeds. setData only stores what it gets through
 * parseData and calls updateView when the page can show it. A non-null _list marks the page as
 * drawn, and removeDisExceptData clears it so that the page can be drawn again from the record
 * kept.
 */
#include "qz/ui/displays/qiyu/ContinuousLandingCell.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/FudiProcessor.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/net/data/huodong/FudiRecords.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/ContinuousLandingListRender.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::qiyu {

namespace {

using net::data::huodong::ContinuousLoginPrizeResult;
using net::data::huodong::ContinuousLoginQueryResult;
using qz::common::Constants;
using qz::ui::fonts::FontSize;

constexpr const char* LOGIN = "continuousLoginResult";
constexpr const char* PRIZE = "continuousPrizeResult";
// The frame of a cell opened alone, in design units.
constexpr double kAloneHeight = 700;

double u()
{
    return Constants::uiScale();
}

std::shared_ptr<engine::text::TextField> text(double width, double height, std::string_view value, double size,
                                              std::uint32_t color, bool bold = false)
{
    auto field = base::make<engine::text::TextField>(
        std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), value, "Verdana", size, color, bold);
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

} // namespace

ContinuousLandingCell::ContinuousLandingCell() : HubCell(false)
{
    // The pool id is taken once here and passed along with the rows in updateView;
    // faceLoadComplete is its callback.
    _poolId = poolId(base::Callback<void()>(this, &ContinuousLandingCell::faceLoadComplete));
}

ContinuousLandingCell::~ContinuousLandingCell() = default;

void ContinuousLandingCell::initialize()
{
    HubCell::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    frameWhenAlone(kAloneHeight);
}

void ContinuousLandingCell::initUI()
{
    HubCell::initUI();
    // If the hub has not asked for the page yet, nothing is drawn now and createUIWidthData does
    // it later.
    if (_isCreate) drawUI();
}

void ContinuousLandingCell::createUIWidthData()
{
    // A repeated call does nothing. The flag is set even when drawing has to wait, because initUI
    // reads it.
    if (_isCreate) return;
    _isCreate = true;
    if (inStage() && atlasLoadComplete()) drawUI();
}

void ContinuousLandingCell::setData(std::string_view key, const base::Value& data)
{
    // Null data leaves both the held record and its kind as they were.
    if (data.isNullish()) return;
    _type = std::string(key);
    parseData(data);
    if (_isCreate && inStage() && atlasLoadComplete()) updateView();
}

void ContinuousLandingCell::parseData(const base::Value& data)
{
    // The class of the data, not the key, decides the kind. A claim reply replaces gainInfo alone,
    // so a held record with loginDay 3 keeps its day, description and period.
    if (const auto prize = data.asObject<ContinuousLoginPrizeResult>()) {
        if (_data) _data->gainInfo = prize->gainInfo;
        _type = PRIZE;
        return;
    }
    _data = components::listRender::recordOf<ContinuousLoginQueryResult>(data);
    _type = LOGIN;
}

void ContinuousLandingCell::drawUI()
{
    // Both triggers can reach this point, and a second pass would add every control twice.
    if (_list) return;
    _atlas = getAtlas(ATLAS);
    const double s = u();
    const double width = Constants::StageWidth;
    const double height = hubPageHeight();

    if (auto bg = qz::common::QZUtil::getImage("bg", _atlas)) {
        // The larger ratio makes the picture cover the page and overflow on the other axis. A 320
        // by 300 picture on a 640 by 900 page is scaled by max(2, 3) = 3 to 960 by 900, and x
        // becomes (640 - 960) / 2 = -160.
        bg->setScale(std::max(width / bg->width(), height / bg->height()));
        bg->setX(std::trunc(width - bg->width()) / 2);
        bg->setY(std::trunc(height - bg->height()) / 2);
        addChild(bg);
    }
    auto title = qz::common::QZUtil::getImage("titleSkin", _atlas);
    title->setScale(s);
    title->setX(std::trunc(width - title->width()) / 2);
    title->setY(5 * s);
    addChild(title);
    auto titleText = text(title->width(), 50 * s, "连续登录送拓凡", FontSize::H2(), 0x16B7FF);
    titleText->setX(title->x());
    titleText->setY(title->y() + 5 * s);
    addChild(titleText);

    _loginDays = text(title->width(), 40 * s, "您已连续登录2天", FontSize::NORMAL(), 0xFFF600);
    _loginDays->setX(title->x());
    const auto bounds = titleText->textBounds();
    _loginDays->setY(titleText->y() + bounds.y + bounds.height + 5 * s);
    addChild(_loginDays);

    const double below = title->y() + title->height() + 10 * s;
    _descTf = text(width, 80 * s, "", FontSize::LITTLE_SMALL(), 0xFFF600);
    _descTf->setY(below);
    addChild(_descTf);
    _timeTf = text(width, 40 * s, "", FontSize::LITTLE_SMALL(), 0xFFF600);
    _timeTf->setY(_descTf->y() + 30 * s);
    addChild(_timeTf);

    _tipSkin = qz::common::QZUtil::getImage("tipSkin", _atlas);
    _tipSkin->setScale(s);
    _tipSkin->setX(std::trunc(width - _tipSkin->width()) / 2);
    _tipSkin->setY(height - _tipSkin->height());
    addChild(_tipSkin);
    auto tipText =
        text(_tipSkin->width(), _tipSkin->height(), "连续登录不能中断哦~", FontSize::NORMAL(), 0x16B7FF, true);
    tipText->setVAlign("center");
    tipText->setX(_tipSkin->x());
    tipText->setY(_tipSkin->y());
    addChild(tipText);

    _list = base::make<components::QzList>();
    _list->setY(below);
    _list->setWidth(width);
    // The list fills the space between the title and the tip, so the tip must be scaled before its
    // height is read. With a page of 700, a top of 120, a tip of 60 and a scale of 1 this gives
    // 700 - 120 - 60 - 10 = 510.
    _list->setHeight(std::max(0.0, height - below - _tipSkin->height() - 10 * s));
    _list->setItemRendererType(components::QzList::RendererClass::of<ContinuousLandingListRender>());
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(5 * s);
    _list->setLayout(layout);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    addChild(_list);

    // A record that arrived before the page was drawn makes the request needless; without a client
    // nothing is sent.
    if (_data) {
        updateView();
    } else if (const auto client = data::ManagerSupport::client("requestQueryForContinuousLogin")) {
        client->modFudi()->requestQueryForContinuousLogin();
    }
}

void ContinuousLandingCell::placeListUnder(engine::text::TextField& field)
{
    // Measures the text and not the field, which may be taller, so it must run after setText. For
    // a field at y 200 with text 30 high and a scale of 1 the top is 240; a page of 700 with a tip
    // of 60 then leaves 700 - 240 - 60 - 10 = 390.
    const auto bounds = field.textBounds();
    const double top = field.y() + bounds.height + 10 * u();
    _list->setY(top);
    const double tip = _tipSkin ? _tipSkin->height() : 0;
    _list->setHeight(std::max(0.0, hubPageHeight() - top - tip - 10 * u()));
}

void ContinuousLandingCell::updateView()
{
    if (!_list) return;
    // An event record rewrites the texts and then the rows, while a claim reply goes straight to
    // the rows.
    if (_type == LOGIN) {
        if (!_data) return;
        _loginDays->setText("您已连续登录" + std::to_string(_data->loginDay) + "天");
        _descTf->setText(data::ManagerSupport::property(_data->info, "desc").toString());
        const base::Value begin = data::ManagerSupport::property(_data->info, "beginTime");
        // Compared as text, so a number 0 and the string "0" both count as no period.
        if (begin.toString() == "0") {
            _timeTf->setText("");
            placeListUnder(*_descTf);
        } else {
            _timeTf->setText("活动时间从" + begin.toString() + "到" +
                             data::ManagerSupport::property(_data->info, "endTime").toString());
            placeListUnder(*_timeTf);
        }
    } else if (_type != PRIZE) {
        return;
    }
    if (auto* handler = data::manager<data::QiYuDataManager>()) {
        // After a claim reply with no event record held, the manager is given a null value in
        // place of the record.
        _list->setDataProvider(handler->getContinuousLandingList(_data ? base::Value(_data) : base::Value(),
                                                                 base::Value(_atlas), _poolId));
    }
}

void ContinuousLandingCell::faceLoadComplete()
{
    // Pictures can come in while the page is stripped and there is no list.
    if (_list) _list->childrenFlatten();
}

void ContinuousLandingCell::removeDisExceptData()
{
    // The children are disposed here, so the members pointing at them must be cleared as well. The
    // record, its kind and the atlas stay for the next drawing.
    removeChildren(0, -1, true);
    _list = nullptr;
    _loginDays = nullptr;
    _descTf = nullptr;
    _timeTf = nullptr;
    _tipSkin = nullptr;
    HubCell::removeDisExceptData();
}

void ContinuousLandingCell::dispose()
{
    // The display goes first, while the atlas its images were taken from is still held.
    removeDisExceptData();
    _data = nullptr;
    _atlas = nullptr;
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu
