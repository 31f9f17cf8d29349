/*
 * Draws the prize dig's page in the events hub and runs a dig from the button press to the prize
 * window. Server replies enter through setData: a query reply fills the manager's definitions and
 * _fudiInfo, from which getFudiDat builds _data for the chosen grade, and updataView turns _data
 * into texts, icons, flashes and badges. A press goes through selectBtn to dig, whose reply
 * updates the counts, runs the flashing light on a timer and ends in showRealPrize. The view needs
 * both the loaded atlas and createUIWidthData, in either order. Removing the view keeps _fudiInfo,
 * so a later draw can rebuild the board from it.
 */
#include "qz/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"

#include "base/Ecma.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/FudiProcessor.h"
#include "qz/net/data/huodong/FudiRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/chongzhiyouli/PrizeTaps.h"
#include "qz/ui/displays/qiandao/ItemIcon.h"
#include "qz/ui/displays/qiyu/PrizeIconTap.h"
#include "qz/ui/displays/qiyu/langhuanfudi/FudiManager.h"
#include "qz/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu::langhuanfudi {

namespace {

using qz::common::Constants;
using qz::common::TimerManager;
using qz::common::enums::ItemType;
namespace huodong = net::data::huodong;

constexpr double kAloneHeight = 700;
// Both tables run in grade order, so grade k reads entry k - 1; the names are also parts of
// texture names.
constexpr const char* kGradeNames[] = {"zhenpin", "jipin", "juepin"};
constexpr const char* kBadges[] = {"zhen_icon", "ji_icon", "jue_icon"};

// The data centre holds the manager behind its interface, hence the cast. The result is null
// without a data centre or with another implementation, and callers must test it.
FudiManager* manager()
{
    const auto* centre = data::ManagerSupport::dataCenter();
    return centre ? dynamic_cast<FudiManager*>(centre->fudiManager.get()) : nullptr;
}

// Borrowed from the data centre, not owned: use it at once and do not store it.
const net::data::player::PlayerData* player()
{
    const auto* centre = data::ManagerSupport::dataCenter();
    return centre ? centre->player.get() : nullptr;
}

void notice(const std::string& text)
{
    game::handlers::GameHandle::getInstance().addSystemNotice(text);
}

// Rounds a started day up: 86400 seconds give 1, 86401 give 2 and 0 gives 0. NaN or infinity gives
// 0, because converting either to an integer is undefined.
std::int32_t daysLeft(double seconds)
{
    return std::isfinite(seconds) ? std::int32_t(std::ceil(seconds / 86400)) : 0;
}

// Silver is held as a floating number and needs the finite check before the cast; gold is returned
// as it is. Without a player record the holding shows as 0.
std::int32_t riches(std::int32_t grade)
{
    const auto* record = player();
    if (!record) return 0;
    if (grade == LangHunFuDiCell::ZHENPIN) return std::isfinite(record->yinbi) ? std::int32_t(record->yinbi) : 0;
    return record->yuanbao;
}

// The field takes whole sizes, so scaled ones are truncated, with 1 as the floor for a size that a
// small scale would bring down to 0.
std::shared_ptr<engine::text::TextField> textLine(double width, double height, const std::string& text = "")
{
    auto field =
        base::make<engine::text::TextField>(std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), text,
                                            "Verdana", fonts::FontSize::NORMAL(), 0xFFFF66, false);
    field->setHAlign("left");
    return field;
}

std::shared_ptr<components::QZIconLabel> iconLabel()
{
    return base::make<components::QZIconLabel>(200 * Constants::uiScale(), std::int32_t(fonts::FontSize::NORMAL()),
                                               0xFFFF66, "Verdana", "left");
}

// Truncates first and then halves by a shift, which keeps positions on whole units: 15.8 becomes
// 15, then 7. Negative input occurs when a picture is wider than the stage, and there the shift
// rounds down: -5.5 becomes -5, then -3.
double halfOf(double value)
{
    return double(std::int32_t(value) >> 1);
}

// Empties the member before removing and disposing the part, so code that runs during the removal
// already finds it null. A null part is skipped, which makes repeated calls harmless.
template <class T>
void drop(std::shared_ptr<T>& part)
{
    if (part) std::exchange(part, nullptr)->removeFromParent(true);
}

} // namespace

// Returns a reference to one function shared by all cells, so assigning to it replaces the source
// for each of them. startFlash expects values from 0 to 1 and clamps others.
std::function<double()>& LangHunFuDiCell::randomSource()
{
    static std::function<double()> source = [] { return base::mathRandom(); };
    return source;
}

LangHunFuDiCell::LangHunFuDiCell() : HubCell(false)
{
    poolId(base::Callback<void()>(this, &LangHunFuDiCell::faceLoadComplete));
}

LangHunFuDiCell::~LangHunFuDiCell() = default;

void LangHunFuDiCell::initialize()
{
    HubCell::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    frameWhenAlone(kAloneHeight);
}

// One of the two ways into drawView: this one draws if createUIWidthData ran before the atlas
// arrived, the other if it runs after.
void LangHunFuDiCell::initUI()
{
    HubCell::initUI();
    if (_isCreate) drawView();
}

// Acts once: _isCreate stays set here even if the atlas is not ready, and initUI then does the
// drawing.
void LangHunFuDiCell::createUIWidthData()
{
    if (_isCreate) return;
    _isCreate = true;
    if (atlasLoadComplete()) drawView();
}

// Any grade other than JIPIN or JUEPIN yields the first tab's button. The result is null while the
// view is not drawn.
const std::shared_ptr<components::QZButton>& LangHunFuDiCell::gradeButton(std::int32_t grade) const
{
    return grade == JIPIN ? _jpBtn : grade == JUEPIN ? _juePin : _zpBtn;
}

// Reads _atlas, so drawView must have fetched it before the first call.
std::shared_ptr<engine::display::Image> LangHunFuDiCell::picture(const std::string& name) const
{
    return qz::common::QZUtil::getImage(name, _atlas, false);
}

// Null, undefined and false are ignored, as is data that does not convert to the expected record;
// the state then stays as it was.
void LangHunFuDiCell::setData(std::string_view key, const base::Value& data)
{
    if (data.isNullish() || (data.isBool() && !data.toBool())) return;
    if (key == "langhuanfudiQuery") {
        const auto record = components::listRender::recordOf<huodong::FudiQueryResult>(data);
        if (!record) return;
        _fudiInfo = record;
        if (auto* held = manager()) {
            held->curHuoDongID = record->huodongId.value_or("");
            // A reply without definitions keeps the ones already held, while the event's id above
            // is taken from every query reply.
            if (!record->fudis.array.empty()) held->fudis = FudiManager::Fudis(record->fudis.array);
        }
        // _data is refreshed even when no view is drawn. The redraw below waits for _updateData,
        // which updataView sets when it had nothing to show and sent the query itself.
        getFudiDat(_curBtnType, _fudiInfo);
        if (_updateData) updataView();
    } else if (key == "langhuanfudiResult") {
        const auto record = components::listRender::recordOf<huodong::FudiGainResult>(data);
        if (!record) return;
        common::Loading::hideLoading();
        _fudiGain = record;
        if (!_data || !_bgImg) {
            // No grade on show: nothing to animate; the counts and the prize are not lost.
            updateFudiQueryResult(digGrade_, *record);
            if (_fudiInfo) getFudiDat(_curBtnType, _fudiInfo);
            showRealPrize();
            return;
        }
        // The light runs over _flashArr, which updataView rebuilds, so the redraw comes before
        // showAnimate. The query record is brought up to date as well, because the next choice of
        // a tab builds _data from it again.
        updateFudiData(*record);
        updataView();
        showAnimate();
        updateFudiQueryResult(_data->fudiID, *record);
    }
}

// Builds _data for one grade from the query reply and the held definitions. Without either of them
// it returns and leaves _data untouched, so an empty _data means that nothing was ever built since
// the last removal.
void LangHunFuDiCell::getFudiDat(std::int32_t type, const std::shared_ptr<huodong::FudiQueryResult>& info)
{
    const auto* held = manager();
    if (!info || !held || !held->fudis) return;
    FuDiData made;
    made.fudiID = type;
    made.leftTime = daysLeft(info->left);
    // An unknown grade still gets a _data, with no items and defined false: setItems then clears
    // the board, and dig refuses instead of asking the server.
    if (type < 1 || std::size_t(type) > held->fudis->size() || !(*held->fudis)[std::size_t(type - 1)]) {
        qz::common::Debug::qzTrace("LangHunFuDiCell: no definition of grade " + std::to_string(type));
        made.defined = false;
        _data = std::move(made);
        return;
    }
    const auto& def = *(*held->fudis)[std::size_t(type - 1)];
    made.items = def.items.array;
    // A grade without an entry in the gains has not been dug, so its whole limit is left. With a
    // limit of 5 and an entry of 2 gained, 3 remain.
    made.cishu = def.limit;
    for (const auto& gain : info->gains.array) {
        if (gain && gain->fudiId == type) {
            made.cishu = def.limit - gain->gained;
            break;
        }
    }
    made.huaFei = type == ZHENPIN ? def.reqYinbi : def.reqYuanbao;
    made.curRiches = riches(type);
    _data = std::move(made);
}

// Changes just the days, digs left and holdings after a dig; the board and the price stay as
// getFudiDat built them. Gained is a total, not a step: limit 5 and gained 2 give 3 left, however
// often this runs.
void LangHunFuDiCell::updateFudiData(const huodong::FudiGainResult& gain)
{
    const auto* held = manager();
    if (!_data || !held || !held->fudis) return;
    const std::int32_t grade = _data->fudiID;
    if (grade < 1 || std::size_t(grade) > held->fudis->size() || !(*held->fudis)[std::size_t(grade - 1)]) return;
    _data->leftTime = daysLeft(gain.left);
    _data->cishu = (*held->fudis)[std::size_t(grade - 1)]->limit - gain.gained;
    _data->curRiches = riches(grade);
}

// Writes a dig's result into the kept query reply, so that getFudiDat finds the new count without
// another query. A first dig has no entry for its grade yet, and one is added.
void LangHunFuDiCell::updateFudiQueryResult(std::int32_t grade, const huodong::FudiGainResult& gain)
{
    if (!_fudiInfo) return;
    bool found = false;
    for (const auto& entry : _fudiInfo->gains.array) {
        if (entry && entry->fudiId == grade) {
            entry->gained = gain.gained;
            found = true;
        }
    }
    if (!found) {
        auto added = base::make<huodong::FudiGainInfo>();
        added->fudiId = grade;
        added->gained = gain.gained;
        _fudiInfo->gains.array.push_back(added);
    }
    _fudiInfo->left = std::isfinite(gain.left) ? std::int32_t(gain.left) : 0;
}

// Registered in the constructor, before any icon exists, so it must cope with an empty _items. It
// flattens the icons of whichever board is up when it runs.
void LangHunFuDiCell::faceLoadComplete()
{
    for (const auto& icon : _items) {
        if (icon) icon->flatten();
    }
}

// Returns the tab and hands its button out through the reference. The button's name matters:
// selectBtn derives both the grade and the texture names from it.
std::shared_ptr<engine::display::Sprite> LangHunFuDiCell::getBtnBg(const std::string& name, std::int32_t align,
                                                                   std::shared_ptr<components::QZButton>& button)
{
    const double s = Constants::uiScale();
    auto tab = base::make<engine::display::Sprite>();
    const auto frame = picture("btn_click_bg");
    frame->setWidth(166 * s);
    frame->setHeight(119 * s);
    tab->addChild(frame);
    const auto grade = picture("btn_" + name + "_clicked_img");
    grade->setWidth(130 * s);
    grade->setHeight(117 * s);
    grade->setY(-40 * s);
    // The grade's picture is narrower than the frame: at scale 1 the free width is 166 - 130 = 36.
    // Align 2 puts it at 0 on the left, 1 at 18 in the centre, and any other value at 36 on the
    // right.
    const double free = frame->width() - grade->width();
    grade->setX(align == 2 ? 0 : align == 1 ? free / 2 : free);
    tab->addChild(grade);

    button = base::make<components::QZButton>();
    button->setName(name);
    button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &LangHunFuDiCell::clickHandler));
    // The button has no skin yet, so it is centred by the 151 by 62 that resetAllBtnStatus gives
    // it later. At scale 1 a tab 166 wide leaves 15, which puts the button at 7. Change the size
    // in all these places together.
    button->setX(halfOf(tab->width() - 151 * s));
    button->setY(halfOf(tab->height() - 62 * s));
    tab->addChild(button);
    return tab;
}

void LangHunFuDiCell::drawView()
{
    // _bgImg doubles as the mark that the view exists, so a second call adds nothing. The other
    // two tests let both entry points call this without knowing which came last.
    if (_bgImg || !_isCreate || !atlasLoadComplete()) return;
    const double s = Constants::uiScale();
    const double width = Constants::StageWidth;
    const double height = hubPageHeight();
    _atlas = getAtlas(ATLAS);

    _bgImg = picture("huodong_bg");
    const double bgWidth = _bgImg->width();
    const double bgHeight = _bgImg->height();
    // The larger ratio makes the picture cover the page in both directions: for a page of 640 by
    // 800 and a picture of 320 by 320 the ratios are 2 and 2.5, so it becomes 800 by 800 and sits
    // at x -80. The test above zero avoids dividing by an empty size.
    if (bgWidth > 0 && bgHeight > 0) _bgImg->setScale(std::max(width / bgWidth, height / bgHeight));
    _bgImg->setX(halfOf(width - _bgImg->width()));
    _bgImg->setY(halfOf(height - _bgImg->height()));
    addChild(_bgImg);

    _itemCellBg = picture("huodong_item_bg");
    _itemCellBg->setScale(s);
    _itemCellBg->setX(halfOf(width - _itemCellBg->width()));
    _itemCellBg->setY(10 * s);
    addChild(_itemCellBg);

    const std::pair<const char*, std::int32_t> tabs[] = {{"zhenpin", 0}, {"jipin", 2}, {"juepin", 1}};
    std::shared_ptr<components::QZButton>* buttons[] = {&_zpBtn, &_jpBtn, &_juePin};
    double x = _itemCellBg->x();
    const double y = _itemCellBg->y() + _itemCellBg->height() - 20 * s;
    for (std::size_t i = 0; i < 3; ++i) {
        auto tab = getBtnBg(tabs[i].first, tabs[i].second, *buttons[i]);
        if (i == 0) x = _itemCellBg->x();
        tab->setX(x);
        tab->setY(y);
        addChild(tab);
        tabs_.push_back(tab);
        // Spreads the three tabs so that the first and last end flush with the board: for a board
        // 600 wide and tabs of 166, the gap is (600 - 498) / 2 = 51 and the tabs start at 0, 217
        // and 434 from its left edge.
        const double gap = (_itemCellBg->width() - 3 * tabs_[0]->width()) / 2;
        x = tab->x() + tab->width() + gap;
    }

    _xzImage = picture("huodong_xunzhao_txt");
    _xzImage->setScale(s);
    _xzImage->setX(halfOf(width - _xzImage->width()));
    _xzImage->setY(y + 120 * s);
    addChild(_xzImage);

    _qubaoBtn = base::make<components::QZButton>();
    _qubaoBtn->setName("qubao");
    _qubaoBtn->setDefaultSkin(picture("qubao_bg_txt"));
    _qubaoBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &LangHunFuDiCell::clickHandler));
    // 278 is the width assumed for centring, at scale 1; it is not read from the button.
    _qubaoBtn->setX(halfOf(width - 278 * s));
    _qubaoBtn->setY(_xzImage->y() + 32 * s);
    addChild(_qubaoBtn);

    // Needs the three grade buttons, which getBtnBg has just made, and gives them their first skin
    // and size.
    resetAllBtnStatus();

    _todayTxtValue = textLine(200 * s, 45 * s);
    _todayTxtValue->setX(10 * s);
    _todayTxtValue->setY(height - 70 * s);
    addChild(_todayTxtValue);

    _hdOverTxtValue = textLine(250 * s, 45 * s);
    _hdOverTxtValue->setX(_todayTxtValue->x() + _todayTxtValue->width());
    _hdOverTxtValue->setY(_todayTxtValue->y());
    addChild(_hdOverTxtValue);

    const auto price = textLine(40 * s, 45 * s, "需");
    price->setX(_todayTxtValue->x());
    price->setY(height - 40 * s);
    addChild(price);
    captions_.push_back(price);

    _xuYBTxtValue = iconLabel();
    _xuYBTxtValue->setX(price->x() + 30 * s);
    _xuYBTxtValue->setY(price->y() + 5 * s);
    addChild(_xuYBTxtValue);

    const auto holdings = textLine(80 * s, 45 * s, "现有");
    holdings->setX(_xuYBTxtValue->x() + 200 * s + 70 * s);
    holdings->setY(height - 40 * s);
    addChild(holdings);
    captions_.push_back(holdings);

    _curYBTxtValue = iconLabel();
    _curYBTxtValue->setX(holdings->x() + 55 * s);
    _curYBTxtValue->setY(holdings->y() + 5 * s);
    addChild(_curYBTxtValue);

    // Must come after the labels and the dig button: choosing the first tab sets that button's
    // icons and fills the labels, or sends the query if nothing is known yet.
    selectBtn(_zpBtn);
    updateTxtInfo();
}

// The first label stands for the whole set: drawView makes them together and removeDisExceptData
// drops them together.
void LangHunFuDiCell::updateTxtInfo()
{
    if (!_data || !_todayTxtValue) return;
    _todayTxtValue->setText("今日剩：" + std::to_string(_data->cishu) + "次");
    _hdOverTxtValue->setText("活动结束时间：" + std::to_string(_data->leftTime) + "天");
    const char* icon = _data->fudiID == ZHENPIN ? "silver" : "gold";
    _xuYBTxtValue->setIcon(icon, std::string("ICON"));
    _curYBTxtValue->setIcon(icon, std::string("ICON"));
    _xuYBTxtValue->setText(std::to_string(_data->huaFei));
    _curYBTxtValue->setText(std::to_string(_data->curRiches));
}

// With no grade built, asks the server and leaves a mark for setData to redraw on the reply. With
// one, it may run without a view, since both steps below then return without drawing.
void LangHunFuDiCell::updataView()
{
    if (!_data) {
        if (const auto client = data::ManagerSupport::client("requestQuery")) client->modFudi()->requestQuery(true);
        _updateData = true;
        return;
    }
    updateTxtInfo();
    setItems();
}

// Rebuilds the whole board from _data. The old parts go first, before the test for data, so a call
// with nothing to show leaves an empty board and not a stale one.
void LangHunFuDiCell::setItems()
{
    removeAllItemIcon();
    removeAllFlash();
    if (!_data || !_itemCellBg) return;
    const double s = Constants::uiScale();
    const std::int32_t grade = _data->fudiID;
    // A grade outside 1 to 3 borrows the third grade's pictures, which keeps the index inside both
    // tables.
    const std::size_t nameIndex = grade >= 1 && grade <= 3 ? std::size_t(grade - 1) : 2;
    const double x0 = _itemCellBg->x();
    const double y0 = _itemCellBg->y();
    for (std::size_t i = 0; i < _data->items.size(); ++i) {
        const auto& prize = _data->items[i];
        if (!prize) continue;
        // Types 4, 3 and 2 take an icon constant in place of an item id; any other type shows the
        // prize's own item.
        const std::int32_t id = prize->type == 4   ? qiandao::ItemIcon::TYPE_SKILL
                                : prize->type == 3 ? qiandao::ItemIcon::TYPE_YINBI
                                : prize->type == 2 ? qiandao::ItemIcon::TYPE_YUANBAO
                                                   : prize->itemid;
        std::shared_ptr<qiandao::ItemIcon> icon;
        // A type 4 prize finds its picture by name in the cell's own atlas, so itemid 7 shows
        // "renshu_7", and it is given a count of 0. The others show their quantity.
        if (prize->type == 4) {
            icon = base::make<qiandao::ItemIcon>(
                id, heldPool(), _atlas, base::Value::object({{"icon", "renshu_" + std::to_string(prize->itemid)}}), 0);
        } else {
            icon = base::make<qiandao::ItemIcon>(id, heldPool(), nullptr, nullptr, prize->quantity);
        }
        // Four squares to a row, by the index in the items: index 5 falls in column 1 of row 1, at
        // 190 and 215 scaled units from the board's corner.
        const double column = double(i % 4);
        const double row = double(i / 4);
        icon->setX(x0 + (50 + 140 * column) * s);
        icon->setY(y0 + (85 + 130 * row) * s);
        icon->setTouchable(true);
        icon->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &LangHunFuDiCell::touchEventHandle));
        addChild(icon);
        _items.push_back(icon);

        const auto flash = picture(std::string("flash_") + kGradeNames[nameIndex]);
        flash->setScale(s);
        flash->setX(icon->x() - 13 * s);
        flash->setY(icon->y() - 13 * s);
        flash->setVisible(false);
        // The flash lies over the icon, so it must let touches through to the icon's listener.
        flash->setTouchable(false);
        addChild(flash);
        _flashArr.push_back(flash);

        // The constants used for types 2 to 4 are not items, so the id is tested before the type
        // lookup; the badge is for equipment.
        if (id > 0 && ItemType::getItemTypeByItemid(id) == ItemType::ZhuangBei()) {
            const auto badge = picture(kBadges[nameIndex]);
            badge->setScale(s);
            badge->setX(icon->x() + 65 * s);
            badge->setY(icon->y() + 67 * s);
            badge->setTouchable(false);
            addChild(badge);
            badges_.push_back(badge);
        }
    }
}

// Takes the badges along, as they belong to the same squares. Each list is emptied before its
// parts are disposed.
void LangHunFuDiCell::removeAllItemIcon()
{
    for (const auto& icon : std::exchange(_items, {})) {
        if (icon) icon->removeFromParent(true);
    }
    for (const auto& badge : std::exchange(badges_, {})) {
        if (badge) badge->removeFromParent(true);
    }
}

void LangHunFuDiCell::removeAllFlash()
{
    for (const auto& flash : std::exchange(_flashArr, {})) {
        if (flash) flash->removeFromParent(true);
    }
}

// Puts the grade buttons back to their unchosen look and stops the light's timer. It leaves
// _flashed alone, so calling it during a run would end the run without its prize; selectBtn
// therefore refuses clicks while _flashed is set.
void LangHunFuDiCell::resetAllBtnStatus()
{
    const double s = Constants::uiScale();
    std::shared_ptr<components::QZButton>* buttons[] = {&_zpBtn, &_jpBtn, &_juePin};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& button = *buttons[i];
        if (!button) continue;
        button->setDefaultSkin(picture(std::string("btn_") + kGradeNames[i] + "_click"));
        button->setWidth(151 * s);
        button->setHeight(62 * s);
    }
    TimerManager::getInstance().remove(TimerManager::Function(this, &LangHunFuDiCell::startFlash));
    _loop = 0;
}

// Finds the member that holds the clicked button, since selectBtn compares and uses shared
// pointers and not the event's raw target.
void LangHunFuDiCell::clickHandler(engine::events::Event* event)
{
    auto* target = event ? dynamic_cast<components::QZButton*>(event->currentTarget()) : nullptr;
    if (!target) return;
    for (const auto* button : {&_zpBtn, &_jpBtn, &_juePin, &_qubaoBtn}) {
        if (button->get() == target) return selectBtn(*button);
    }
}

void LangHunFuDiCell::selectBtn(const std::shared_ptr<components::QZButton>& btn)
{
    // While the light runs neither a tab nor the dig button reacts: a new board would replace the
    // flashes under the animation.
    if (!btn || _flashed) return;
    if (btn == _qubaoBtn) return dig();
    const double s = Constants::uiScale();
    const std::string name = btn->name();
    resetAllBtnStatus();
    canQuBao = true;
    // Follows resetAllBtnStatus, which would otherwise overwrite the chosen look with the plain
    // one.
    btn->setDefaultSkin(picture("btn_" + name + "_clicked"));
    btn->setWidth(151 * s);
    btn->setHeight(62 * s);
    if (_qubaoBtn) {
        const auto up = picture("qubao_" + name + "_click_txt");
        const auto down = picture("qubao_" + name + "_clicked_txt");
        up->setScale(s);
        down->setScale(s);
        _qubaoBtn->setDefaultIcon(up);
        _qubaoBtn->setDownIcon(down);
        _qubaoBtn->setIconOffsetX(2);
        _qubaoBtn->setIconOffsetY(-5);
    }
    const std::int32_t grade = name == "jipin" ? JIPIN : name == "juepin" ? JUEPIN : ZHENPIN;
    getFudiDat(grade, _fudiInfo);
    // Remembered for the next query reply, which setData builds for this grade.
    _curBtnType = grade;
    updataView();
}

// Checks in order: ready, defined, digs left, money. Each failed check returns before any state
// changes, so the player can simply press again.
void LangHunFuDiCell::dig()
{
    if (!canQuBao || !_data) return;
    if (!_data->defined) {
        qz::common::Debug::qzTrace("LangHunFuDiCell: no dig without the grade's definition");
        return;
    }
    if (_data->cishu < 1) return notice("寻宝次数已用完！");
    if (_data->fudiID == ZHENPIN) {
        const auto* record = player();
        // A missing player record counts as no silver. The price itself is enough: at a price of
        // 500, 499 is refused and 500 passes.
        const double silver = record && std::isfinite(record->yinbi) ? record->yinbi : 0;
        if (silver < _data->huaFei) return notice("银币不足！");
    } else {
        auto* centre = data::ManagerSupport::dataCenter();
        if (!centre || !centre->checkYuanBaoEnough(_data->huaFei)) return;
    }
    // Tested before canQuBao is cleared; otherwise a dig that was never sent would leave the
    // button dead with no reply to revive it.
    const auto client = data::ManagerSupport::client("requestGain");
    if (!client) return;
    canQuBao = false;
    // Keeps the board and grade of this dig apart from _data, which may be rebuilt or reset before
    // the prize is shown. showRealPrize reads the quantity from this copy.
    digItems_ = _data->items;
    digGrade_ = _data->fudiID;
    common::Loading::showLoading(10, "");
    client->modFudi()->requestGain(_data->fudiID);
}

// The flag keeps one run at a time. It stays set until startFlash finishes or the view is removed.
void LangHunFuDiCell::showAnimate()
{
    if (_flashed) return;
    _flashed = true;
    TimerManager::getInstance().add(TimerManager::Function(this, &LangHunFuDiCell::startFlash), false, 1);
}

void LangHunFuDiCell::hideFlash()
{
    for (const auto& flash : _flashArr) {
        if (flash && flash->visible()) flash->setVisible(false);
    }
}

// One timer call of the moving light. _v1 counts calls since the last move and _jieduan is the
// number of calls to skip between moves, so the light slows down: moves 1 to 10 take one call
// each, 11 to 15 two and 16 to 21 three, 38 calls in all from a fresh start.
void LangHunFuDiCell::startFlash()
{
    ++_v1;
    if (_v1 == _jieduan + 1) {
        _canAnimate = true;
        _v1 = 0;
    }
    if (_canAnimate) {
        hideFlash();
        _canAnimate = false;
        if (!_flashArr.empty()) {
            const double pick = randomSource()();
            // With 16 flashes a pick of 0.5 gives index 8. A pick of exactly 1 would give 16, one
            // past the end, so the next line lowers it to 15.
            auto index = std::size_t(std::floor(std::clamp(pick, 0.0, 1.0) * double(_flashArr.size())));
            index = std::min(index, _flashArr.size() - 1);
            _flashArr[index]->setVisible(true);
        }
        // Counts even when there are no flashes; otherwise an empty board would never end the run,
        // and neither the prize nor the buttons would come back.
        ++_loop;
    }
    _jieduan = _loop < 10 ? 0 : _loop < 15 ? 1 : 2;
    // Move 21 ends the run. The state is set back for the next dig, the light is put on the square
    // the server named, if it is on the board, and the prize follows after PRIZE_DELAY_MS so that
    // the player sees where it stopped.
    if (_loop > 20) {
        TimerManager::getInstance().remove(TimerManager::Function(this, &LangHunFuDiCell::startFlash));
        _jieduan = 0;
        _loop = 0;
        _flashed = false;
        _canAnimate = true;
        hideFlash();
        if (_fudiGain && _fudiGain->position >= 0 && std::size_t(_fudiGain->position) < _flashArr.size()) {
            _flashArr[std::size_t(_fudiGain->position)]->setVisible(true);
        }
        stopPrizeCall();
        prizeCall_ =
            platform::setTimeout(base::Callback<void()>(this, &LangHunFuDiCell::showRealPrize), PRIZE_DELAY_MS);
    }
}

// 0 means that no call is pending. The id is cleared along with the timer, so a repeated call does
// nothing.
void LangHunFuDiCell::stopPrizeCall()
{
    if (prizeCall_ != 0) platform::clearTimeout(std::exchange(prizeCall_, 0));
}

// Reached from the delayed call, or directly when there is no board to animate or the view is
// removed during a run.
void LangHunFuDiCell::showRealPrize()
{
    prizeCall_ = 0;
    if (!_fudiGain) return;
    const auto& gain = *_fudiGain;
    std::int32_t count = 0;
    // The reply names a square but no quantity, so the count comes from the board kept by dig. For
    // a position outside it the prize is still shown, with a count of 0.
    if (gain.position >= 0 && std::size_t(gain.position) < digItems_.size() && digItems_[std::size_t(gain.position)]) {
        count = digItems_[std::size_t(gain.position)]->quantity;
    } else {
        qz::common::Debug::qzTrace("LangHunFuDiCell: the prize's square " + std::to_string(gain.position) +
                                   " is off the board");
    }
    std::int32_t itemid = gain.itemId;
    std::int32_t select = gain.select;
    // For type 4 the two ids trade places before the window gets them: itemId 0 and select 7
    // arrive there as itemid 7 and select 0.
    if (gain.type == 4) std::swap(itemid, select);
    showPrize({base::Value::object({{"itemid", itemid}, {"count", count}, {"type", gain.type}, {"select", select}})});
}

void LangHunFuDiCell::showPrize(std::vector<base::Value> prizes)
{
    common::QZPopUpManager::addPopUp(base::make<PrizePopWindow>(std::move(prizes)), true);
    // Allows the next dig; dig cleared this when it sent the request.
    canQuBao = true;
}

// Equipment and the two kinds tested with it open a prize view, while fragments and souls show a
// notice if a text is found for them. Other ids, such as those without a known type, do nothing.
void LangHunFuDiCell::onTouch(engine::events::TouchEvent* event)
{
    auto* icon = event ? dynamic_cast<qiandao::ItemIcon*>(event->currentTarget()) : nullptr;
    if (!icon) return;
    const std::int32_t id = icon->itemid();
    const auto kind = ItemType::getItemTypeByItemid(id);
    if (!kind) return;
    if (*kind == ItemType::ZhuangBei() || *kind == ItemType::FuZhu() || *kind == ItemType::TeShu()) {
        chongzhiyouli::prizeTaps::openPrize(id, heldPool());
    } else if (*kind == ItemType::ZhuangBeiSuiPian()) {
        if (const auto text = chongzhiyouli::prizeTaps::fragmentNotice(id)) notice(*text);
    } else if (*kind == ItemType::Soul()) {
        if (const auto text = soulNotice(id)) notice(*text);
    }
}

void LangHunFuDiCell::removeDisExceptData()
{
    // Stopped first, so that the light cannot run on flashes that are about to be disposed.
    TimerManager::getInstance().remove(TimerManager::Function(this, &LangHunFuDiCell::startFlash));
    if (_flashed) {
        // The dig lands at once: the prize is not lost with the board.
        _flashed = false;
        _loop = 0;
        _v1 = 0;
        _jieduan = 0;
        showRealPrize();
    }
    drop(_bgImg);
    drop(_xzImage);
    drop(_itemCellBg);
    for (auto& tab : std::exchange(tabs_, {})) drop(tab);
    // The grade buttons are children of the tabs and go with them, so the members are just
    // cleared. The dig button sits on the cell itself and is dropped on its own.
    _zpBtn = nullptr;
    _jpBtn = nullptr;
    _juePin = nullptr;
    drop(_qubaoBtn);
    drop(_todayTxtValue);
    drop(_hdOverTxtValue);
    for (auto& caption : std::exchange(captions_, {})) drop(caption);
    drop(_xuYBTxtValue);
    drop(_curYBTxtValue);
    // Without _data and _bgImg, setData treats a late dig reply as having no board and shows the
    // prize at once. _fudiInfo stays for the next draw.
    _data.reset();
    removeAllFlash();
    removeAllItemIcon();
    HubCell::removeDisExceptData();
}

void LangHunFuDiCell::dispose()
{
    // A pending call would otherwise run on a disposed cell. A run still in progress is settled
    // inside removeDisExceptData, which shows its prize directly.
    stopPrizeCall();
    removeDisExceptData();
    stopPrizeCall();
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu::langhuanfudi
