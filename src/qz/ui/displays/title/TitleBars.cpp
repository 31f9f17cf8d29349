/*
 * Builds the player bars from one template whose differences lie in the TitleBarKind tables: which
 * pieces exist, where the counters stand and how silver is written. Player data reaches showPlayer
 * by delivery or through fillFromStore, which reads the data centre at the build and on each
 * return to the stage. showPlayer writes to whatever pieces the kind has and flattens the bar
 * again where the kind asks for it. A finished touch on a bar asks for the strength recovery
 * information.
 */
#include "qz/ui/displays/title/TitleBars.h"

#include "base/Ecma.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/InfoPopDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/title/BaseInfoView.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::displays::title {

namespace {

using game::handlers::GameHandle;
using net::data::player::PlayerData;
using qz::common::Constants;
using qz::common::QZUtil;
using Counter = TitleBarKind::Counter;
using Slot = TitleBarKind::Slot;
using Key = game::dataCenter::ClientDataType;

constexpr Counter kUiCounters[] = {
    {Slot::Gold, "gold", "0", 150, false, false, 370, 65},
    {Slot::Silver, "silver", "0", 150, false, false, 370, 105},
    {Slot::Strength, "strength", "0/30", 150, false, false, 520, 65},
    {Slot::Breath, "breath", "0/12", 150, false, false, 520, 105},
};
// Breath has no starting text here, so its label stays unset until the first player record is
// shown.
constexpr Counter kPkCounters[] = {
    {Slot::Zhen, "zhen", "0/0", 150, false, false, 395, 100},
    {Slot::Breath, "breath", nullptr, 150, false, false, 515, 100},
};
constexpr Counter kUi2Counters[] = {
    {Slot::Level, "level", "", 150, false, true, 0, 65},
    {Slot::Gold, "gold", "", 150, false, true, 80, 65},
    {Slot::Silver, "silver", "", 200, false, true, 80 + 130, 65},
};
constexpr Counter kUi3Counters[] = {
    {Slot::Gold, "gold", "", 300, true, false, 40, 75},
    {Slot::Silver, "silver", "", 300, true, false, 40 + 150, 65},
};

// The integer part, as the bars show a count of 万 or 亿.
std::string wholeOf(double value)
{
    // Cuts off and never rounds up: 1.99 gives "1".
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

std::string fraction(std::int64_t current, const base::Value& max)
{
    return std::to_string(current) + "/" + std::to_string(max.toInt());
}

} // namespace

using Line = TitleBarKind::Line;
using Guard = TitleBarKind::Guard;
using Silver = TitleBarKind::Silver;

// infoBlock, nameText, line, littleSmall, counters, guard, silver, flatten
const TitleBarKind TitleBarKind::UI{true, false, Line::Static, true, kUiCounters, Guard::Stored, Silver::Tiered, true};
// This table has no gold, silver or strength counter; showPlayer still offers those texts and they
// are dropped for want of a label.
const TitleBarKind TitleBarKind::PK{true, false, Line::Static, false, kPkCounters, Guard::Shown, Silver::None, true};
const TitleBarKind TitleBarKind::UI2{false,        true,          Line::Picture, false,
                                     kUi2Counters, Guard::Stored, Silver::Plain, true};
const TitleBarKind TitleBarKind::UI3{false, false, Line::None, false, kUi3Counters, Guard::Stored, Silver::Wan, false};

// Tiered turns 123456789 into "1亿", 56789 into "5万" and leaves 9999 as it is. Wan shortens only
// above a million: 1000000 stays in full, while 1234567 becomes "123万". Any other rule, and any
// amount below the limits, prints the plain number.
std::string TitleBarKind::silverText(Silver rule, double yinbi)
{
    switch (rule) {
    case Silver::Tiered:
        if (yinbi >= 100000000) return wholeOf(yinbi / 100000000) + "亿";
        if (yinbi >= 10000) return wholeOf(yinbi / 10000) + "万";
        break;
    case Silver::Wan:
        if (yinbi > 1000000) return qz::common::Lang::substitute("{0}万", wholeOf(std::floor(yinbi / 10000)));
        break;
    default: break;
    }
    return base::numberToString(yinbi);
}

template <class Base>
template <class... Args>
TitleBar<Base>::TitleBar(const TitleBarKind& kind, Args&&... args) : Base(std::forward<Args>(args)...), kind_(kind)
{
    // Registered in the constructor, so records can arrive before the bar is built; showPlayer has
    // to cope with missing pieces.
    this->onData(Key::PLAYER_DATA, &TitleBar::showPlayer);
}

template <class Base>
void TitleBar<Base>::initialize()
{
    this->setTouchable(true);
    Base::initialize();
    this->addAtlas(ATLAS);
    this->loadAtlas();
}

template <class Base>
void TitleBar<Base>::initUI()
{
    Base::initUI();
    const auto atlas = this->getAtlas(ATLAS);
    const double s = Constants::uiScale();
    if (kind_.infoBlock) {
        _infoView = base::make<BaseInfoView>(atlas);
        this->addChild(_infoView);
    }
    if (kind_.line == Line::Static) {
        if (const auto line = this->addStaticImageMXY(atlas, "line", 0, 150)) line->setWidth(Constants::StageWidth);
    } else if (kind_.line == Line::Picture) {
        const auto line = QZUtil::getImage("line", atlas);
        line->setMy(100);
        line->setWidth(Constants::StageWidth);
        this->addChild(line);
    }
    if (kind_.nameText) {
        _nameTxt = base::make<engine::text::TextField>(std::int32_t(300 * s), std::int32_t(100 * s), "", "Verdana",
                                                       fonts::FontSize::NORMAL(), 0x5C442A, true);
        _nameTxt->setHAlign("left");
        _nameTxt->setVAlign("top");
        _nameTxt->setTouchable(false);
        _nameTxt->setMx(25);
        _nameTxt->setMy(65);
        this->addChild(_nameTxt);
    }
    const std::int32_t size = kind_.littleSmall ? 6 : std::int32_t(fonts::FontSize::NORMAL());
    // The label font may not be loaded, in which case the counters fall back to Verdana.
    const std::string font = fonts::FontManager::labelFont() ? fonts::FontManager::labelFont()->name() : "Verdana";
    const double centre = Constants::StageWidth * 0.5 - QZUtil::numberDPITrans(60);
    for (const Counter& c : kind_.counters) {
        // A label marked as pixels keeps its width unscaled, though its position below is still
        // multiplied by the scale.
        auto label = base::make<components::QZIconLabel>(c.pixels ? c.width : c.width * s, size, 0x000000, font);
        label->setIcon(c.icon);
        if (c.first) label->setText(c.first);
        if (c.pixels) {
            label->setX(c.mx * s);
        } else {
            label->setMx(c.mx);
            // setMx comes first so that x() already holds the converted offset, which is then
            // shifted to start from the point left of the stage's middle.
            if (c.fromCentre) label->setX(centre + label->x());
        }
        label->setMy(c.my);
        this->addChild(label);
        // Stored by slot number so that showPlayer can find it; the move comes last because it
        // empties the local pointer.
        labels_[std::size_t(c.slot)] = std::move(label);
    }
    // Must follow the creation of the labels, since the stored record is written straight into
    // them.
    fillFromStore();
    this->addEventListener(engine::events::TouchEvent::TOUCH,
                           engine::events::EventDispatcher::Listener(this, &TitleBar::onTouch));
    if (kind_.flatten) this->flatten();
}

// Goes through setData, so a stored record takes the same path and meets the same guards as a
// delivered one.
template <class Base>
void TitleBar<Base>::fillFromStore()
{
    if (const auto& centre = GameHandle::getInstance().data()) {
        this->setData(Key::PLAYER_DATA, centre->getDataByType(Key::PLAYER_DATA));
    }
}

// Records that arrived off the stage were not drawn, so the store is read again. Before the atlas
// is loaded there is nothing to fill, and initUI will do it.
template <class Base>
void TitleBar<Base>::reAddToStage()
{
    Base::reAddToStage();
    if (this->atlasLoadComplete()) fillFromStore();
}

template <class Base>
void TitleBar<Base>::showPlayer(std::shared_ptr<PlayerData> record)
{
    if (!record) return;
    // A kind with the Shown guard ignores a record entirely unless it is built and on the stage;
    // the Stored kinds keep it in _data and only skip the drawing.
    if (kind_.guard == Guard::Shown && !(this->atlasLoadComplete() && this->inStage())) return;
    _data = record;
    if (!this->inStage()) return;
    const auto& centre = GameHandle::getInstance().data();
    const base::Value row = centre ? centre->playerDat : base::Value();
    // The upper limits come from the raw player row, not from the record. Without a row each limit
    // reads as 0, so a strength of 25 shows as "25/0".
    const auto field = [&row](const char* name) { return row.isNullish() ? base::Value(0) : row.get(name); };
    if (_infoView) {
        _infoView->setTeamName(record->name.value_or(""));
        _infoView->setLevel(record->level);
        _infoView->setVip(record->vip);
        _infoView->setExp(std::uint32_t(record->weiwang), std::uint32_t(field("weiwang").toInt()));
    }
    if (_nameTxt) _nameTxt->setText(record->name.value_or(""));
    // Slots without a label are skipped, so the lines below can serve every kind unchanged.
    const auto set = [this](Slot slot, const std::string& text) {
        if (const auto& label = this->label(slot)) label->setText(text);
    };
    set(Slot::Gold, std::to_string(record->yuanbao));
    set(Slot::Silver, TitleBarKind::silverText(kind_.silver, record->yinbi));
    set(Slot::Strength, fraction(record->tili, field("max_tili")));
    set(Slot::Breath, fraction(record->yuanqi, field("max_yuanqi")));
    set(Slot::Level, std::to_string(record->level));
    // Five team members with a limit of 8 show as "5/8". Without a team record the label keeps its
    // previous text.
    if (label(Slot::Zhen) && centre) {
        if (const auto team = centre->getDataByType(Key::TEAM_RES).asObject<net::data::player::TeamRes>()) {
            set(Slot::Zhen, fraction(std::int64_t(team->team->members.size()), field("team_limit")));
        }
    }
    // A flattened bar goes on showing the picture taken earlier, so new texts appear only once it
    // is flattened again.
    if (kind_.flatten) this->flatten();
}

template <class Base>
void TitleBar<Base>::onTouch(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    const auto* onStage = this->stage();
    // Only a touch that has ended counts, so pressing and dragging send no request.
    if (!touches || !onStage || !touches->getTouch(onStage, engine::events::TouchPhase::ENDED)) return;
    if (auto* infoPop = data::manager<data::InfoPopDataManager>()) {
        // The atlas is handed over before the request, so the manager already has it when the
        // answer comes.
        infoPop->_atlas = this->getAtlas(ATLAS);
        infoPop->requestTiliRecoverQuery();
    }
}

// Also works on a bar that was never built, as each piece is tested before it is removed.
template <class Base>
void TitleBar<Base>::dispose()
{
    this->removeEventListener(engine::events::TouchEvent::TOUCH,
                              engine::events::EventDispatcher::Listener(this, &TitleBar::onTouch));
    for (auto& label : labels_) {
        if (label) label->removeFromParent(true);
        label.reset();
    }
    if (_infoView) _infoView->removeFromParent(true);
    _infoView.reset();
    if (_nameTxt) _nameTxt->removeFromParent(true);
    _nameTxt.reset();
    _data.reset();
    Base::dispose();
}

// The template's members are defined in this source file, so each base in use must be instantiated
// here; a bar on another base would fail to link without its own line.
template class TitleBar<components::QZKitControl>;
template class TitleBar<UIWindow>;

TitleInfoUI::TitleInfoUI() : TitleBar(TitleBarKind::UI) {}
// The type is passed on unchanged to the constructor of the base class.
TitleInfoPk::TitleInfoPk(std::int32_t type) : TitleBar(TitleBarKind::PK, type) {}
TitleInfoUI2::TitleInfoUI2() : TitleBar(TitleBarKind::UI2) {}
TitleInfoUI3::TitleInfoUI3() : TitleBar(TitleBarKind::UI3) {}

} // namespace qz::ui::displays::title
