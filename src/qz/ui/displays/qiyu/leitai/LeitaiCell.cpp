#include "qz/ui/displays/qiyu/leitai/LeitaiCell.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/LeiTaiProcessor.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace qz::ui::displays::qiyu::leitai {

namespace {

using engine::display::Image;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::TimerManager;
using qz::ui::fonts::FontSize;

// Where the ring's rows find the cell's atlases (ScreenAtlases, by these names).
constexpr std::string_view kPublishedPage = "LeitaiCell";
constexpr std::string_view kPublishedNumbers = "LeitaiCell._numAtlas";
constexpr std::string_view kKey = "leitaiZhanIndex";
constexpr double kOpenDelayMs = 500;
constexpr std::int32_t kTimeTicks = 10;

// The integer part of x, halved and rounded down.
double half(double x)
{
    return std::floor(std::trunc(x) / 2);
}

TimerManager::Function timeStep(LeitaiCell* cell)
{
    return TimerManager::Function(cell, &LeitaiCell::updateTime);
}

double now()
{
    return platform::getTimer();
}

} // namespace

LeitaiCell::AtlasPtr LeitaiCell::_atlas()
{
    return common::ScreenAtlases::of(kPublishedPage);
}

LeitaiCell::AtlasPtr LeitaiCell::_numAtlas()
{
    return common::ScreenAtlases::of(kPublishedNumbers);
}

LeitaiCell::LeitaiCell() : HubCell(false), _totalTime(std::nan("")), opens_(base::make<base::Object>()) {}

LeitaiCell::~LeitaiCell() = default;

double LeitaiCell::pageHeight() const
{
    const double height = data::QiYuDataManager::pageHeight;
    if (std::isfinite(height)) return height;
    return Constants::MainBoardHeight > 0 ? Constants::MainBoardHeight : Constants::StageHeight;
}

void LeitaiCell::initialize()
{
    HubCell::initialize();
    if (!owner()) {
        // Opened alone, not as a page of a list: built at once, in a page's frame.
        _isCreate = true;
        setOwnerWidth(Constants::StageWidth);
        setOwnerHeight(pageHeight());
    }
    addAtlas(PAGE1);
    addAtlas(PAGE2);
    addAtlas(JOIN_ATLAS);
    addAtlas(NUMBER_ATLAS);
    loadAtlas();
}

void LeitaiCell::initUI()
{
    HubCell::initUI();
    if (_isCreate) drawUI();
}

void LeitaiCell::createUIWidthData()
{
    if (_isCreate) return;
    _isCreate = true;
    if (atlasLoadComplete()) drawUI();
}

std::shared_ptr<components::QZButton> LeitaiCell::pageButton(std::string_view up, std::string_view down,
                                                             std::string_view disabled)
{
    auto button = common::QZCommonUI::getButton(page1_, up, down);
    if (!disabled.empty()) button->setDisabledSkin(QZUtil::getImage(disabled, page1_));
    button->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &LeitaiCell::onButtonTouch));
    return button;
}

void LeitaiCell::makeCanZhanButton()
{
    const double s = Constants::uiScale();
    _canZhanBtn = pageButton("btn_canzhan", "btn_canzhan_clicked", "btn_canzhan_disable");
    _canZhanBtn->setX(half(Constants::StageWidth - _canZhanBtn->width()));
    _canZhanBtn->setY(_descImg ? _descImg->y() + _descImg->height() + 100 * s : 0);
    // In its place among the parts, over the description.
    const std::int32_t at = _descImg && _descImg->parent() == this ? getChildIndex(_descImg.get()) + 1 : numChildren();
    addChildAt(_canZhanBtn, at);
}

void LeitaiCell::drawUI()
{
    if (_bangDanBtn) return; // built
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double H = pageHeight();
    page1_ = getAtlas(PAGE1);
    auto& published = common::ScreenAtlases::inst();
    published.set(kPublishedPage, getAtlas(PAGE2));
    published.set(kPublishedNumbers, getAtlas(NUMBER_ATLAS));

    _bgImg = QZUtil::getImage("canzhan_bg", page1_, false);
    if (_bgImg->width() > 0 && _bgImg->height() > 0)
        _bgImg->setScale(std::max(W / _bgImg->width(), H / _bgImg->height()));
    _bgImg->setX(half(W - _bgImg->width()));
    _bgImg->setY(half(H - _bgImg->height()));
    addChild(_bgImg);

    _titleImg = QZUtil::getImage("big_title", page1_, false);
    _titleImg->setX(half(W - 410 * s));
    _titleImg->setY(50 * s);
    _titleImg->setScale(s);
    addChild(_titleImg);

    _helpBtn = pageButton("help_btn", "btn_help");
    _helpBtn->setX(10 * s);
    _helpBtn->setY(_titleImg->y());
    addChild(_helpBtn);

    _timeFight = base::make<engine::text::TextField>(std::int32_t(500 * s), std::int32_t(50 * s), "每天20：00开战",
                                                     "Verdana", FontSize::H2(), 0x00FF00, true);
    _timeFight->setTouchable(false);
    _timeFight->setX(half(W - _timeFight->width()));
    _timeFight->setY(_titleImg->y() + _titleImg->height() + 30 * s);
    _timeFight->setVisible(false);
    addChild(_timeFight);

    _timeFightImg = QZUtil::getImage("time", page1_, false);
    _timeFightImg->setX(half(W - _timeFightImg->width()));
    _timeFightImg->setY(_timeFight->y());
    _timeFightImg->setScale(s);
    addChild(_timeFightImg);

    _rankBgImg = QZUtil::getImage("rank_bg", page1_, false);
    _rankBgImg->setWidth(300 * s);
    _rankBgImg->setHeight(51 * s);
    _rankBgImg->setX(half(W + 50 * s - 300 * s));
    _rankBgImg->setY(_timeFight->y() + _timeFight->height() + 5 * s);
    _rankBgImg->setVisible(false);
    addChild(_rankBgImg);

    _timeTf = base::make<engine::text::TextField>(std::int32_t(300 * s), std::int32_t(50 * s), "", "Verdana",
                                                  FontSize::H1(), 0xFFFFFE, true);
    _timeTf->setTouchable(false);
    _timeTf->setX(half(W - _timeTf->width()));
    _timeTf->setY(_rankBgImg->y());
    addChild(_timeTf);

    _descImg = QZUtil::getImage("desc", page1_, false);
    _descImg->setScale(s);
    _descImg->setX(110 * s);
    _descImg->setY(180 * s);
    addChild(_descImg);

    makeCanZhanButton();

    _rankBgImg2 = QZUtil::getImage("rank_bg", page1_, false);
    _rankBgImg2->setWidth(500 * s);
    _rankBgImg2->setHeight(91 * s);
    // Kept on the stage: at 640 wide the bar began 60 pixels left of it, cutting off the line's start.
    _rankBgImg2->setX(std::max(0.0, half(W - 260 * s - 500 * s)));
    _rankBgImg2->setY(H - 195 * s);
    _rankBgImg2->setVisible(false);
    addChild(_rankBgImg2);

    _bangDanBtn = pageButton("btn_bangdan", "btn_bangdan_clicked", "btn_bangdan_disable");
    _bangDanBtn->setX(10 * s);
    _bangDanBtn->setY(_rankBgImg2->y() - _bangDanBtn->height());
    addChild(_bangDanBtn);

    _shopBtn = pageButton("btn_shop", "btn_shop_clicked", "btn_shop_disable");
    _shopBtn->setX(W - _shopBtn->width() - 10 * s);
    _shopBtn->setY(_rankBgImg2->y() - _bangDanBtn->height());
    addChild(_shopBtn);

    _zhanKuangInfo = base::make<engine::text::TextField>(std::int32_t(_rankBgImg2->width() - 10 * s),
                                                         std::int32_t(_rankBgImg2->height()), "", "Verdana",
                                                         FontSize::NORMAL(), 0xFFFF66, false);
    _zhanKuangInfo->setAutoScale(true);
    _zhanKuangInfo->setHAlign("center");
    _zhanKuangInfo->setVAlign("center");
    _zhanKuangInfo->setTouchable(false);
    _zhanKuangInfo->setX(_rankBgImg2->x());
    _zhanKuangInfo->setY(_rankBgImg2->y());
    addChild(_zhanKuangInfo);

    _zhanKuangBtn = pageButton("btn_sczk", "btn_sczk_clicked", "btn_sczk_disable");
    _zhanKuangBtn->setX(W - 100 * s);
    _zhanKuangBtn->setY(H - 195 * s);
    addChild(_zhanKuangBtn);

    if (_worldLeitaiOpenInfo)
        updateView(_worldLeitaiOpenInfo);
    else
        requestOpenwd();
}

void LeitaiCell::setData(std::string_view key, const base::Value& data)
{
    if (key != kKey || !_bangDanBtn) return;
    const auto info = components::listRender::recordOf<net::data::worldboss::WorldLeitaiOpenInfo>(data);
    if (!info) return;
    switch (info->status) {
    case 0: showBaoMingView(TYPE_BAOMING); break;
    case 1: showAddShuXingView(TYPE_BUZHEN_VIEW); break;
    case 2: showAddShuXingView(TYPE_ZHUNBEIFIGHT_VIEW); break;
    case 3: showBaoMingView(TYPE_GUANZHAN); break;
    case 4: showBaoMingView(TYPE_DIANFENG_GUANZHAN); break;
    default: break; // the view stays
    }
    updateView(info);
}

void LeitaiCell::requestOpen()
{
    if (!opens_) return;
    platform::setTimeout(base::Callback<void()>(opens_.get(), [this] { requestOpenwd(); }), kOpenDelayMs);
}

void LeitaiCell::requestOpenwd()
{
    if (const auto client = data::ManagerSupport::client("requestLeitaiOpen")) client->modLeiTai()->requestLeitaiOpen();
}

void LeitaiCell::showBaoMingView(std::int32_t type)
{
    updateBtn(type);
}

void LeitaiCell::updateBtn(std::int32_t type)
{
    _baomingType = type;
    if (!_bangDanBtn) return;
    _bangDanBtn->setVisible(true);
    const bool joins =
        type == TYPE_BAOMING || type == TYPE_BUZHEN_VIEW || type == TYPE_GUANZHAN || type == TYPE_DIANFENG_GUANZHAN;
    if (!joins) {
        _timeFight->setText("");
        _timeFight->setColor(0x000000);
        return;
    }
    // The preparing view took the join button away: made again as the build makes it.
    if (!_canZhanBtn) makeCanZhanButton();
    const auto joinAtlas = getAtlas(JOIN_ATLAS);
    const auto skin = [](components::QZButton& button, const AtlasPtr& atlas, const char* up, const char* down) {
        button.setDefaultSkin(QZUtil::getImage(up, atlas));
        button.setDownSkin(QZUtil::getImage(down, atlas));
    };
    const char* report = "btn_sczk";
    const char* reportDown = "btn_sczk_clicked";
    if (type == TYPE_BAOMING) {
        _timeFight->setVisible(false);
        _timeFightImg->setVisible(true);
        _bangDanBtn->setVisible(false);
        skin(*_canZhanBtn, joinAtlas, "btn_baoming_clicked", "btn_baoming_clicked");
    } else {
        const bool signedUp = type == TYPE_BUZHEN_VIEW;
        _timeFight->setText(signedUp ? "报名成功" : type == TYPE_DIANFENG_GUANZHAN ? "巅峰战斗" : "");
        _timeFight->setColor(0xFF0000);
        _timeFight->setVisible(true);
        _timeFightImg->setVisible(false);
        _bangDanBtn->setVisible(!signedUp);
        if (signedUp)
            skin(*_canZhanBtn, joinAtlas, "btn_baoming_clicked", "btn_genghuan_clicked");
        else
            skin(*_canZhanBtn, joinAtlas, "btn_guanzhan_click", "btn_guanzhan_clicked");
        if (type == TYPE_DIANFENG_GUANZHAN) {
            report = "btn_dfzk";
            reportDown = "btn_dfzk_clicked";
        }
    }
    skin(*_zhanKuangBtn, page1_, report, reportDown);
}

void LeitaiCell::showAddShuXingView(std::int32_t type)
{
    updateBtn(type);
    if (!_timeFight) return;
    _timeFight->setText("报名成功");
    if (type != TYPE_ZHUNBEIFIGHT_VIEW) return;
    _timeFight->setText("时间截止，准备战斗");
    hideBaoMingView();
    _startTime = now();
    TimerManager::getInstance().add(timeStep(this), false, kTimeTicks);
}

void LeitaiCell::hideBaoMingView()
{
    dropButton(_canZhanBtn);
}

void LeitaiCell::updateView(const std::shared_ptr<net::data::worldboss::WorldLeitaiOpenInfo>& info)
{
    if (!info) return;
    if (!atlasLoadComplete() || !_bangDanBtn) {
        _worldLeitaiOpenInfo = info;
        return;
    }
    const auto& events = info->events.array;
    if (events.size() >= 3) {
        std::string names;
        for (std::size_t i = 0; i < 3; ++i) {
            if (i) names += ",";
            if (events[i] && events[i]->memberName) names += *events[i]->memberName;
        }
        _rankBgImg2->setVisible(true);
        _zhanKuangInfo->setText(qz::common::Lang::substitute("今日擂台战的前三名是：{0}.", names));
    }
    _worldLeitaiOpenInfo = nullptr;
    if (info->time < 1) return;
    _timeTf->setVisible(true);
    _timeFight->setVisible(true);
    _rankBgImg->setVisible(true);
    _timeTf->setText("00:00:00");
    _totalTime = info->time;
    _startTime = now();
    TimerManager::getInstance().add(timeStep(this), false, kTimeTicks);
}

void LeitaiCell::updateTime()
{
    _lastTime = now();
    const double elapsed = std::trunc((_lastTime - _startTime) / 1000);
    _startTime = _lastTime;
    _totalTime -= elapsed;
    if (!_timeTf) return;
    _timeTf->setText(QZUtil::getFormatTime(components::listRender::toInt32(_totalTime)));
    if (_totalTime <= 0) { // not a number: the step repeats
        _timeTf->setText("已开战");
        if (_rankBgImg) _rankBgImg->setVisible(false);
        stopTime();
    }
}

void LeitaiCell::stopTime()
{
    TimerManager::getInstance().remove(timeStep(this));
}

void LeitaiCell::onButtonTouch(engine::events::Event* event)
{
    const auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch || !touch->getTouch(this, engine::events::TouchPhase::ENDED)) return;
    const auto* button = dynamic_cast<const components::QZButton*>(touch->currentTarget());
    if (!button) return;
    const auto self = sharedAs<LeitaiCell>(); // a page switch may take the hub away
    const auto client = [](std::string_view request) { return data::ManagerSupport::client(request); };
    if (button == _helpBtn.get()) {
        common::Loading::showLoading(10, "");
        data::Screens::popUp("LeitaiHelpPopWindow", base::Value::array({"擂台战说明"}));
    } else if (button == _bangDanBtn.get()) {
        common::Loading::showLoading(10, "");
        if (const auto c = client("requestViewWarTopRank")) c->modLeiTai()->requestViewWarTopRank();
    } else if (button == _zhanKuangBtn.get()) {
        common::Loading::showLoading(10, "");
        if (const auto c = client("requestViewWarRank")) c->modLeiTai()->requestViewWarRank();
    } else if (button == _shopBtn.get()) {
        common::Loading::showLoading(10, "");
        if (const auto c = client("requestWarShop")) c->modLeiTai()->requestWarShop();
    } else if (button == _canZhanBtn.get()) {
        common::Loading::showLoading(10, "");
        if (_baomingType == TYPE_BAOMING || _baomingType == TYPE_BUZHEN_VIEW) {
            data::ManagerSupport::swapPage("0903");
            showAddShuXingView(TYPE_BUZHEN_VIEW);
        } else if (_baomingType == TYPE_GUANZHAN || _baomingType == TYPE_DIANFENG_GUANZHAN) {
            if (const auto c = client("requestWatchWarReplay")) c->modLeiTai()->requestWatchWarReplay(std::nullopt);
        }
    }
}

void LeitaiCell::dropButton(std::shared_ptr<components::QZButton>& button)
{
    if (!button) return;
    button->removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &LeitaiCell::onButtonTouch));
    std::exchange(button, nullptr)->removeFromParent(true);
}

void LeitaiCell::dropImage(std::shared_ptr<engine::display::Image>& image)
{
    if (image) std::exchange(image, nullptr)->removeFromParent(true);
}

void LeitaiCell::removeDisExceptData()
{
    dropImage(_bgImg);
    dropImage(_titleImg);
    dropImage(_descImg);
    dropButton(_zhanKuangBtn);
    if (_zhanKuangInfo) std::exchange(_zhanKuangInfo, nullptr)->removeFromParent(true);
    dropButton(_canZhanBtn);
    dropImage(_rankBgImg2);
    dropButton(_bangDanBtn);
    dropButton(_shopBtn);
    dropButton(_helpBtn);
    stopTime();
    removeChildren(0, -1, true);
    _timeTf = nullptr;
    _rankBgImg = nullptr;
    _timeFight = nullptr;
    _timeFightImg = nullptr;
    HubCell::removeDisExceptData();
}

void LeitaiCell::dispose()
{
    opens_.reset();
    removeDisExceptData();
    // The rows stop drawing from the atlases this cell gives back now.
    if (page1_) {
        auto& published = common::ScreenAtlases::inst();
        if (published.get(kPublishedPage) == getAtlas(PAGE2)) {
            published.set(kPublishedPage, nullptr);
            published.set(kPublishedNumbers, nullptr);
        }
    }
    page1_ = nullptr;
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu::leitai
