/*
 * Shows the chosen piece of equipment with its three reforging stages and sends the reforge
 * request for the selected stage, _type. initUI builds the parts once, and updateView then redraws
 * prices, labels, buttons and the marker from stored data. Nothing about the piece is cached
 * except _equipid: chosenPiece and recasts read the manager and the stored bag afresh at each
 * call. A stage button selects a stage and puts the forge button in its place; the forge button
 * asks first if later stages would be lost, then sends. The server's answer arrives in onRecast,
 * which plays an effect and runs updateView again.
 */
#include "qz/ui/displays/chongzhu/ChongZhuPage.h"

#include "base/Class.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/EquipRules.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/chongzhu/EquipChongZhuData.h"
#include "qz/ui/displays/chongzhu/Icon.h"
#include "qz/ui/displays/chongzhu/ProgressBar.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::chongzhu {

namespace {

using data::ManagerSupport;
using engine::events::EventDispatcher;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using EffectSet = skills::effects::EffectSet;
using EffectFactory = skills::effects::EffectFactory;
using Key = game::dataCenter::ClientDataType;

constexpr std::uint32_t kWhite = 0xFFFFFE;
constexpr std::uint32_t kGold = 0xFFD700;

// The order is the stage number: the index is compared with _type, indexes the recast list and is
// sent to the server, so rows must not be swapped. The number in each row is the bar's maximum
// until showPrice sets one from the table.
const std::array<ChongZhuPage::Stage, 3> kStages{{
    {"炼形", "btn_xiuzhu_1", "btn_xiuzhu_2", "xing",
     "炼形是锻意的基础，对装备的锻意、淬精都有影响，重新炼形将清除已有锻意、淬精属性", "yuanLv", 30, "shitou1"},
    {"锻意", "btn_jingzhi_1", "btn_jingzhi_2", "yi", "锻意是淬精的基础，对装备淬精具有影响，重新锻意将清除已有淬精属性",
     "yuanL", 20, "shitou3"},
    {"淬精", "btn_bailian_1", "btn_bailian_2", "jing", "淬精以炼形、锻意为基础，进一步提升装备属性", "yuanH", 20,
     "shitou2"},
}};

// Indexed by equipment kind through kindOf. The last word of a row is the ending of the price
// column's name, so it has to match the "ZhuangBei_recast" table.
const std::array<ChongZhuPage::Kind, 3> kKinds{{
    {"ATK", "attack_white", "Equip"},
    {"DEF", "define_white", "Armor"},
    {"HP", "hp_white", "Accessories"},
}};

constexpr std::pair<std::string_view, const char*> kAttrIcons[] = {
    {"REDUCE", "gedang"}, {"REFLECT", "pozhao"},   {"HIT", "mingzhong"}, {"UNTI_BSK", "fangbao"},
    {"BSK", "baoji"},     {"AVD", "shanbi"},       {"MP", "mp_white"},   {"ATK", "attack_white"},
    {"HP", "hp_white"},   {"DEF", "define_white"},
};

// The piece chosen for reforging, as its record; null when none was handed over.
std::shared_ptr<EquipChongZhuData> chosenPiece()
{
    const auto* manager = data::manager<data::EquipDataManager>();
    if (!manager || !manager->equipChongZhuData.isObject()) return nullptr;
    // A new record for each call, so callers get the piece that is handed over at that moment.
    auto piece = base::make<EquipChongZhuData>();
    piece->fromObject(manager->equipChongZhuData);
    return piece;
}

std::shared_ptr<components::QZButton> button(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                             const char* up, const char* down)
{
    auto made = base::make<components::QZButton>();
    // Without an atlas the button has no skins but still exists, so the layout code can use it
    // without a null check.
    if (atlas) {
        made->setDefaultSkin(QZUtil::getImage(up, atlas));
        made->setDownSkin(QZUtil::getImage(down, atlas));
    }
    return made;
}

std::shared_ptr<engine::display::Image> scaled(const char* name,
                                               const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                               bool touchable = false)
{
    auto image = QZUtil::getImage(name, atlas, touchable);
    image->setScale(Constants::uiScale());
    return image;
}

std::shared_ptr<engine::text::TextField> caption(double width, double height, const char* text)
{
    auto made = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), text, "Verdana",
                                                    fonts::FontSize::NORMAL(), kGold, false);
    // Captions start at the left edge of their box, because the icons are placed by the box's
    // width and not by the text's.
    made->setHAlign("left");
    made->setTouchable(false);
    return made;
}

// A one-key effect list.
base::Value effectKeys(std::int32_t key)
{
    return base::Value::array({base::Value::object({{"effectKey", key}, {"data", nullptr}})});
}

bool hasExtra(const std::optional<std::string>& attr)
{
    // The text "null" counts as no attribute, just like an absent or empty one.
    return attr && !attr->empty() && *attr != "null";
}

} // namespace

const std::array<ChongZhuPage::Stage, 3>& ChongZhuPage::stages()
{
    return kStages;
}

const ChongZhuPage::Kind& ChongZhuPage::kindOf(std::int32_t kind)
{
    // Each kind other than 0 and 1, negative ones included, takes the last row, so the index stays
    // in range.
    return kKinds[kind == 0 ? 0 : kind == 1 ? 1 : 2];
}

std::string ChongZhuPage::getAttrStr(std::string_view key)
{
    for (const auto& [name, icon] : kAttrIcons) {
        if (name == key) return icon;
    }
    return "";
}

std::string ChongZhuPage::priceColumn(std::int32_t pinJi, std::int32_t kind)
{
    // A pinJi of 1 with kind 0 gives "sEquip", and 2 with kind 2 gives "aAccessories". Any other
    // pinJi has no prefix, so 3 with kind 1 gives "Armor".
    const char* prefix = pinJi == 1 ? "s" : pinJi == 2 ? "a" : "";
    return std::string(prefix) + kindOf(kind).suffix;
}

ChongZhuPage::ChongZhuPage() : UIWindow(NORMAL)
{
    // Subscribed before any part is built, which is why onRecast checks _equipCell first.
    onData(Key::CHONGZHU_PAGE_RES, &ChongZhuPage::onRecast);
}

ChongZhuPage::~ChongZhuPage() = default;

void ChongZhuPage::initialize()
{
    UIWindow::initialize();
    // The id is needed by getEquipIcon during initUI, so the pool is taken before the atlas is
    // loaded.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &ChongZhuPage::imgListFlatten));
    addAtlas(ATLAS);
    loadAtlas();
}

void ChongZhuPage::initUI()
{
    UIWindow::initUI();
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);
    // One listener serves the back button and the three stage buttons; onclick tells them apart by
    // the event's current target.
    const EventDispatcher::Listener click(this, &ChongZhuPage::onclick);
    if (const auto piece = chosenPiece()) {
        // Read once, before the equipment cell is built from it. Later code takes the icon kind
        // from this id, not from the piece.
        _equipid = piece->equipid;
    } else {
        Debug::qzTrace("ChongZhuPage: no piece was handed over; the page shows no stages and sends nothing");
    }

    _tab = scaled("tab", atlas);
    _tab->setX(20 * s);
    _tab->setY(150 * s);
    addChild(_tab);
    _tabTxt = scaled("tabtxt", atlas);
    _tabTxt->setX(_tab->x() + (_tab->width() - _tabTxt->width()) * 0.5);
    _tabTxt->setY(_tab->y() + 5 * s);
    addChild(_tabTxt);

    _backBtn = button(atlas, "btn_fanhui_downSkin", "btn_fanhui_upSkin");
    _backBtn->addEventListener(engine::events::Event::TRIGGERED, click);
    _backBtn->setX(W - _backBtn->width() - QZUtil::uiscaleNum(40));
    _backBtn->setY(_tab->y() - 5 * s);
    addChild(_backBtn);

    _sanSeBg = QZUtil::getImage("chouzhubg", atlas);
    _sanSeBg->setWidth(W);
    // What is left of the stage below the tab, less 100 units kept free at the bottom.
    _sanSeBg->setHeight(Constants::StageHeight - (_tab->y() + _tab->height()) - 100 * s);
    _sanSeBg->setY(_tab->y() + _tab->height());
    addChild(_sanSeBg);
    const double bgMiddle = _sanSeBg->y() + _sanSeBg->height() * 0.5;
    _sanSeBg1 = scaled("chouzhubg2", atlas);
    _sanSeBg1->setX(0);
    _sanSeBg1->setY(bgMiddle - _sanSeBg1->height() * 0.5);
    addChild(_sanSeBg1);
    _sanSeBg2 = QZUtil::getImage("chouzhubg2", atlas);
    _sanSeBg2->setScaleY(s);
    // A negative scale mirrors the picture and makes it extend to the left of its x, so x = W
    // below puts it flush with the right edge.
    _sanSeBg2->setScaleX(-s);
    _sanSeBg2->setX(W);
    _sanSeBg2->setY(bgMiddle - _sanSeBg2->height() * 0.5);
    addChild(_sanSeBg2);

    // The pictures from the top: 淬精, 锻意, 炼形.
    const EventDispatcher::Listener touch(this, &ChongZhuPage::touchListener);
    // Runs 2, 1, 0, because each picture is placed under the one with the next higher index, which
    // must already be stored. With pictures 100 units high they start 80, 190 and 300 units below
    // the top of _sanSeBg1.
    for (std::size_t i = STAGES; i-- > 0;) {
        auto picture = scaled(kStages[i].picture, atlas, true);
        picture->addEventListener(engine::events::TouchEvent::TOUCH, touch);
        picture->setX(_sanSeBg1->x());
        picture->setY(i == 2 ? _sanSeBg1->y() + 80 * s : _pictures[i + 1]->y() + _pictures[i + 1]->height() + 10 * s);
        addChild(picture);
        // Moved only after the last use, since picture is null from here on.
        _pictures[i] = std::move(picture);
    }
    // A second loop, since each ring takes its y from the finished picture of its stage.
    for (std::size_t i = STAGES; i-- > 0;) {
        auto ring = scaled("yuanB", atlas);
        ring->setX(W - ring->width());
        ring->setY(_pictures[i]->y());
        auto bar = base::make<ProgressBar>();
        bar->setFillSkin(scaled(kStages[i].fill, atlas));
        bar->setBackgroundSkin(scaled("yuanB2", atlas));
        bar->setDirection(ProgressBar::DIRECTION_VERTICAL);
        bar->setTouchable(false);
        bar->setMinimum(0);
        // showPrice later replaces this only for the stage that is selected, so the other bars
        // keep it until their turn.
        bar->setMaximum(kStages[i].firstMaximum);
        bar->setX(ring->x());
        bar->setY(ring->y());
        addChild(bar);
        // Added after the bar so that the ring's frame is drawn over the fill.
        addChild(ring);
        _rings[i] = std::move(ring);
        _bars[i] = std::move(bar);
    }

    for (std::size_t i = 0; i < STAGES; ++i) {
        auto btn = button(atlas, kStages[i].btnUp, kStages[i].btnDown);
        btn->addEventListener(engine::events::Event::TRIGGERED, click);
        // Only a first placing: layoutButtons moves the buttons sideways at each update, while
        // their y stays as set here.
        if (i == 0) {
            btn->setX(_sanSeBg->x() + 10 * s);
            btn->setY(_sanSeBg->y() + _sanSeBg->height() - btn->height() - 70 * s);
        } else {
            btn->setX(_stageBtns[i - 1]->x() + _stageBtns[i - 1]->width() + 30 * s);
            btn->setY(_stageBtns[0]->y());
        }
        addChild(btn);
        _stageBtns[i] = std::move(btn);
    }
    // Has its own listener, as it acts on the selected stage and does not select one. updateView
    // hides it, and onclick shows it where the pressed stage button stood.
    _duanZaoBtn = button(atlas, "btn_duanzao_1", "btn_duanzao_2");
    _duanZaoBtn->addEventListener(engine::events::Event::TRIGGERED,
                                  EventDispatcher::Listener(this, &ChongZhuPage::onclickHandler));
    _duanZaoBtn->setX(_stageBtns[1]->x() + _stageBtns[1]->width() + 30 * s);
    _duanZaoBtn->setY(_stageBtns[0]->y());
    addChild(_duanZaoBtn);

    // The value labels, 淬精's first, each beside its stage's ring.
    // As wide as the first bar's background ("yuanB2").
    const double labelWidth = _bars[2]->backgroundSkin()->width();
    // Needs the rings in place, as it takes its position from them. Both labels of a stage start
    // at the same spot, and showLabels moves them apart.
    const auto label = [&](std::size_t stage) {
        auto made = base::make<components::QZIconLabel>(labelWidth, std::int32_t(fonts::FontSize::getFontSizeFromPC(5)),
                                                        kWhite, "Verdana", "left");
        made->setIcon("hp_white", std::string("ICON"));
        made->setText("0");
        made->setScale(0.8);
        made->setX(_rings[stage]->x() + 20 * s);
        made->setY(_rings[stage]->y() + (_rings[stage]->height() - made->height()) * 0.5);
        addChild(made);
        return made;
    };
    _labels[2] = label(2);
    _labels2[2] = label(2);
    _labels[1] = label(1);
    _labels2[1] = label(1);
    // The first stage has no second label, so _labels2[0] stays null and each loop over _labels2
    // has to allow for that.
    _labels[0] = label(0);

    _equipCell = getEquipIcon(atlas);
    _equipCell->setX(W * 0.5 - 65 * s);
    _equipCell->setY(_sanSeBg1->y() + 140 * s);
    addChild(_equipCell);
    // Added after the cell and at the same position, so the effect plays on top of the equipment.
    _effectSp = base::make<engine::display::Sprite>();
    _effectSp->setX(_equipCell->x());
    _effectSp->setY(_equipCell->y());
    addChild(_effectSp);
    _chongzhuEffect = data::EffectSlot::makeSet(effectKeys(EffectFactory::KEY_CHOUZHU), _effectSp);
    // The set may be null, so the later uses check it too.
    if (_chongzhuEffect) {
        _chongzhuEffect->setFuncOneEffectStop(EffectSet::StopFunction(this, &ChongZhuPage::effectstop));
        _chongzhuEffect->loadRes(EffectSet::ReadyFunction(this, &ChongZhuPage::lefteffectLoadOk));
    }
    // Marks the selected stage. It starts on the first picture, and updateView moves it.
    _effectSp1 = base::make<engine::display::Sprite>();
    _effectSp1->setX(_pictures[0]->x());
    _effectSp1->setY(_pictures[0]->y());
    addChild(_effectSp1);
    _chongzhuEffect1 = data::EffectSlot::makeSet(effectKeys(EffectFactory::KEY_CHOUZHU1), _effectSp1);
    if (_chongzhuEffect1) {
        _chongzhuEffect1->setFuncOneEffectStop(EffectSet::StopFunction(this, &ChongZhuPage::effectstop));
        _chongzhuEffect1->loadRes(EffectSet::ReadyFunction(this, &ChongZhuPage::lefteffectLoadOk1));
    }

    _xuImg = caption(70 * s, 40 * s, "需：");
    _xuImg->setX(0);
    _xuImg->setY(_stageBtns[0]->y() + _stageBtns[0]->height() - 20 * s);
    addChild(_xuImg);
    _tongYongIcon = base::make<Icon>(kStages[0].stone, 1, atlas);
    // Placed by the caption's box, so the caption has to be built first.
    _tongYongIcon->setX(_xuImg->x() + _xuImg->width() + 10 * s);
    _tongYongIcon->setY(_xuImg->y() - 15 * s);
    addChild(_tongYongIcon);
    _caption = caption(100 * s, 40 * s, "现有：");
    _caption->setX(0);
    _caption->setY(_xuImg->y() + _xuImg->height() + 5 * s);
    addChild(_caption);
    // Runs along the row: each stone icon starts where the one before it ends.
    double x = _caption->x() + _caption->width();
    for (std::size_t i = 0; i < _stoneIcons.size(); ++i) {
        auto stone = base::make<Icon>(kStages[i].stone, 1, atlas);
        stone->setX(x);
        stone->setY(_caption->y() - 15 * s);
        x = stone->x() + stone->width();
        addChild(stone);
        _stoneIcons[i] = std::move(stone);
    }

    // Set before updateView, which reads it throughout. The page thus opens on the furthest stage
    // the piece has reached.
    _type = getEquipOpenMaxLevel();
    updateView();
}

std::shared_ptr<engine::display::Sprite> ChongZhuPage::getEquipIcon(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    const double s = Constants::uiScale();
    auto cell = base::make<engine::display::Sprite>();
    const auto frame = scaled("huangYuan", atlas);
    cell->addChild(frame);
    // Uses _equipid and _poolid, so both must be set before this method runs. The picture may
    // arrive later, and imgListFlatten then refreshes the cell.
    auto icon = qz::common::image::RIItemSmallIcon::create(_equipid, _poolid);
    icon->setTouchable(true);
    // Halved in whole pixels: a frame of 140 and an icon of 101 leave 39, which gives an x of 19.
    icon->setX(std::int32_t(frame->width() - icon->width()) >> 1);
    icon->setY(std::int32_t(frame->height() - icon->height()) >> 1);
    cell->addChild(icon);
    // Kept as a member although it belongs to the cell, because updateView changes its text.
    _baseAttr = base::make<components::QZIconLabel>(120 * s, std::int32_t(fonts::FontSize::LITTLE_SMALL()), kWhite,
                                                    "Verdana", "left");
    _baseAttr->setIcon(kindOf(data::EquipRules::getEquipType(_equipid)).icon, std::string("ICON"));
    _baseAttr->setText("0");
    _baseAttr->setX(icon->x());
    _baseAttr->setY(icon->y() + icon->height());
    cell->addChild(_baseAttr);
    return cell;
}

ChongZhuPage::Recasts ChongZhuPage::recasts() const
{
    const auto piece = chosenPiece();
    // The stored bag as its record, or as the plain object a screen opened alone is handed.
    const auto bag = components::listRender::recordOf<net::data::player::EquipBagData>(
        ManagerSupport::storedValue(Key::EQUIP_BAG_DATA));
    // No piece, no bag and no match all give an empty list, which callers treat as nothing
    // reforged yet.
    if (!piece || !bag) return {};
    for (const auto& entry : bag->equips) {
        // Matched by uid, since two pieces may share an item id. Entries of the list can be null,
        // so users of the result check each one.
        if (entry && entry->uid == piece->uid) return Recasts(entry->recasts.begin(), entry->recasts.end());
    }
    return {};
}

std::int32_t ChongZhuPage::getEquipOpenMaxLevel() const
{
    const Recasts all = recasts();
    // Searched from the end, so the highest open stage wins: open flags 1, 1, 0 give 1, and 1, 0,
    // 1 give 2. Entries past the third are skipped because the page has just three stages.
    for (std::size_t n = all.size(); n-- > 0;) {
        if (n > 2) continue;
        if (all[n] && all[n]->open == 1) return std::int32_t(n);
    }
    // Also the answer when no stage is open, so a result of 0 does not prove that the first stage
    // is; layoutButtons checks that for itself.
    return 0;
}

void ChongZhuPage::updateView()
{
    // A reply can come before initUI has built the parts or after they are dropped.
    if (!_equipCell || disposed()) return;
    const Recasts all = recasts();
    const std::int32_t maxLevel = getEquipOpenMaxLevel();

    auto* centre = ManagerSupport::dataCenter();
    for (std::size_t i = 0; i < _stoneIcons.size(); ++i) {
        // Shows 0 when the bag's manager is absent.
        const std::int32_t held = centre && centre->bagData ? centre->bagData->getItemCount(STONE_IDS[i]) : 0;
        _stoneIcons[i]->setText(std::to_string(held));
    }
    // Everything is hidden first, because layoutButtons only turns buttons on.
    for (const auto& btn : _stageBtns) btn->setVisible(false);
    _duanZaoBtn->setVisible(false);
    layoutButtons(all, maxLevel);
    showPrice();
    showLabels(all);

    if (!all.empty()) {
        // _type may point past a short list, and then the number shown before stays.
        if (_type >= 0 && std::size_t(_type) < all.size() && all[_type]) {
            _baseAttr->setText(" +" + std::to_string(all[_type]->addValue));
        }
        // Done after the text has changed, since a flattened sprite shows the state it had when it
        // was flattened.
        _equipCell->flatten();
    }
    const auto& marked = _pictures[_type == 0 ? 0 : _type == 1 ? 1 : 2];
    // The marker follows the selected stage, so each change of _type needs an updateView.
    _effectSp1->setX(marked->x());
    _effectSp1->setY(marked->y());
}

void ChongZhuPage::layoutButtons(const Recasts& all, std::int32_t maxLevel)
{
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    auto& zhu = *_stageBtns[0];
    auto& zhi = *_stageBtns[1];
    auto& lian = *_stageBtns[2];
    // A missing or null entry counts as closed, so the cases below need no range checks.
    const auto open = [&](std::size_t n) { return n < all.size() && all[n] && all[n]->open == 1; };
    const auto centred = [&] {
        zhu.setVisible(true);
        zhu.setX(W * 0.5 - zhu.width() * 0.5);
    };
    // Falls back to the single centred button when the first stage is not open. That separates the
    // two meanings of a maxLevel of 0: with the first stage open two buttons show, otherwise one.
    const auto two = [&] {
        if (!open(0)) return centred();
        zhu.setVisible(true);
        zhi.setVisible(true);
        zhu.setX(_sanSeBg->x() + 80 * s);
        zhi.setX(_sanSeBg->x() + _sanSeBg->width() - zhi.width() - 80 * s);
    };
    if (all.empty()) {
        centred();
    } else if (maxLevel == 0) {
        // An open stage offers the one after it: with only 炼形 open, the player can redo it or go
        // on to 锻意.
        two();
    } else if (maxLevel == 1) {
        if (!open(1)) return two();
        for (const auto& btn : _stageBtns) btn->setVisible(true);
        // Side by side from the left, each 30 units after the one before; x is set in this order
        // because each reads its neighbour's.
        zhu.setX(_sanSeBg->x() + 10 * s);
        zhi.setX(zhu.x() + zhu.width() + 30 * s);
        lian.setX(zhi.x() + zhi.width() + 30 * s);
    } else {
        for (const auto& btn : _stageBtns) btn->setVisible(true);
        // With the last stage open, the three are spread over the stage's width: left, middle and
        // right.
        zhu.setX(30 * s);
        zhi.setX(W * 0.5 - zhi.width() * 0.5);
        lian.setX(W - lian.width() - 30 * s);
    }
}

void ChongZhuPage::showPrice()
{
    // The table's rows are keyed from "1" while _type counts from 0. Stage 0 of a piece with pinJi
    // 2 and kind 0 therefore reads row "1", column "aEquip".
    const base::Value typeRecord = qz::common::dat::DatTool::getDatObj("ZhuangBei_recast", "type");
    if (typeRecord.isNullish()) return;
    // A stage the table lacks keeps the price and the maximum shown (its row would be undefined).
    const base::Value stageRecord = typeRecord.get(std::to_string(_type + 1));
    if (!stageRecord.isObject()) return;
    const auto piece = chosenPiece();
    const std::int32_t kind = data::EquipRules::getEquipType(_equipid);
    // Without a piece the grade counts as 0, which selects the column without a prefix.
    const std::string column = priceColumn(piece ? piece->pinJi : 0, kind);
    _tongYongIcon->setText(std::to_string(stageRecord.get(column).toInt()));
    _tongYongIcon->setIcon(kStages[_type >= 0 && _type <= 2 ? _type : 0].stone);
    // The highest share a stage can reach is the sum of its fixed and its random part: 25 and 15
    // would make a bar of 40.
    const double maximum = stageRecord.get("maxBase").toNumber() + stageRecord.get("maxRandom").toNumber();
    // A maximum that is no number would leave the bar's share undefined: the last one stays.
    if (std::isfinite(maximum)) _bars[_type >= 0 && _type <= 2 ? _type : 0]->setMaximum(maximum);
}

void ChongZhuPage::showLabels(const Recasts& all)
{
    const double s = Constants::uiScale();
    const std::string baseIcon = kindOf(data::EquipRules::getEquipType(_equipid)).icon;
    // Puts each label back to its plain state first. The shift made below for a second label
    // therefore starts from the same y each time and does not add up over updates.
    for (std::size_t i = 0; i < STAGES; ++i) {
        auto& first = *_labels[i];
        first.setVisible(true);
        // Centres the label 53 units below the top of its picture.
        first.setY(_pictures[i]->y() + 53 * s - first.height() * 0.5);
        first.setIcon(baseIcon, std::string("ICON"));
        first.setText("0");
        if (_labels2[i]) _labels2[i]->setVisible(false);
    }
    for (std::size_t n = all.size(); n-- > 0;) {
        if (n > 2 || !all[n]) continue;
        const auto& rd = *all[n];
        auto& first = *_labels[n];
        first.setIcon(baseIcon, std::string("ICON"));
        first.setText(std::to_string(rd.add) + "%");
        _bars[n]->setValue(rd.add);
        // The test for stage 0 has to come before the use of _labels2[n], which is null there.
        if (n == 0 || !hasExtra(rd.attr)) continue;
        auto& second = *_labels2[n];
        second.setVisible(true);
        second.setIcon(getAttrStr(*rd.attr), std::string("ICON"));
        second.setText(std::to_string(rd.attrValue));
        // Makes room for two lines: the first goes up 12 units, and the second starts 10 units
        // below its lower edge.
        first.setY(first.y() - 12 * s);
        second.setY(first.y() + first.height() + 10 * s);
    }
}

void ChongZhuPage::onclick(engine::events::Event* event)
{
    const auto* target = event ? event->currentTarget() : nullptr;
    // The target is only compared, never used, so a plain pointer is enough.
    if (!target || disposed()) return;
    if (_backBtn && target == _backBtn.get()) {
        // Returns to the page the manager noted as the one the player came from.
        if (auto* manager = data::manager<data::EquipDataManager>())
            ManagerSupport::swapPage(manager->equipOperateFromPage());
        return;
    }
    for (std::size_t i = 0; i < STAGES; ++i) {
        if (!_stageBtns[i] || target != _stageBtns[i].get()) continue;
        _type = std::int32_t(i);
        // Must run before the lines below: it shows the stage buttons again, hides the forge
        // button and settles the x that the forge button takes over.
        updateView();
        _stageBtns[i]->setVisible(false);
        _duanZaoBtn->setVisible(true);
        _duanZaoBtn->setX(_stageBtns[i]->x());
        _duanZaoBtn->setY(_stageBtns[i]->y());
        return;
    }
}

void ChongZhuPage::onclickHandler(engine::events::Event*)
{
    if (disposed()) return;
    const std::int32_t max = getEquipOpenMaxLevel();
    // Asks only when a stage beyond the selected one is open, since redoing an earlier stage
    // clears the later ones. With stage 2 open, choosing 1 asks with ASK_DUANYI, while choosing 2
    // sends at once.
    if (_type < max) {
        game::handlers::GameHandle::getInstance().addPopNoticeWindow(
            "提示", _type == 0 ? ASK_LIANXING : ASK_DUANYI, base::Callback<void()>(this, [this] { requestChouZhu(); }),
            0);
        return;
    }
    requestChouZhu();
}

void ChongZhuPage::requestChouZhu()
{
    // Checked again because the player may confirm the question after the page has been disposed.
    if (disposed()) return;
    // Read at the moment of sending, so the request names the piece that is handed over now.
    const auto piece = chosenPiece();
    if (!piece) {
        Debug::qzTrace("ChongZhuPage: no piece was handed over; nothing is sent");
        return;
    }
    // Sends the stage counted from 0. Nothing on the page changes here; that waits for onRecast.
    if (auto* client = ManagerSupport::client("requestRecast"))
        client->modEquip()->requestRecast(piece->teamMember, piece->memberPos, piece->uid, _type);
}

void ChongZhuPage::touchListener(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    // Acts when the finger is lifted, so one tap opens one notice and not one for each phase. A
    // page that is off the stage ignores the touch.
    if (!touches || !stage() || !touches->getTouch(stage(), engine::events::TouchPhase::ENDED)) return;
    std::string title, text;
    for (std::size_t i = 0; i < STAGES; ++i) {
        // Compares the event's target, as the one listener is shared by the three pictures.
        if (_pictures[i] && event->target() == _pictures[i].get()) {
            title = kStages[i].name;
            text = kStages[i].infoText;
        }
    }
    game::handlers::GameHandle::getInstance().addPopNoticeWindow(
        title, text, base::Callback<void()>([] {
            // Captures nothing from the page, so it still works if the page has gone by the time
            // the notice is answered.
            common::QZPopUpManager::removePopUpByClassName(
                base::Class<engine::display::DisplayObject>::of<pop::NoticePopWindow>());
        }),
        1);
}

void ChongZhuPage::imgListFlatten()
{
    // The cell was flattened before its icon had loaded, so it is flattened again once the pool
    // reports that its pictures are there.
    if (_equipCell && !disposed()) _equipCell->flatten();
}

void ChongZhuPage::lefteffectLoadOk1()
{
    // Resources that arrive once the page is gone start nothing.
    if (_chongzhuEffect1 && !disposed()) _chongzhuEffect1->startByIndex(0);
}

void ChongZhuPage::onRecast(const base::Value&)
{
    // The reply's value is ignored: updateView reads the stored bag, which must already hold the
    // new recasts by now.
    if (!_equipCell || disposed()) return;
    // Played from the start for each reply, unlike the stage marker's effect, which starts when
    // its resources have loaded.
    if (_chongzhuEffect) _chongzhuEffect->startByIndex(0);
    _effectSp->setY(_equipCell->y());
    updateView();
}

void ChongZhuPage::dispose()
{
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    for (auto* set : {&_chongzhuEffect, &_chongzhuEffect1}) {
        // The stop callback is taken off before clear, so that ending the effect cannot call into
        // a page that is being torn down.
        if (*set) {
            (*set)->setFuncOneEffectStop({});
            (*set)->clear();
            set->reset();
        }
    }
    // Takes a part off its parent, disposes it and clears the pointer. Null parts are skipped,
    // which covers _labels2[0] and a page disposed before initUI.
    const auto drop = [](auto& part) {
        if (part) {
            part->removeFromParent(true);
            part.reset();
        }
    };
    for (auto& label : _labels) drop(label);
    for (auto& label : _labels2) drop(label);
    for (auto& bar : _bars) drop(bar);
    for (auto& ring : _rings) drop(ring);
    drop(_tabTxt);
    drop(_effectSp);
    drop(_effectSp1);
    // Only the reference is let go: the label is a child of _equipCell and is disposed with it
    // further down.
    _baseAttr.reset();
    for (auto& btn : _stageBtns) drop(btn);
    drop(_duanZaoBtn);
    drop(_backBtn);
    drop(_xuImg);
    drop(_caption);
    drop(_tongYongIcon);
    for (auto& stone : _stoneIcons) drop(stone);
    drop(_tab);
    for (auto& picture : _pictures) drop(picture);
    drop(_equipCell);
    drop(_sanSeBg);
    drop(_sanSeBg1);
    drop(_sanSeBg2);
    // The base comes last, when the page's own parts have been released.
    UIWindow::dispose();
}

} // namespace qz::ui::displays::chongzhu
