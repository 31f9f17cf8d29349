/*
 * Shows the guild challenge page, whose content over a fixed base depends on the records that
 * arrive. initUI lays out the base and asks for the war state; the on... handlers then store their
 * record and build either the view with one large button or the bonus view with tokens, labels and
 * perhaps a countdown. Each of these views is removed and rebuilt when shown, so its parts are
 * null at other times and the updating methods check for that. Token presses change a local
 * allocation, _curBuffInfo, which is sent when the player confirms it.
 */
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyTable.h"
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPopWindows.h"
#include "qz/ui/displays/family/familyFight/FFFightPage.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::family::chuangguan {

using engine::events::EventDispatcher;
using game::handlers::GameHandle;
using net::data::banghui::BangWarJoinStatus;
using net::data::banghui::BangWarLingStatus;
using net::data::banghui::BangWarPrize;
using net::data::banghui::BangWarPrizeStatus;
using net::data::banghui::BangWarRankList;
using Key = game::dataCenter::ClientDataType;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::TimerManager;

namespace {

double us(double n)
{
    return QZUtil::uiscaleNum(n);
}

// Makes a separate record, so that counting up the values of one copy leaves the other as it was.
// The cancel button depends on this.
std::shared_ptr<BangWarLingStatus> copyOf(const BangWarLingStatus& from)
{
    auto copy = base::make<BangWarLingStatus>();
    copy->hp = from.hp;
    copy->atk = from.atk;
    copy->def = from.def;
    copy->mp = from.mp;
    copy->events = from.events;
    return copy;
}

// Reads one number from the "info" part of the war table. A missing table, a missing part or a
// field that is not a number gives `fallback`; a fraction is cut, so 20.7 becomes 20.
std::int32_t warField(const char* name, std::int32_t fallback)
{
    const base::Value war = warRecord();
    const base::Value info = war.isObject() ? war.get("info") : base::Value();
    const base::Value field = info.isObject() ? info.get(name) : base::Value();
    return field.isNumber() ? static_cast<std::int32_t>(field.toNumber()) : fallback;
}

template <class T>
void dropChild(std::shared_ptr<T>& part)
{
    disposeAndClear(part);
}

} // namespace

// Gives a null value when the table is missing, is not an object or fails to load. The error is
// traced and goes no further, so callers such as warField carry on with their defaults.
base::Value warRecord()
{
    try {
        const base::Value war = qz::common::dat::DatTool::getDatObj("Banghui", "war");
        return war.isObject() ? war : base::Value();
    } catch (const base::Error& e) {
        qz::common::Debug::qzTrace(std::string("FamilyChuangGuanPage: no guild table: ") + e.what());
        return {};
    }
}

FamilyChuangGuanPage::FamilyChuangGuanPage() : UIWindow(NORMAL)
{
    // Records may arrive from here on, before initUI has run. The handlers may therefore store
    // data early, but the view builders return when the base parts they are placed against do not
    // exist.
    onData(Key::FAMILY_CHUANGGUAN_OPEN, &FamilyChuangGuanPage::onJoin);
    onData(Key::FAMILY_ADDBUFF_VIEW, &FamilyChuangGuanPage::onLing);
    onData(Key::FAMILY_GUANZHAN_LINGJIANG_VIEW, &FamilyChuangGuanPage::onPrizeStatus);
    onData(Key::FAMILY_GUANZHAN_RES, &FamilyChuangGuanPage::onReplay);
    onData(Key::FAMILY_ZHANKONG_RES, &FamilyChuangGuanPage::onRank);
    onData(Key::FAMILY_GUANZHAN_AND_LINGJIANG, &FamilyChuangGuanPage::onPrize);
}

FamilyChuangGuanPage::~FamilyChuangGuanPage()
{
    // The timer holds a callback to this page, so it must not outlive the page.
    stopCountdown();
}

void FamilyChuangGuanPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

std::shared_ptr<engine::display::Image> FamilyChuangGuanPage::image(const char* name)
{
    return scaledImage(getAtlas(ATLAS), name);
}

std::shared_ptr<components::QZButton> FamilyChuangGuanPage::button(const char* up, const char* down)
{
    auto btn = components::listRender::pageButton(getAtlas(ATLAS), up, down);
    // Validated at once, because callers read the width and height straight away to place the
    // button.
    btn->validateSize();
    return btn;
}

// Builds from the top down and from the bottom up: many parts take their position from one placed
// before, above all _chuangGuanBG, _cgInfoBG and _left_huaWen, so moving a block means checking
// what reads it. Children added later lie on top.
void FamilyChuangGuanPage::initUI()
{
    UIWindow::initUI();
    const double W = Constants::StageWidth;
    const double H = Constants::StageHeight;
    const auto listener = EventDispatcher::Listener(this, &FamilyChuangGuanPage::onTriggeredListener);

    _chuangGuanBG = image("bg");
    _chuangGuanBG->setWidth(W);
    _chuangGuanBG->setHeight(Constants::MainBoardHeight - us(130));
    _chuangGuanBG->setY(us(60));
    addChild(_chuangGuanBG);

    _chuangGuan = image("chuangguan");
    _chuangGuan->setX(stageCentredX(_chuangGuan->width()));
    _chuangGuan->setY(_chuangGuanBG->y() + us(55));
    addChild(_chuangGuan);

    _descTf = plainText(us(400), us(45), fonts::FontSize::NORMAL(), 0xE87400, false, DES1);
    _descTf->setHAlign("center");
    _descTf->setX(stageCentredX(_descTf->width()));
    _descTf->setY(_chuangGuan->y() + _chuangGuan->height() - us(25));
    addChild(_descTf);

    _cgInfoBG = image("info_bg");
    _cgInfoBG->setX(stageCentredX(_cgInfoBG->width()));
    _cgInfoBG->setY(H - us(100) - _cgInfoBG->height());
    addChild(_cgInfoBG);

    _left_huaWen = image("left_yun");
    // A negative scale mirrors the picture about its x, so it is drawn to the left of that point.
    // Setting x to the width, say 120, brings it back to cover 0 to 120 at the left edge.
    _left_huaWen->setScaleX(-Constants::uiScale());
    _left_huaWen->setX(_left_huaWen->width());
    _left_huaWen->setY(_cgInfoBG->y() - us(100) - _left_huaWen->height());
    addChild(_left_huaWen);
    _right_huaWen = image("left_yun");
    _right_huaWen->setX(W - _right_huaWen->width());
    _right_huaWen->setY(_left_huaWen->y());
    addChild(_right_huaWen);

    _cgInfoBG1 = image("info_bg1");
    _cgInfoBG1->setX(us(30));
    _cgInfoBG1->setY(_cgInfoBG->y() + us(15));
    addChild(_cgInfoBG1);

    _yun1 = image("left_yun");
    _yun1->setScaleX(-Constants::uiScale());
    _yun1->setX(_yun1->width());
    _yun1->setY(_cgInfoBG->y());
    addChild(_yun1);
    _yun2 = image("left_yun");
    _yun2->setX(W - _yun2->width());
    _yun2->setY(_cgInfoBG->y());
    addChild(_yun2);

    _zhankuangBtn = button("btn_zhankuang_click", "btn_zhankuang_clicked");
    _zhankuangBtn->setX(W - us(30) - _zhankuangBtn->width());
    _zhankuangBtn->setY(_cgInfoBG->y() + us(15));
    _zhankuangBtn->addEventListener(engine::events::Event::TRIGGERED, listener);
    addChild(_zhankuangBtn);

    // The log has two text fields side by side. At a scale of 1 and a panel 500 wide, the event
    // text takes 380, and the time column starts 10 further on at 390 and ends at 490, inside the
    // panel.
    _zhankuangTf =
        plainText(_cgInfoBG1->width() - us(120), _cgInfoBG1->height(), fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE);
    _zhankuangTf->setHAlign("left");
    _zhankuangTf->setVAlign("top");
    _zhankuangTf->setX(_cgInfoBG1->x());
    _zhankuangTf->setY(_cgInfoBG1->y());
    addChild(_zhankuangTf);
    _zhankuangTiemTf = plainText(us(100), _zhankuangTf->height(), fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE);
    _zhankuangTiemTf->setHAlign("left");
    _zhankuangTiemTf->setVAlign("top");
    _zhankuangTiemTf->setX(_zhankuangTf->x() + _zhankuangTf->width() + us(10));
    _zhankuangTiemTf->setY(_zhankuangTf->y());
    addChild(_zhankuangTiemTf);

    _backBtn = button("btn_backfamily_click", "btn_backfamily_clicked");
    _backBtn->setX(W - us(20) - _backBtn->width());
    _backBtn->setY(_chuangGuanBG->y() + us(85));
    _backBtn->addEventListener(engine::events::Event::TRIGGERED, listener);
    addChild(_backBtn);

    // Sent at the end, when the parts that the views are placed against exist.
    if (auto* client = data::ManagerSupport::client("requestOpenWar")) client->modBanghui()->requestOpenWar();
}

// --- registration, fight, prize and the day's result ------------------------------------------

void FamilyChuangGuanPage::hideBaoMingView()
{
    dropChild(_baoMingTf);
    dropChild(_baoMingBtn);
}

// Shows the large button with its line of text for registration, watching or the prize. Both parts
// are made anew, because updateBtn works out positions from the text's starting place just above
// the info panel.
void FamilyChuangGuanPage::showBaoMingView(std::int32_t type)
{
    hideBaoMingView();
    if (!_cgInfoBG) return;
    _baoMingTf = plainText(us(400), us(45), fonts::FontSize::NORMAL(), 0xFFD700, false, DES4);
    _baoMingTf->setHAlign("center");
    _baoMingTf->setX(stageCentredX(_baoMingTf->width()));
    _baoMingTf->setY(_cgInfoBG->y() - _baoMingTf->height());
    addChild(_baoMingTf);
    _baoMingBtn = button("btn_baoming_clicked", "btn_baoming_clicked");
    baoMingSkins_ = "btn_baoming_clicked btn_baoming_clicked";
    _baoMingBtn->addEventListener(engine::events::Event::TRIGGERED,
                                  EventDispatcher::Listener(this, &FamilyChuangGuanPage::onTriggeredListener));
    addChild(_baoMingBtn);
    updateBtn(type);
}

// Dresses the button for `type` and remembers the type, since onTriggeredListener decides by it
// what a press requests. The type is stored even when the view is not there.
void FamilyChuangGuanPage::updateBtn(std::int32_t type)
{
    _baomingType = type;
    if (!_baoMingBtn || !_baoMingTf) return;
    const auto atlas = getAtlas(ATLAS);
    // Sets both skins and notes their names in baoMingSkins_. A region that is not in the atlas
    // gives a null skin, which is passed on unscaled.
    const auto skins = [&](const char* up, const char* down) {
        auto upSkin = QZUtil::getImage(up, atlas);
        auto downSkin = QZUtil::getImage(down, atlas);
        if (upSkin) upSkin->setScale(Constants::uiScale());
        if (downSkin) downSkin->setScale(Constants::uiScale());
        _baoMingBtn->setDefaultSkin(upSkin);
        _baoMingBtn->setDownSkin(downSkin);
        baoMingSkins_ = std::string(up) + " " + down;
    };
    if (type == TYPE_BAOMING) skins("btn_baoming_clicked", "btn_baoming_clicked");
    if (type == TYPE_GUANZHAN) skins("btn_guanzhan_click", "btn_guanzhan_clicked");
    if (type == TYPE_LINGJIAG) skins("btn_lingjiang_click", "btn_lingjiang_clicked");
    // The skins differ in size, so the button is measured again before it is centred.
    _baoMingBtn->validateSize();
    _baoMingBtn->setX(stageCentredX(_baoMingBtn->width()));
    // The button hangs on the text, and for two types the text then moves above the button. At a
    // scale of 1, with the panel at 800, a text 45 high starts at 755; a button 100 high goes to
    // 755 - 100 + 25 = 680, and the text to 680 - 45 + 15 = 650.
    _baoMingBtn->setY(_baoMingTf->y() - _baoMingBtn->height() + us(25));
    if (type == TYPE_LINGJIAG) {
        _baoMingTf->setText("本家族今日闯过" + std::to_string(_gzData ? _gzData->round : 0) + "关");
    } else if (type == TYPE_GUANZHAN) {
        _baoMingTf->setText(FIGHTING);
    } else {
        // Registration keeps the gold text below the button, as showBaoMingView made it.
        return;
    }
    _baoMingTf->setColor(0x000000);
    _baoMingTf->setY(_baoMingBtn->y() - _baoMingTf->height() + us(15));
    // The text overlaps the button by 15 u, so it is brought to the front.
    setChildIndex(_baoMingTf.get(), numChildren() - 1);
}

// Shows the day's result once the prize has been collected: another background, the number of
// rounds, a replay button and a ranking button. Each part is dropped before it is made, so a
// repeated record does not stack a second set.
void FamilyChuangGuanPage::showOverView()
{
    hideBaoMingView();
    if (!_chuangGuanBG || !_left_huaWen) return;
    dropChild(_chuangGuanBG);
    _chuangGuanBG = image("jieshu_bg");
    _chuangGuanBG->setWidth(Constants::StageWidth);
    _chuangGuanBG->setHeight(Constants::MainBoardHeight - us(130));
    _chuangGuanBG->setY(us(128));
    // Index 0 puts the new background below the children that are already there; a plain addChild
    // would cover the page.
    addChildAt(_chuangGuanBG, 0);

    const std::string round = std::to_string(_gzData ? _gzData->round : 0);
    dropChild(_chuangGuanNumTf);
    _chuangGuanNumTf =
        plainText(us(500), us(45), fonts::FontSize::NORMAL(), 0xFFFFFE, false, "本家族今日闯过" + round + "关");
    _chuangGuanNumTf->setHAlign("center");
    _chuangGuanNumTf->setX(stageCentredX(_chuangGuanNumTf->width()));
    _chuangGuanNumTf->setY(_left_huaWen->y() - _chuangGuanNumTf->height());
    addChild(_chuangGuanNumTf);

    dropChild(_overDescTf);
    _overDescTf = plainText(us(400), us(45), fonts::FontSize::NORMAL(), 0xFFD700, false, DES3);
    _overDescTf->setHAlign("center");
    _overDescTf->setX(stageCentredX(_overDescTf->width()));
    _overDescTf->setY(_cgInfoBG->y() - _overDescTf->height());
    addChild(_overDescTf);

    const auto listener = EventDispatcher::Listener(this, &FamilyChuangGuanPage::onTriggeredListener);
    dropChild(_chongBoBtn);
    _chongBoBtn = button("btn_chongbo_click", "btn_chongbo_clicked");
    _chongBoBtn->setX(us(20));
    _chongBoBtn->setY(_left_huaWen->y() + us(20));
    _chongBoBtn->addEventListener(engine::events::Event::TRIGGERED, listener);
    addChild(_chongBoBtn);
    dropChild(_jinriZhanKBtn);
    _jinriZhanKBtn = button("btn_jinri_click", "btn_jinri_clicked");
    _jinriZhanKBtn->setX(Constants::StageWidth - us(20) - _jinriZhanKBtn->width());
    _jinriZhanKBtn->setY(_right_huaWen->y() + us(20));
    _jinriZhanKBtn->addEventListener(engine::events::Event::TRIGGERED, listener);
    addChild(_jinriZhanKBtn);
}

// --- add-bonus, line-up and preparation -------------------------------------------------------

bool FamilyChuangGuanPage::counting() const
{
    // The timer is found by its callback, made of object and method. That type takes a non-const
    // page, hence the cast; the lookup calls nothing on the page.
    return TimerManager::getInstance().isExist(TimerManager::Function(const_cast<FamilyChuangGuanPage*>(this),
                                                                      &FamilyChuangGuanPage::updateTime)) != nullptr;
}

void FamilyChuangGuanPage::stopCountdown()
{
    TimerManager::getInstance().remove(TimerManager::Function(this, &FamilyChuangGuanPage::updateTime));
}

// Takes down the bonus view in all its forms; a part that the current form does not have is null
// and is skipped. The countdown stops first, because updateTime writes to one of these texts. The
// icon, number and description sit inside _descsp and are taken out before that sprite is
// disposed.
void FamilyChuangGuanPage::hideAddShuXingView()
{
    stopCountdown();
    dropChild(_zbFightTimeTf);
    dropChild(_startFightTimeBg);
    dropChild(_startFightTime);
    dropChild(_gongLabel);
    dropChild(_xueLabel);
    dropChild(_chaBtn);
    dropChild(_fangBtn);
    dropChild(_gongBtn);
    dropChild(_xueBtn);
    dropChild(_buzhenDescTf);
    dropChild(_lingDescTf);
    dropChild(_lingNumTf);
    dropChild(_lingIcon);
    dropChild(_lingIconBg);
    dropChild(_fangLabel);
    dropChild(_chaLabel);
    dropChild(_cacelBtn);
    dropChild(_sureBtn);
    dropChild(_buzhenBtn);
    dropChild(_descsp);
}

// Counts the bonus item in the bag, with the item's id taken from the war table or its default.
// Without a bag manager the count is 0, and presses are then refused for lack of tokens.
std::int32_t FamilyChuangGuanPage::bagTokens() const
{
    auto* bag = data::manager<data::BagDataManager>();
    return bag ? bag->getItemCount(warField("buffItemId", DEFAULT_BUFF_ITEM)) : 0;
}

// Builds the line with the token picture, the count and a description. _lingNumTf does more than
// display: addBuffHandler reads the remaining tokens back from its text.
std::shared_ptr<engine::display::Sprite> FamilyChuangGuanPage::getLingDesc()
{
    auto sprite = base::make<engine::display::Sprite>();
    _lingIcon = image("ling");
    _lingIconBg = image("lingbg");
    _lingIconBg->setX(-us(5));
    // Centres the plate on the icon's height: an icon at 0 that is 40 high and a plate 30 high
    // give floor((0 + 40 - 30) / 2) = 5. The plate is added first, so it lies behind the icon.
    _lingIconBg->setY(std::floor((_lingIcon->y() + _lingIcon->height() - _lingIconBg->height()) / 2));
    sprite->addChild(_lingIconBg);
    sprite->addChild(_lingIcon);
    _lingNumTf = plainText(us(60), _lingIconBg->height(), fonts::FontSize::NORMAL(), 0xFFD700, false,
                           std::to_string(bagTokens()));
    _lingNumTf->setHAlign("left");
    _lingNumTf->setVAlign("bottom");
    _lingNumTf->setX(_lingIcon->x() + _lingIcon->width());
    _lingNumTf->setY(_lingIconBg->y());
    sprite->addChild(_lingNumTf);
    _lingDescTf = plainText(us(450), _lingIconBg->height(), fonts::FontSize::LITTLE_SMALL(), 0xE87400, false, DES11);
    _lingDescTf->setHAlign("left");
    _lingDescTf->setVAlign("bottom");
    _lingDescTf->setX(_lingNumTf->x() + _lingNumTf->width());
    _lingDescTf->setY(_lingNumTf->y());
    sprite->addChild(_lingDescTf);
    sprite->setTouchable(false);
    return sprite;
}

std::shared_ptr<components::QZIconLabel> FamilyChuangGuanPage::getQzIconLabel(const std::string& icon,
                                                                              const std::string& text)
{
    auto label = base::make<components::QZIconLabel>(us(120), fonts::FontSize::getFontSizeFromPC(5), 0x000000,
                                                     "Verdana", "left");
    label->setIcon(icon, std::string("ICON"));
    label->setText(text);
    label->setTouchable(false);
    return label;
}

// Builds the bonus view in one of three forms. All have the banner, the token line and four
// labels. Preparation adds a countdown, line-up adds the line-up button, and any other type makes
// the four token buttons usable, with cancel and confirm.
void FamilyChuangGuanPage::showAddShuXingView(std::int32_t type)
{
    hideBaoMingView();
    hideAddShuXingView();
    if (!_descTf || !_cgInfoBG) return;
    const double W = Constants::StageWidth;

    _startFightTimeBg = image("timebg");
    _startFightTimeBg->setX(stageCentredX(_startFightTimeBg->width()));
    _startFightTimeBg->setY(_descTf->y() + _descTf->height() + us(100));
    addChild(_startFightTimeBg);
    bannerName_ = type == TYPE_BUZHEN_VIEW ? "time19" : "time20";
    _startFightTime = image(bannerName_.c_str());
    _startFightTime->setX(stageCentredX(_startFightTime->width()));
    _startFightTime->setY(_startFightTimeBg->y() + us(5));
    addChild(_startFightTime);

    _descsp = getLingDesc();
    _descsp->setX(stageCentredX(_descsp->width()));
    _descsp->setY(_startFightTimeBg->y() + us(70));
    addChild(_descsp);
    const double spBottom = _descsp->y() + _descsp->height();

    // Takes its height from _lingIconBg, which getLingDesc has just made; the order of the two
    // blocks matters.
    _buzhenDescTf = plainText(us(450), _lingIconBg->height(), fonts::FontSize::LITTLE_SMALL(), 0xFF0000);
    _buzhenDescTf->setHAlign("center");
    _buzhenDescTf->setX(stageCentredX(_buzhenDescTf->width()));
    _buzhenDescTf->setY(spBottom + us(20));
    addChild(_buzhenDescTf);

    _xueBtn = button("btn_xue_click", "btn_xue_clicked");
    _gongBtn = button("btn_gong_click", "btn_gong_clicked");
    _fangBtn = button("btn_fang_click", "btn_fang_clicked");
    _chaBtn = button("btn_cha_click", "btn_cha_clicked");
    // Centres four buttons with three gaps of 30 u, taking the last one's width for all. At a
    // scale of 1, a stage 640 wide and buttons 100 wide give (640 - 490) / 2 = 75, so they start
    // at 75, 205, 335 and 465 and end at 565.
    double x = std::floor((W - (3 * us(30) + 4 * _chaBtn->width())) / 2);
    for (auto* btn : {&_xueBtn, &_gongBtn, &_fangBtn, &_chaBtn}) {
        (*btn)->setX(x);
        (*btn)->setY(spBottom + us(30));
        (*btn)->setVisible(false);
        // Added even in the forms that keep them hidden, because the labels take their places from
        // them.
        addChild(*btn);
        x += (*btn)->width() + us(30);
    }
    const auto label = [&](const char* icon, const std::shared_ptr<components::QZButton>& under) {
        auto made = getQzIconLabel(icon, "0");
        made->setX(under->x() + us(40));
        made->setY(under->y() + under->height());
        addChild(made);
        return made;
    };
    _xueLabel = label("hp+", _xueBtn);
    _gongLabel = label("attack+", _gongBtn);
    _fangLabel = label("define+", _fangBtn);
    _chaLabel = label("mp+", _chaBtn);

    const auto listener = EventDispatcher::Listener(this, &FamilyChuangGuanPage::onTriggeredListener);
    if (type == TYPE_ZHUNBEIFIGHT_VIEW) {
        _buzhenDescTf->setText(DES6);
        _zbFightTimeTf = plainText(us(450), _lingIconBg->height(), fonts::FontSize::NORMAL(), 0xFFFFFE);
        _zbFightTimeTf->setHAlign("center");
        _zbFightTimeTf->setX(stageCentredX(_zbFightTimeTf->width()));
        _zbFightTimeTf->setY(_buzhenDescTf->y() + _buzhenDescTf->height() + us(20));
        addChild(_zbFightTimeTf);
        const std::int32_t time = _joinData ? _joinData->time : 0;
        // A time below 1, or no join record, becomes 0, so the first tick already shows the
        // started text and ends the countdown.
        _totalTime = time < 1 ? 0 : time;
        _startTime = platform::getTimer();
        TimerManager::getInstance().add(TimerManager::Function(this, &FamilyChuangGuanPage::updateTime), false, 10);
        // The labels were made with "0", so the values of the join record are put in afterwards.
        if (_buffInfoNow) updateAddBuffView(*_buffInfoNow);
    } else if (type == TYPE_BUZHEN_VIEW) {
        auto* family = data::manager<FamilyDataManager>();
        // The hint follows the same rank test that onTriggeredListener makes when the button is
        // pressed; the two have to change together.
        _buzhenDescTf->setText(family && family->myRank == 1 ? DES7 : DES8);
        _buzhenBtn = button("btn_buzhen_click", "btn_buzhen_clicked");
        _buzhenBtn->setX(stageCentredX(_buzhenBtn->width()));
        _buzhenBtn->setY(_cgInfoBG->y() - us(10) - _buzhenBtn->height());
        _buzhenBtn->addEventListener(engine::events::Event::TRIGGERED, listener);
        addChild(_buzhenBtn);
        if (_buffInfoNow) updateAddBuffView(*_buffInfoNow);
    } else {
        // Token buttons have a handler of their own, since a press only counts up locally. Cancel
        // and confirm stay hidden until there is something to undo or send.
        const auto press = EventDispatcher::Listener(this, &FamilyChuangGuanPage::addBuffHandler);
        for (auto* btn : {&_xueBtn, &_gongBtn, &_fangBtn, &_chaBtn}) {
            (*btn)->setVisible(true);
            (*btn)->addEventListener(engine::events::Event::TRIGGERED, press);
        }
        _cacelBtn = button("btn_fangqi_click", "btn_fangqi_clicked");
        // Cancel and confirm stand 50 u either side of the middle. On a stage 640 wide at a scale
        // of 1, a cancel button 120 wide lies from 150 to 270, and confirm starts at 370.
        _cacelBtn->setX(W / 2 - _cacelBtn->width() - us(50));
        _cacelBtn->setY(_cgInfoBG->y() - us(10) - _cacelBtn->height());
        _sureBtn = button("btn_queding_click", "btn_queding_clicked");
        _sureBtn->setX(W / 2 + us(50));
        _sureBtn->setY(_cacelBtn->y());
        for (auto* btn : {&_cacelBtn, &_sureBtn}) {
            (*btn)->addEventListener(engine::events::Event::TRIGGERED, listener);
            (*btn)->setVisible(false);
            addChild(*btn);
        }
    }
}

void FamilyChuangGuanPage::updateAddBuffView(const BangWarLingStatus& status)
{
    if (_xueLabel) _xueLabel->setText(std::to_string(status.hp) + "%");
    if (_gongLabel) _gongLabel->setText(std::to_string(status.atk) + "%");
    if (_fangLabel) _fangLabel->setText(std::to_string(status.def) + "%");
    if (_chaLabel) _chaLabel->setText(std::to_string(status.mp) + "%");
}

// Subtracts the time that really passed since the last tick, so late ticks do not slow the
// countdown. With 5 s left, ticks at 1000 and 1250 ms leave 4.75, which is cut to 4 for the text.
void FamilyChuangGuanPage::updateTime()
{
    const double now = platform::getTimer();
    _totalTime -= (now - _startTime) / 1000;
    _startTime = now;
    if (_zbFightTimeTf) _zbFightTimeTf->setText(QZUtil::getFormatTime(static_cast<std::int32_t>(_totalTime)));
    // Comes after the normal text so that it replaces a zero or negative time, and removes the
    // timer so that the started text stays.
    if (_totalTime <= 0) {
        if (_zbFightTimeTf) _zbFightTimeTf->setText(STARTED);
        stopCountdown();
    }
}

// Moves one token into the pressed value on this page only; nothing is sent. The checks run before
// any change, so a refused press leaves the count, the values and the buttons alone.
void FamilyChuangGuanPage::addBuffHandler(engine::events::Event* event)
{
    // The view can be open before onLing has brought a record, for instance straight after
    // registering, and there is then nothing to count from.
    if (!_curBuffInfo || !_lingNumTf) {
        qz::common::Debug::qzTrace("FamilyChuangGuanPage: a token press before any token record; nothing changes");
        return;
    }
    const std::int32_t limit = warField("buffItemLimit", DEFAULT_BUFF_LIMIT);
    // The shown count already lacks the tokens placed since the last record, which the bag still
    // contains. Text that is not a number reads as 0.
    const std::int32_t tokens = std::atoi(_lingNumTf->text().c_str());
    if (tokens < 1) {
        GameHandle::getInstance().addSystemNotice(DES9);
        return;
    }
    auto& cur = *_curBuffInfo;
    // The limit applies to the sum of the four values. With a limit of 20, the values 8, 5, 4 and
    // 3 take no more, while a sum of 19 still takes one.
    if (cur.hp + cur.atk + cur.def + cur.mp >= limit) {
        GameHandle::getInstance().addSystemNotice(DES10);
        return;
    }
    auto* target = event ? event->target() : nullptr;
    // Points at the value that belongs to the pressed button, so that one increment serves all
    // four. An event from elsewhere leaves it null and ends here.
    std::int32_t* field = nullptr;
    if (_xueBtn && target == _xueBtn.get()) field = &cur.hp;
    if (_gongBtn && target == _gongBtn.get()) field = &cur.atk;
    if (_fangBtn && target == _fangBtn.get()) field = &cur.def;
    if (_chaBtn && target == _chaBtn.get()) field = &cur.mp;
    if (!field) return;
    if (_sureBtn) _sureBtn->setVisible(true);
    if (_cacelBtn) _cacelBtn->setVisible(true);
    ++*field;
    // Has to be written back, as the next press starts from this text.
    _lingNumTf->setText(std::to_string(tokens - 1));
    updateAddBuffView(cur);
}

// --- buttons, the log, the replay ---------------------------------------------------------------

void FamilyChuangGuanPage::onTriggeredListener(engine::events::Event* event)
{
    // Serves every button but the token ones and tells them apart by comparing the event's target
    // with the parts. A part that is not on the page is null and matches nothing.
    auto* target = event ? event->target() : nullptr;
    if (!target) return;
    const auto is = [target](const auto& part) { return part && target == part.get(); };
    const auto banghui = [](const char* request) -> net::client::handlers::BanghuiProcessor* {
        auto* client = data::ManagerSupport::client(request);
        return client ? client->modBanghui().get() : nullptr;
    };
    if (is(_backBtn)) {
        data::ManagerSupport::swapPage(BACK_PAGE);
    } else if (is(_zhankuangBtn) || is(_jinriZhanKBtn)) {
        // Kept in a field because the ranking pop-up is not made until onRank gets the answer, and
        // it needs to know which of the two buttons was pressed.
        _zhankType = is(_zhankuangBtn) ? 1 : 0;
        if (auto* mod = banghui("requestViewWarRank")) mod->requestViewWarRank(_zhankType);
    } else if (is(_chongBoBtn)) {
        if (auto* mod = banghui("requestWatchWarReplay")) mod->requestWatchWarReplay();
    } else if (is(_baoMingBtn)) {
        if (_baomingType == TYPE_BAOMING) {
            if (auto* mod = banghui("requestJoinWar")) mod->requestJoinWar();
            // Switches the view at once without waiting for the answer; a later record rebuilds it
            // with real values.
            showAddShuXingView(TYPE_ADDBUFF_VIEW);
        } else if (_baomingType == TYPE_GUANZHAN) {
            if (auto* mod = banghui("requestWatchWarReplay")) mod->requestWatchWarReplay();
        } else if (_baomingType == TYPE_LINGJIAG) {
            if (auto* mod = banghui("requestGainWarPrize")) mod->requestGainWarPrize();
        }
    } else if (is(_sureBtn)) {
        if (_cacelBtn) _cacelBtn->setVisible(false);
        _sureBtn->setVisible(false);
        if (!_curBuffInfo) return;
        const auto& cur = *_curBuffInfo;
        // Sends totals, not additions: a value of 3 in the record with two presses goes out as 5.
        // The arguments run attack, defence, hp, mp, unlike the order of the labels.
        if (auto* mod = banghui("requestUseLing")) mod->requestUseLing(cur.atk, cur.def, cur.hp, cur.mp);
    } else if (is(_cacelBtn)) {
        // Goes back to the last record and takes the token count from the bag again, since the
        // presses were never sent. A new copy is needed, or later presses would change _buffInfo
        // itself.
        if (_buffInfo) _curBuffInfo = copyOf(*_buffInfo);
        if (_lingNumTf) _lingNumTf->setText(std::to_string(bagTokens()));
        if (_sureBtn) _sureBtn->setVisible(false);
        _cacelBtn->setVisible(false);
        if (_buffInfo) updateAddBuffView(*_buffInfo);
    } else if (is(_buzhenBtn)) {
        auto* family = data::manager<FamilyDataManager>();
        if (family && family->myRank == 1) {
            data::ManagerSupport::swapPage(BUZHEN_PAGE);
        } else {
            GameHandle::getInstance().addSystemNotice(NO_RIGHT);
        }
    }
}

// Adds the events below those already shown. Each event adds one line break to both columns, which
// keeps a time level with its event. "text&&5" is split into "text" and "5"; without "&&" the
// whole line goes left and the time stays empty.
void FamilyChuangGuanPage::setEventInfo(const base::Value& events)
{
    if (!events.isArray() || !_zhankuangTf || !_zhankuangTiemTf) return;
    std::string text = _zhankuangTf->text();
    std::string ages = _zhankuangTiemTf->text();
    for (const auto& event : events.elements()) {
        const std::string line = FamilyDataManager::getFamilyEventStr(event);
        const auto split = line.find("&&");
        text += line.substr(0, split) + "\n";
        ages += (split == std::string::npos ? std::string() : line.substr(split + 2)) + "\n";
    }
    _zhankuangTf->setText(text);
    _zhankuangTiemTf->setText(ages);
}

// The swap comes first because the report is handed to the fight page found on the stage. If that
// page did not come up, nothing is handed over.
void FamilyChuangGuanPage::createFamilyFightView(const base::Value& report)
{
    data::ManagerSupport::swapPage(FIGHT_PAGE);
    if (auto page = data::Screens::onStage("FFFightPage")) {
        if (auto* screen = dynamic_cast<components::QZKitControl*>(page.get())) screen->setData("", report);
    }
}

// --- records -------------------------------------------------------------------------------------

void FamilyChuangGuanPage::onJoin(const base::Value& value)
{
    const auto join = components::listRender::recordOf<BangWarJoinStatus>(value);
    if (!join) return;
    _joinData = join;
    // Set before the switch below, because the preparation and line-up views read _buffInfoNow,
    // and the countdown reads _joinData, while they are being built.
    _buffInfoNow = base::make<BangWarLingStatus>();
    // Reads one entry of the list, with 0 for a missing one or one that is not a number: [3, 5]
    // gives hp 3, atk 5, def 0 and mp 0. The position decides the meaning.
    const auto attr = [&](std::size_t i) {
        return i < join->attrs.size() && join->attrs[i].isNumber()
                   ? static_cast<std::int32_t>(join->attrs[i].toNumber())
                   : 0;
    };
    _buffInfoNow->hp = attr(0);
    _buffInfoNow->atk = attr(1);
    _buffInfoNow->def = attr(2);
    _buffInfoNow->mp = attr(3);
    _buffInfoNow->events = join->events;
    switch (join->status) {
    case 0: showBaoMingView(TYPE_BAOMING); break;
    case 1: showAddShuXingView(TYPE_ADDBUFF_VIEW); break;
    case 2: showAddShuXingView(TYPE_BUZHEN_VIEW); break;
    case 3: showAddShuXingView(TYPE_ZHUNBEIFIGHT_VIEW); break;
    case 4: showBaoMingView(TYPE_GUANZHAN); break;
    // An unknown state leaves the current view as it is; the events are still added to the log.
    default: break;
    }
    setEventInfo(join->events.toValue());
}

void FamilyChuangGuanPage::onLing(const base::Value& value)
{
    const auto ling = components::listRender::recordOf<BangWarLingStatus>(value);
    if (!ling) return;
    // The untouched copy is what cancel returns to, while _curBuffInfo takes the presses.
    _buffInfo = copyOf(*ling);
    // The pending allocation is the page's own: the presses never reach the stored record.
    _curBuffInfo = copyOf(*ling);
    // The view is rebuilt with labels at "0", so the values can go in only after this call.
    // Rebuilding also reads the token count from the bag again and hides cancel and confirm.
    showAddShuXingView(TYPE_ADDBUFF_VIEW);
    updateAddBuffView(*ling);
    setEventInfo(ling->events.toValue());
}

void FamilyChuangGuanPage::onPrizeStatus(const base::Value& value)
{
    const auto status = components::listRender::recordOf<BangWarPrizeStatus>(value);
    if (!status) return;
    // Stored first, because both views below print its number of rounds.
    _gzData = status;
    if (status->prizeGained == 1) {
        showOverView();
    } else {
        showBaoMingView(TYPE_LINGJIAG);
    }
    setEventInfo(status->events.toValue());
}

void FamilyChuangGuanPage::onReplay(const base::Value& value)
{
    // Parsed here only to find out whether there are rounds to show; the fight page is given the
    // value as it came. An empty report must stop here, before the player is taken off this page.
    const auto report = familyFight::FFFightPage::_fightReport(value);
    if (!report || report->rounds.size() == 0) {
        qz::common::Debug::qzTrace("FamilyChuangGuanPage: a replay of no rounds opens nothing");
        return;
    }
    createFamilyFightView(value);
}

void FamilyChuangGuanPage::onRank(const base::Value& value)
{
    auto list = components::listRender::recordOf<BangWarRankList>(value);
    if (!list) return;
    // Uses the type of the last ranking press, since the list is passed on without one.
    common::QZPopUpManager::addPopUp(base::make<FamilyZhanKuangPopWindow>(_zhankType, list), true);
}

void FamilyChuangGuanPage::onPrize(const base::Value& value)
{
    auto prize = components::listRender::recordOf<BangWarPrize>(value);
    if (!prize) return;
    common::QZPopUpManager::addPopUp(base::make<FamilyGuanZhanAndLingJiangPopWindow>(prize), true);
    // Asks for the war state again, so that the page behind the pop-up follows what collecting the
    // prize has changed.
    if (auto* client = data::ManagerSupport::client("requestOpenWar")) client->modBanghui()->requestOpenWar();
}

void FamilyChuangGuanPage::dispose()
{
    // The two views go first, which also stops the countdown before the base parts are taken down.
    // Each drop clears its reference, so parts that were never made or are already gone cause no
    // trouble.
    hideBaoMingView();
    hideAddShuXingView();
    dropChild(_jinriZhanKBtn);
    dropChild(_chongBoBtn);
    dropChild(_overDescTf);
    dropChild(_chuangGuanNumTf);
    dropChild(_right_huaWen);
    dropChild(_left_huaWen);
    dropChild(_backBtn);
    dropChild(_cgInfoBG1);
    dropChild(_cgInfoBG);
    dropChild(_chuangGuan);
    dropChild(_chuangGuanBG);
    dropChild(_zhankuangBtn);
    dropChild(_yun1);
    dropChild(_yun2);
    dropChild(_zhankuangTf);
    dropChild(_zhankuangTiemTf);
    dropChild(_descTf);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::family::chuangguan
