/*
 * Shows one piece's refining stage and points, lets the player put materials in by tapping, and
 * sends the choice to the server. The constructor turns the manager's equipJLData into _equipData,
 * initUI takes the loaded atlas, and createUI lays the page out from that record. Taps arrive in
 * touchEventHandle and change local state alone: the chosen materials in _reqclData, the running
 * total in _jinduNumTmp and the highest stage previewed in _djTmp. That preview ends either in
 * resectView, which returns to the record, or in updateView, which writes the server's answer into
 * the record and builds the page again. Without a record the title is all that shows.
 */
#include "qz/ui/displays/equip/jinglian/EquipJingLianWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ProgressBar.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/equip/jinglian/JingLianCells.h"
#include "qz/ui/displays/equip/jinglian/JingLianData.h"
#include "qz/ui/displays/equip/jinglian/JingLianTable.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace qz::ui::displays::equip::jinglian {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using Key = game::dataCenter::ClientDataType;
using engine::events::TouchEvent;

template <class T>
void release(std::shared_ptr<T>& part)
{
    components::cellPictures::release(part);
}

std::shared_ptr<engine::text::TextField> textField(double width, double height, const std::string& text, double size,
                                                   std::uint32_t color, const char* align)
{
    // The sizes are cut to whole pixels first and then raised to at least 1, so a very small scale
    // cannot ask for a field of no width or height.
    auto made = base::make<engine::text::TextField>(std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)),
                                                    text, "Verdana", size, color, false);
    made->setHAlign(align);
    // Labels let touches through to whatever lies under them.
    made->setTouchable(false);
    return made;
}

// a + b held to the int range (a server's points may be anything).
std::int32_t sum(std::int64_t a, std::int64_t b)
{
    // The addition is done in 64 bits so that the clamp sees the true result: INT32_MAX plus 10
    // gives INT32_MAX, where an int32 addition would already have overflowed.
    return std::int32_t(std::clamp<std::int64_t>(a + b, INT32_MIN, INT32_MAX));
}

} // namespace

// One slot shared by all instances of the page: initUI fills it and dispose empties it.
std::shared_ptr<engine::textures::TextureAtlas>& EquipJingLianWindow::atlas()
{
    static std::shared_ptr<engine::textures::TextureAtlas> shared;
    return shared;
}

// Null when no manager is installed, so callers test the result before using it.
data::EquipDataManager* EquipJingLianWindow::handle()
{
    return data::manager<data::EquipDataManager>();
}

EquipJingLianWindow::EquipJingLianWindow() : UIWindow(NORMAL)
{
    onData(Key::EQUIP_JINGLIAN, &EquipJingLianWindow::updateView);
    _uiscale = Constants::uiScale();
    if (auto* equips = handle()) {
        // With no data in the manager _equipData stays null, and the methods that need it return
        // early or count with 0.
        if (!equips->equipJLData.isNullish()) {
            _equipData = base::make<EquipJingLianData>();
            _equipData->fromObject(equips->equipJLData);
        }
        // Names the page to go back to: the cancel button reads it again through
        // equipOperateFromPage when nothing is chosen.
        equips->setEquipOperateFromPage("0102");
    }
    // The id is handed to the equipment cell and the material cells, which share this pool across
    // rebuilds; dispose gives it back.
    _poolid = ResTexturePool::getInstance().addOnePool(base::Callback<void()>(this, [this] { faceLoadComplete(); }));
}

EquipJingLianWindow::~EquipJingLianWindow() = default;

void EquipJingLianWindow::initialize()
{
    UIWindow::initialize();
    // The atlas has to be declared before loadAtlas is called; initUI then fetches it under the
    // same name.
    addAtlas(ATLAS);
    loadAtlas();
}

void EquipJingLianWindow::initUI()
{
    UIWindow::initUI();
    atlas() = getAtlas(ATLAS);
    _title = base::make<components::QZTitlePanel>("txt_jinglian");
    _title->setMy(120);
    // Index 0 keeps the title behind the parts that createUI appends later.
    addChildAt(_title, 0);
    if (!_equipData)
        qz::common::Debug::qzTrace("EquipJingLianWindow: no refining record was built; only the title shows");
    createUI();
}

// Whatever the key, arriving data first takes down the busy indicator that the refine request put
// up, then goes on to the base class.
void EquipJingLianWindow::setData(std::string_view key, const base::Value& data)
{
    common::Loading::hideLoading();
    UIWindow::setData(key, data);
}

// Runs when the pool reports its pictures loaded. The equipment icon may not exist then, as on a
// page without a record, hence the test; the material list is simply empty in that case.
void EquipJingLianWindow::faceLoadComplete()
{
    if (_equipIcon) _equipIcon->flatten();
    for (const auto& cell : _cailiaos) cell->flatten();
}

std::int32_t EquipJingLianWindow::getDjTotalJinDu(std::int32_t grade) const
{
    return JingLianTable::getDjTotalJinDu(JingLianTable::read(), _equipData ? _equipData->pinJi : 0, grade);
}

std::int32_t EquipJingLianWindow::getDjMaxJinDu(std::int32_t grade) const
{
    return JingLianTable::getDjMaxJinDu(JingLianTable::read(), _equipData ? _equipData->pinJi : 0, grade);
}

// Replaces the record's maxJindu with the table's figure for `grade`. updateView passes the stage
// being worked towards, not the one already reached.
void EquipJingLianWindow::getNewMaxJinDu(std::int32_t grade)
{
    if (_equipData)
        _equipData->maxJindu = JingLianTable::getNewMaxJinDu(JingLianTable::read(), _equipData->pinJi, grade);
}

// `total` counts points from the very start, earlier stages included, not the points within the
// current stage. The answer is 0 without a record.
std::int32_t EquipJingLianWindow::getUpDengJie(std::int32_t total) const
{
    if (!_equipData) return 0;
    return JingLianTable::getUpDengJie(JingLianTable::read(), _equipData->pinJi, _equipData->curStage, total);
}

void EquipJingLianWindow::dropButton(std::shared_ptr<components::QZButton>& button)
{
    if (!button) return;
    // The listener has to come off while the pointer still holds the button, so this precedes
    // release. On the first build there is no button yet and the method has already returned.
    button->removeEventListener(TouchEvent::TOUCH, Listener(this, &EquipJingLianWindow::touchEventHandle));
    release(button);
}

// Runs at the start and again after each answer that updateView accepts, so parts are released
// before they are made anew. The order matters twice: positions are chained (icon, bar, material
// background, refine button), and later children are drawn above earlier ones.
void EquipJingLianWindow::createUI()
{
    if (!_equipData) return;
    const EquipJingLianData& d = *_equipData;
    const double s = _uiscale;
    const double centre = Constants::StageWidth / 2;
    const auto ownAtlas = getAtlas(ATLAS);
    // Scaled, but for the bar's skins: the bar itself is scaled.
    const auto image = [&](const std::string& name, bool scaled = true) {
        auto made = QZUtil::getImage(name, ownAtlas);
        if (scaled) made->setScale(Constants::uiScale());
        made->setTouchable(false);
        return made;
    };
    const double bgX = _title ? _title->x() : 0;
    const double bgY = _title ? _title->y() : 120 * s;

    // The preview starts from the real stage; a tap has to pass it before an arrow is shown.
    _djTmp = d.curStage;

    release(_equipIcon);
    _equipIcon =
        base::make<EquipJingLianCell>(d.equipid, _poolid, d.curStage, d.qianhuaLevel, ownAtlas, d.advanceLevel);
    _equipIcon->setX(centre - 200 * s);
    _equipIcon->setY(bgY + 100 * s);
    addChild(_equipIcon);

    release(_equipName);
    _equipName = textField(200 * s, 45 * s, d.equipName.value_or(""), fonts::FontSize::NORMAL(), 0x000000, "left");
    _equipName->setX(centre - 70 * s);
    _equipName->setY(bgY + 120 * s);
    addChild(_equipName);

    release(_qualityIcon);
    const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon;
    // The picture may not be found, or the atlas may be missing; the name then stands without a
    // badge.
    _qualityIcon = icons ? QZUtil::findImage("icon_apt_" + std::to_string(d.pinJi), icons) : nullptr;
    if (_qualityIcon) {
        _qualityIcon->setScale(Constants::uiScale());
        // Measured from the drawn text, not from the field's fixed width: at scale 1 a name 90
        // wide puts the badge 100 right of the name's left edge.
        _qualityIcon->setX(_equipName->x() + _equipName->textBounds().width + 10 * s);
        _qualityIcon->setY(_equipName->y() + 10 * s);
        addChild(_qualityIcon);
    }

    // Needs _equipName already placed, because the stage badge hangs below it.
    showDengJie();

    release(_jindubar);
    _jindubar = base::make<kit::controls::ProgressBar>();
    _jindubar->setDirection(kit::controls::ProgressBar::DIRECTION_HORIZONTAL);
    auto fill = image("bar_mask", false);
    fill->setWidth(0);
    _jindubar->setFillSkin(fill);
    _jindubar->setBackgroundSkin(image("bar_maskbg", false));
    _jindubar->setMinimum(0);
    _jindubar->setMaximum(d.maxJindu);
    _jindubar->setValue(d.curJindu);
    _jindubar->setTouchable(false);
    _jindubar->setScale(Constants::uiScale());
    _jindubar->setX(bgX + 20 * s);
    _jindubar->setY(_equipIcon->y() + 120 * s);
    addChild(_jindubar);

    release(_barFrame);
    // Added after the bar so that the frame covers its edges; the numbers come after both and stay
    // readable on top.
    _barFrame = image("bar_bg");
    _barFrame->setX(_jindubar->x() - 5 * s);
    _barFrame->setY(_jindubar->y());
    addChild(_barFrame);

    release(_jinduNumtf);
    // Takes the frame's width to centre the text, so the frame must exist first.
    _jinduNumtf = textField(_barFrame->width(), 64 * s, std::to_string(d.curJindu) + "/" + std::to_string(d.maxJindu),
                            fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE, "center");
    _jinduNumtf->setVAlign("center");
    _jinduNumtf->setX(_jindubar->x());
    _jinduNumtf->setY(_jindubar->y());
    addChild(_jinduNumtf);
    // Turns points within the stage into a running total: 30 points in a stage whose predecessors
    // took 100 give 130. Taps add to this total.
    _jinduNumTmp = sum(d.curJindu, getDjTotalJinDu(d.curStage));

    const engine::events::EventDispatcher::Listener touch(this, &EquipJingLianWindow::touchEventHandle);
    const auto button = [&](const char* up, const char* down, const char* disabled) {
        auto made = base::make<components::QZButton>();
        made->setDefaultSkin(image(up));
        made->setDownSkin(image(down));
        made->setDisabledSkin(image(disabled));
        made->addEventListener(TouchEvent::TOUCH, touch);
        return made;
    };
    dropButton(_cancleBtn);
    _cancleBtn = button("btn_fangqi_click", "btn_fangqi_clicked", "btn_fangqi_disable");
    _cancleBtn->setX(_jindubar->x() + 460 * s);
    _cancleBtn->setY(_jindubar->y() + 10 * s);
    addChild(_cancleBtn);

    release(_cailiaoContainerBbg);
    _cailiaoContainerBbg = image("cailiao_container_bg");
    _cailiaoContainerBbg->setX(_jindubar->x() + 10 * s);
    _cailiaoContainerBbg->setY(_jindubar->y() + 60 * s);
    addChild(_cailiaoContainerBbg);

    dropButton(_jinglianBtn);
    _jinglianBtn = button("btn_jinglian_click", "btn_jinglian_clicked", "btn_jinglian_disable");
    _jinglianBtn->setX(_cailiaoContainerBbg->x() + _cailiaoContainerBbg->width() + 20 * s);
    _jinglianBtn->setY(_cailiaoContainerBbg->y() + 80 * s);
    addChild(_jinglianBtn);

    showCaiLiao();
}

// Clears the arrow and the next stage's badge along with the current one, which is how createUI
// and resectView remove a preview.
void EquipJingLianWindow::showDengJie()
{
    release(_curStageIcon);
    release(_jiantouIcon);
    release(_nextStageIcon);
    // A stage beyond the table's (a piece the server gives more) has no badge, as in the bag.
    if (!_equipData || !_equipName || _equipData->curStage < 1 || _equipData->curStage > JingLianTable::MAXLV) return;
    const auto ownAtlas = getAtlas(ATLAS);
    _curStageIcon = ownAtlas ? QZUtil::getImage("dengjie_" + std::to_string(_equipData->curStage), ownAtlas) : nullptr;
    if (!_curStageIcon) return;
    _curStageIcon->setScale(Constants::uiScale());
    _curStageIcon->setTouchable(false);
    _curStageIcon->setX(_equipName->x());
    _curStageIcon->setY(_equipName->y() + _equipName->height());
    addChild(_curStageIcon);
}

void EquipJingLianWindow::showCaiLiao()
{
    removeAllCaiLiao();
    _cailiaos.clear();
    if (!_equipData || !_cailiaoContainerBbg) return;
    const double s = _uiscale;
    std::int32_t c = 0;
    std::int32_t r = 0;
    for (const auto& entry : _equipData->items) {
        // An empty entry takes no place in the grid, so the cells after it move up.
        if (!entry) continue;
        auto cell = base::make<EquipCaiLiaoCell>(entry, _poolid, getAtlas(ATLAS));
        // Three columns, filled row by row. The fifth cell has c = 1 and r = 1, so it stands 150
        // scaled units right of and below the background's corner.
        cell->setX(_cailiaoContainerBbg->x() + (30 + 120 * c) * s);
        cell->setY(_cailiaoContainerBbg->y() + (30 + 120 * r) * s);
        if (++c > 2) {
            c = 0;
            ++r;
        }
        // A material with none in stock is still shown but does not listen for touches.
        if (cell->count() > 0) {
            cell->addEventListener(TouchEvent::TOUCH, Listener(this, &EquipJingLianWindow::touchEventHandle));
        }
        addChild(cell);
        _cailiaos.push_back(std::move(cell));
    }
}

// Releases the cells but leaves the vector's length as it is, so both callers clear it right
// afterwards.
void EquipJingLianWindow::removeAllCaiLiao()
{
    for (auto& cell : _cailiaos) {
        cell->removeEventListener(TouchEvent::TOUCH, Listener(this, &EquipJingLianWindow::touchEventHandle));
        release(cell);
    }
}

void EquipJingLianWindow::touchEventHandle(engine::events::Event* event)
{
    auto* touches = dynamic_cast<TouchEvent*>(event);
    // Acts when the finger lifts, not when it goes down, and ignores events that come while the
    // page is off the stage.
    if (!touches || !stage() || !touches->getTouch(stage(), engine::events::TouchPhase::ENDED)) return;
    if (!_equipData) return;
    const auto* target = event->currentTarget();
    const auto self = sharedAs<EquipJingLianWindow>(); // leaving the page disposes it
    if (_cancleBtn && target == _cancleBtn.get()) {
        // The cancel button has two steps: with materials chosen it takes them back and stays
        // here, and with none it leaves for the stored page.
        if (!_reqclData.isNullish()) {
            resectView();
        } else if (auto* equips = handle()) {
            data::ManagerSupport::swapPage(equips->equipOperateFromPage());
        }
        return;
    }
    if (_jinglianBtn && target == _jinglianBtn.get()) {
        // The top stage is tested first, so a finished piece gets that notice whether or not
        // materials were chosen.
        if (_equipData->curStage >= MAXLV) {
            game::handlers::GameHandle::getInstance().addSystemNotice(AT_TOP);
        } else if (_reqclData.isNullish()) {
            game::handlers::GameHandle::getInstance().addSystemNotice(NOTHING_CHOSEN);
        } else {
            common::Loading::showLoading(10, "");
            // Blocks a second request while this one is under way. A tap on a material enables the
            // button again, and updateView replaces it with a new one.
            _jinglianBtn->setIsEnabled(false);
            // `materials` maps item ids to counts, as setReqData built it; `uid` is sent as null
            // when the record has none.
            _reqData = base::Value::object({{"materials", _reqclData},
                                            {"teamMember", _equipData->teamMember},
                                            {"memberPos", _equipData->memberPos},
                                            {"uid", _equipData->uid ? base::Value(*_equipData->uid) : base::Value()}});
            if (auto* equips = handle()) equips->requestEquipJingLian(_reqData);
        }
        return;
    }
    for (const auto& cell : _cailiaos) {
        if (target != cell.get()) continue;
        // Tested again here because the listener stays on after taps have brought the count down
        // to 0.
        if (cell->count() > 0) {
            if (_jinglianBtn) _jinglianBtn->setIsEnabled(true);
            updateCailiaoNumAndJinduBar(*cell);
        }
        return;
    }
}

// The object is created at the first choice, so a null _reqclData means nothing chosen, and both
// buttons rely on that. Tapping item 7 twice and item 8 once gives {"7": 2, "8": 1}.
void EquipJingLianWindow::setReqData(std::int32_t itemid)
{
    if (_reqclData.isNullish()) _reqclData = base::Value::object();
    const std::string key = std::to_string(itemid);
    _reqclData.set(key, _reqclData.has(key) ? _reqclData.get(key).toInt() + 1 : 1);
}

void EquipJingLianWindow::updateCailiaoNumAndJinduBar(EquipCaiLiaoCell& tapped)
{
    const auto found = std::find_if(_cailiaos.begin(), _cailiaos.end(),
                                    [&](const auto& cell) { return cell->itemid() == tapped.itemid(); });
    if (found == _cailiaos.end()) return;
    EquipCaiLiaoCell& cell = **found;
    setReqData(cell.itemid());
    cell.setCount(cell.count() - 1);

    // A cell without data adds 0 points.
    _jinduNumTmp = sum(_jinduNumTmp, cell.cellData() ? cell.cellData()->addJindu : 0);
    // The stage is worked out from the whole total, so one large material can carry the preview
    // over several stages at once.
    const std::int32_t g = getUpDengJie(_jinduNumTmp);
    // The arrow and badge are redrawn when a tap reaches a stage above the highest previewed so
    // far; further taps within that stage leave them alone.
    if (_jinduNumTmp >= _equipData->maxJindu && g != 0 && g > _djTmp && _equipName) {
        release(_jiantouIcon);
        release(_nextStageIcon);
        const auto ownAtlas = getAtlas(ATLAS);
        if (ownAtlas) {
            const double s = _uiscale;
            _jiantouIcon = QZUtil::getImage("jiantou", ownAtlas);
            _jiantouIcon->setScale(Constants::uiScale());
            _jiantouIcon->setTouchable(false);
            _jiantouIcon->setX(_equipName->x() + 129 * s);
            _jiantouIcon->setY(_equipName->y() + _equipName->height() + 12 * s);
            addChild(_jiantouIcon);
            _nextStageIcon = QZUtil::getImage("dengjie_" + std::to_string(g), ownAtlas);
            _nextStageIcon->setScale(Constants::uiScale());
            _nextStageIcon->setTouchable(false);
            _nextStageIcon->setX(_jiantouIcon->x() + _jiantouIcon->width() + 20 * s);
            _nextStageIcon->setY(_equipName->y() + _equipName->height());
            addChild(_nextStageIcon);
        }
    }
    // Must follow the test above, which compares against the old value; raised earlier, it would
    // keep the arrow from ever appearing.
    if (g > _djTmp) _djTmp = g;
    // Back from the running total to points within stage g: a total of 130 with 100 used up to g
    // shows 30, against the maximum for g + 1. Below stage 1 nothing is taken off.
    const std::int32_t shown = g >= 1 ? sum(_jinduNumTmp, -std::int64_t(getDjTotalJinDu(g))) : _jinduNumTmp;
    showBar(shown, getDjMaxJinDu(g + 1));
}

void EquipJingLianWindow::showBar(std::int32_t value, std::int32_t maximum)
{
    if (_jindubar) {
        _jindubar->setMaximum(maximum);
        _jindubar->setValue(value);
    }
    if (_jinduNumtf) _jinduNumtf->setText(std::to_string(value) + "/" + std::to_string(maximum));
}

// Undoes the choice without asking the server, since the record was never touched by the taps. It
// needs _equipData, which touchEventHandle has checked before calling.
void EquipJingLianWindow::resectView()
{
    const EquipJingLianData& d = *_equipData;
    _djTmp = d.curStage;
    _jinduNumTmp = sum(d.curJindu, getDjTotalJinDu(d.curStage));
    showBar(d.curJindu, d.maxJindu);
    _reqclData = nullptr;
    for (const auto& cell : _cailiaos) cell->recsetCount();
    showDengJie();
}

void EquipJingLianWindow::updateView(const base::Value& data)
{
    // An empty answer leaves the record, the choice and the preview as they were.
    if (data.isNullish() || !_equipData) return;
    const auto read = [&](const char* name) { return data::ManagerSupport::property(data, name).toInt(); };
    const std::int32_t level = read("jingLianLevel");
    const std::int32_t value = read("currJingLianValue");
    // The answer settles the request, so the next choice starts from nothing.
    _reqclData = nullptr;
    _jinduNumTmp = sum(value, getDjTotalJinDu(level));
    _equipData->curJindu = value;
    _equipData->qianhuaLevel = read("strength");
    _equipData->curStage = level;
    _djTmp = level;
    // Held at MAXLV, so a piece at the top keeps the top stage's maximum and does not look beyond
    // it.
    _equipData->nextStage = level >= MAXLV ? MAXLV : level + 1;
    getNewMaxJinDu(_equipData->nextStage);
    if (auto* equips = handle(); equips && !equips->equipJLData.isNullish()) {
        // The manager's data gets the new stage too, because the constructor builds a newly opened
        // page from it.
        equips->equipJLData.set("curStage", level);
    }
    // Comes last, since createUI reads the stage, points and maximum from the record just updated.
    createUI();
}

// Detaches the touch listeners before the parts go, and leaves the base class for last.
void EquipJingLianWindow::dispose()
{
    removeAllCaiLiao();
    _cailiaos.clear();
    dropButton(_cancleBtn);
    dropButton(_jinglianBtn);
    for (auto* part :
         {&_qualityIcon, &_curStageIcon, &_nextStageIcon, &_jiantouIcon, &_barFrame, &_cailiaoContainerBbg})
        release(*part);
    release(_equipIcon);
    release(_equipName);
    release(_jindubar);
    release(_jinduNumtf);
    release(_title);
    // The atlas is the loader's: forgotten here, disposed by it once no screen declares it.
    if (atlas() && atlas() == getAtlas(ATLAS)) atlas().reset();
    // The flag lets dispose run more than once while the pool is given back a single time.
    if (!poolReleased_) {
        poolReleased_ = true;
        ResTexturePool::getInstance().releaseOnePool(_poolid);
    }
    UIWindow::dispose();
}

} // namespace qz::ui::displays::equip::jinglian
