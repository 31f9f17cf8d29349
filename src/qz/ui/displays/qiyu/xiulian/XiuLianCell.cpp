/*
 * Turns training records into a small state machine and draws the view of the current state.
 * setData stores the record, and the transition table picks the next state from the key and the
 * record's two numbers. Drawing is split between initBaseView, which makes the fixed pieces, and
 * updateView, which picks the pane. Three entry points lead to that pair, initUI,
 * createUIWidthData and setData, so a record may come before or after the display is ready.
 * Record, state and key outlive the display pieces and feed the next build.
 */
#include "qz/ui/displays/qiyu/xiulian/XiuLianCell.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZHelpWindow.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/UIWindow.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianPane.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianParts.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianStartPane.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qz::ui::displays::qiyu::xiulian {

namespace {

using engine::display::Image;
using net::data::player::RoleBiguanRes;
using qz::common::Constants;
using qz::common::QZUtil;

constexpr double kHeight = 700;

// The seclusion state a record moves the cell to: the first row whose key (empty: any), member and
// time left match. A record no row matches leaves the state as it was.
enum class Member { Any, None, Some };
// Zero and Some leave a negative delay unmatched, just as None and Some leave a negative roleId
// unmatched.
enum class Left { Any, Zero, Some };
// The view of a state.
enum class View { Start, Progress, Result };

struct Transition {
    std::string_view key;
    Member member;
    Left left;
    std::int32_t to;
};

// Order matters, as the first match wins. A record {roleId 5, delay 0} under "xiulianResult" goes
// to state 3, yet it also fits the last row, so with that row first it would end in state 2.
// {roleId 0, delay 30} under another key fits no row.
constexpr std::array<Transition, 4> kTransitions{{
    {"xiulianResult", Member::Any, Left::Any, XiuLianCell::XIULIAN_RESULT},
    {{}, Member::None, Left::Zero, XiuLianCell::XIULIAN_START},
    {{}, Member::Some, Left::Some, XiuLianCell::XIULIAN_ZHONG},
    {{}, Member::Some, Left::Zero, XiuLianCell::XIULIAN_COMPLETE},
}};

// Indexed by the state number, so the entries must follow the XIULIAN_ constants 0 to 3. States 1
// and 2 share the progress pane, which is told the state to tell them apart.
constexpr std::array<View, 4> kViews{View::Start, View::Progress, View::Progress, View::Result};

bool matches(const Transition& row, std::string_view key, const RoleBiguanRes& res)
{
    if (!row.key.empty() && row.key != key) return false;
    switch (row.member) {
    case Member::None:
        if (res.roleId != 0) return false;
        break;
    case Member::Some:
        if (res.roleId < 1) return false;
        break;
    case Member::Any: break;
    }
    switch (row.left) {
    case Left::Zero: return res.delay == 0;
    case Left::Some: return res.delay > 0;
    case Left::Any: return true;
    }
    return false;
}

} // namespace

XiuLianCell::XiuLianCell() : HubCell(false)
{
    if (data::ManagerSupport::storedValue("RoleBagData").isNullish()) {
        auto* centre = data::ManagerSupport::dataCenter();
        if (centre && centre->roleData) centre->roleData->requestOpenBag();
    }
}

XiuLianCell::~XiuLianCell() = default;

std::string XiuLianCell::helpText()
{
    std::string text = "1、瀑布修炼可以增加指定队员的高级属性，需要消耗真实之水。\n\n"
                       "2、真实之水可以在通灵寻宝中获得。\n\n"
                       "3、队员在瀑布修炼1次之后，可以成功开启第四格技能栏。\n\n"
                       "4、队员的第四技能栏里被动技能和主动技能的属性或强度加成根据队员的瀑布修炼次数决定，"
                       "具体加成规则如下：";
    for (const char* layer :
         {"瀑布修炼1层：30%", "瀑布修炼2层：55%", "瀑布修炼3层：75%", "瀑布修炼4层：90%", "瀑布修炼5层：100%"})
        text += std::string("\n\t") + layer;
    text += "\n5、技能封印不受修炼次数影响，效果按100%计算。\n\n"
            "6、为队员开启的羁绊加成计算不受修炼次数影响，效果为100%计算。";
    return text;
}

double XiuLianCell::width() const
{
    return Constants::StageWidth;
}

// A fixed figure that does not follow the content; the pieces are laid out against hubPageHeight()
// instead.
double XiuLianCell::height() const
{
    return kHeight;
}

void XiuLianCell::initialize()
{
    HubCell::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    frameWhenAlone(kHeight);
}

// Pairs with createUIWidthData: if that call came while the atlas was still loading, it only set
// _isCreate, and the build happens here.
void XiuLianCell::initUI()
{
    HubCell::initUI();
    _atlas = getAtlas(ATLAS);
    if (_isCreate) {
        initBaseView();
        updateView();
    }
}

void XiuLianCell::createUIWidthData()
{
    if (_isCreate) return;
    _isCreate = true;
    if (atlasLoadComplete()) {
        initBaseView();
        updateView();
    }
}

// Stricter than the test in createUIWidthData, since the cell must also be on the stage before a
// record redraws it.
bool XiuLianCell::canShow() const
{
    return _isCreate && inStage() && atlasLoadComplete();
}

void XiuLianCell::setData(std::string_view key, const base::Value& data)
{
    if (data.isNullish() || (data.isBool() && !data.toBool())) return;
    auto res = components::listRender::recordOf<RoleBiguanRes>(data);
    if (!res) return;
    _data = std::move(res);
    _clientType = std::string(key);
    // Set anew by each accepted record, so a later record under another key cancels a start
    // request not yet sent.
    startOwed_ = key == "xiulianSelectRole";
    // With no matching row _type stays, but _data already holds the new record, and the redraw
    // below pairs the old state with it.
    for (const Transition& row : kTransitions) {
        if (matches(row, key, *_data)) {
            _type = row.to;
            break;
        }
    }
    if (canShow()) {
        initBaseView();
        updateView();
    }
}

// May be called repeatedly: each piece is made only while its pointer is null, so a picture that
// could not be made is tried again on the next call.
void XiuLianCell::initBaseView()
{
    const double W = Constants::StageWidth;
    const double P = hubPageHeight();
    const double u = Constants::uiScale();
    if (!_xiulianBg) {
        _xiulianBg = QZUtil::getImage("xiulianbg", _atlas);
        if (_xiulianBg) {
            const double w = _xiulianBg->width(), h = _xiulianBg->height();
            // The larger ratio makes the picture cover the page, and the surplus is cut evenly by
            // centring. For a page of 640 x 960 and a picture of 320 x 400 the ratios are 2 and
            // 2.4; 2.4 gives 768 x 960 at x = -64. The size check avoids dividing by zero.
            if (w > 0 && h > 0) _xiulianBg->setScale(std::max(W / w, P / h));
            _xiulianBg->setX((W - _xiulianBg->width()) * 0.5);
            _xiulianBg->setY((P - _xiulianBg->height()) * 0.5);
            _xiulianBg->setTouchable(false);
            addChildAt(_xiulianBg, 0);
        }
    }
    if (!_xiulianTitle) {
        _xiulianTitle = scaledPicture("xianshuxiulian", _atlas, u);
        if (_xiulianTitle) {
            _xiulianTitle->setX(halved(W - _xiulianTitle->width()));
            _xiulianTitle->setY(50 * u);
            addChild(_xiulianTitle);
        }
    }
    if (!_xiulianDesc) {
        _xiulianDesc = scaledPicture("desc", _atlas, u);
        if (_xiulianDesc) {
            _xiulianDesc->setX(halved(W - _xiulianDesc->width()));
            _xiulianDesc->setY((_xiulianTitle ? _xiulianTitle->y() + _xiulianTitle->height() : 50 * u) + 10 * u);
            addChild(_xiulianDesc);
        }
    }
    if (!_helpBtn) {
        _helpBtn = base::make<components::QZButton>();
        _helpBtn->setDefaultSkin(QZUtil::getImage("helpSkin", _atlas));
        _helpBtn->setDownSkin(QZUtil::getImage("helpDownSkin", _atlas));
        _helpBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &XiuLianCell::showHelpWindow));
        // Against the visible part of the background.
        const double bgX = _xiulianBg ? _xiulianBg->x() : 0, bgY = _xiulianBg ? _xiulianBg->y() : 0;
        const double bgW = _xiulianBg ? _xiulianBg->width() : W, bgH = _xiulianBg ? _xiulianBg->height() : P;
        // Distance from the picture's left edge to the visible right edge. With bgX = -64 and bgW
        // = 768 on a width of 640, R is 704 and bgX + R is 640, the screen's edge; a picture no
        // wider than the screen gives its own edge. B does the same downwards.
        const double R = bgW > W ? W - bgX : bgW;
        const double B = bgH > P ? P - bgY : bgH;
        _helpBtn->setX(bgX + R - _helpBtn->width() - 30 * u);
        _helpBtn->setY(bgY + B - _helpBtn->height() - 80 * u);
        addChild(_helpBtn);
    }
}

// Places the pane's bottom edge the scaled distance above the background's bottom, which may lie
// below the page when the picture is taller. A background ending at 1030, a pane 300 high and
// above = 200 at scale 1 give y = 530. The pane must not be null.
void XiuLianCell::showPane(std::shared_ptr<engine::display::Sprite> pane, double above)
{
    const double W = Constants::StageWidth;
    const double u = Constants::uiScale();
    const double bgBottom = _xiulianBg ? _xiulianBg->y() + _xiulianBg->height() : hubPageHeight();
    // Must come before the assignment, which overwrites the cell's pointer to the old pane.
    dropPane();
    _currentPage = std::move(pane);
    _currentPage->setX(halved(W - _currentPage->width()));
    _currentPage->setY(bgBottom - _currentPage->height() - above * u);
    addChild(_currentPage);
}

void XiuLianCell::dropPane()
{
    components::cellPictures::release(_currentPage);
}

void XiuLianCell::updateView()
{
    // Guards the index into kViews.
    if (_type < XIULIAN_START || _type > XIULIAN_RESULT) return;
    switch (kViews[std::size_t(_type)]) {
    case View::Start: showPane(base::make<XiuLianStartPane>(_atlas), 200); break;
    case View::Progress: {
        // A progress pane already on show is kept and handed the new state and record. The owed
        // start is dropped here without being sent, because the request goes out only with a newly
        // made pane.
        if (auto* pane = dynamic_cast<XiuLianPane*>(_currentPage.get())) {
            startOwed_ = false;
            pane->updateView(_type, _data);
            return;
        }
        showPane(base::make<XiuLianPane>(_atlas, _type, _data), 150);
        if (startOwed_ && _clientType == "xiulianSelectRole") {
            // Cleared before the request goes out, so a further view update cannot send it twice.
            startOwed_ = false;
            if (const auto client = data::ManagerSupport::client("requestRoleBiguan"))
                client->modPlayer()->requestRoleBiguan(_data ? _data->roleId : 0);
        }
        break;
    }
    case View::Result: {
        auto window = base::make<XiuLianResultPopWindow>(_data);
        common::Loading::showLoading(10, "");
        common::QZPopUpManager::addPopUp(window, true);
        // Falling back to the start state before the nested call makes it take the Start branch.
        // Left at XIULIAN_RESULT, it would open pop-ups without end; this also shows each result
        // only once.
        _type = XIULIAN_START;
        updateView();
        break;
    }
    }
}

void XiuLianCell::showHelpWindow(engine::events::Event* /*event*/)
{
    common::QZPopUpManager::addPopUp(
        base::make<components::QZHelpWindow>(components::QZHelpWindow::Data{HELP_TITLE, helpText()}, true,
                                             UIWindow::SPECIAL),
        true);
}

// Strips the display pieces but leaves _data, _type, _clientType and startOwed_ alone, so the next
// build can resume from them. A new display piece needs a release here as well as a null check in
// initBaseView.
void XiuLianCell::removeDisExceptData()
{
    HubCell::removeDisExceptData();
    using components::cellPictures::release;
    release(_currentPage);
    release(_xiulianBg);
    release(_xiulianTitle);
    release(_xiulianDesc);
    release(_helpBtn);
}

void XiuLianCell::dispose()
{
    // The cell's own pieces go before the base class is disposed.
    removeDisExceptData();
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu::xiulian
