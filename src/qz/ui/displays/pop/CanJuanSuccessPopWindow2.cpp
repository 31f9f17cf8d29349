/*
 * Deals a reward card after a fight and keeps the deal so that a replay can show it again.
 * Construction stores the reply, the report and the flags and takes a texture pool; configUI then
 * lays the window out from the heading downwards, reads the unchosen prizes and, in a replay,
 * restores the recorded deal. A tap travels from touchEventHandle to seticonFun, which fills the
 * cards and the fight manager's lottery, and then enables the two buttons handled by onTrigger.
 * The pool id is shared by cards and icons, so dispose takes the cards down before giving the pool
 * back.
 */
#include "qz/ui/displays/pop/CanJuanSuccessPopWindow2.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/ResAllItemBase.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IFightDataManager.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/dataCenter/managers/IWarDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/fight/fight.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZLootChipCell.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/pop/SectionRow.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::pop {

namespace {

using components::QZLootChipCell;
using components::listRender::field;
using components::listRender::recordOf;
using net::data::canjuan::CanjuanRobRes;
using net::data::fight::FightReport;
using qz::common::Constants;
using qz::common::enums::ItemType;
using qz::common::image::ResTexturePool;

constexpr std::uint32_t kNameColor = 0xFFFF66;
constexpr std::uint32_t kLootColor = 0x450A00;
// A press that moves this far sideways, in stage pixels, is a swipe and deals nothing.
constexpr double kTapBelow = 10;
// What a card without an item prize shows: the chosen one 20000 silver, the others 30000.
constexpr std::int32_t kChosenSilver = 20000;
constexpr const char* kUnchosenSilver = "银币 X30000";
constexpr const char* kReader = "CanJuanSuccessPopWindow2";

game::dataCenter::DataCenter* centre()
{
    return game::handlers::GameHandle::getInstance().data().get();
}

game::dataCenter::managers::IFightDataManager* fightData()
{
    auto* data = centre();
    return data ? data->fightData.get() : nullptr;
}

bool replaying()
{
    auto* fight = fightData();
    return fight && fight->replay();
}

void setJumpRound(std::int32_t rounds)
{
    if (auto* data = centre(); data && data->warData) data->warData->setJumpRound(rounds);
}

// Width and height lose their fraction here: a plate 130.5 wide gives a field 130 wide. Touch is
// turned off because these texts are labels only.
std::shared_ptr<engine::text::TextField> text(double width, double height, std::string_view value, std::uint32_t color,
                                              std::string_view hAlign)
{
    auto made = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), value, "Verdana",
                                                    fonts::FontSize::NORMAL(), color);
    made->setHAlign(hAlign);
    made->setVAlign("top");
    made->setTouchable(false);
    return made;
}

} // namespace

CanJuanSuccessPopWindow2::CanJuanSuccessPopWindow2() : CanJuanSuccessPopWindow2(nullptr, nullptr) {}

CanJuanSuccessPopWindow2::CanJuanSuccessPopWindow2(std::shared_ptr<CanjuanRobRes> robRes,
                                                   std::shared_ptr<FightReport> report, bool won, bool typePage,
                                                   bool typeReport)
    : QZPopupWindow(true, NORMAL), _dataFight(std::move(report)), _data(std::move(robRes)), _type(won),
      _typePage(typePage), _typeReport(typeReport)
{
    _height = 860 * Constants::uiScale();
    // The pool is taken here, before configUI, because each card is made with its id. It stays
    // held until dispose, as the destructor releases nothing itself.
    _poolid = ResTexturePool::getInstance().addOnePool(
        ResTexturePool::OkFunc(this, &CanJuanSuccessPopWindow2::poolokHandler));
}

CanJuanSuccessPopWindow2::~CanJuanSuccessPopWindow2() = default;

// Replaces what the constructor stored, so it has to run before configUI, which reads the reply,
// the report and _typePage.
void CanJuanSuccessPopWindow2::construct(const base::Value& args)
{
    data::recordScreenCall("CanJuanSuccessPopWindow2", "new", args);
    _data = recordOf<CanjuanRobRes>(args.at(0));
    _dataFight = recordOf<FightReport>(args.at(1));
    // An argument left out counts as true, matching the constructor's defaults: with [robRes,
    // report, true, false] the window is an arena one and _typeReport is still true.
    const auto flag = [&args](std::size_t i) { return args.at(i).isUndefined() || args.at(i).toBool(); };
    _type = flag(2);
    _typePage = flag(3);
    _typeReport = flag(4);
}

void CanJuanSuccessPopWindow2::initialize()
{
    addAtlas(PANEL_ATLAS);
    addAtlas(LOOT_ATLAS);
    QZPopupWindow::initialize();
}

void CanJuanSuccessPopWindow2::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    _atlasLootChip = getAtlas(LOOT_ATLAS);
    const auto image = [this, u](const char* name) {
        auto made = qz::common::QZUtil::getImage(name, _atlasLootChip);
        made->setScale(u);
        addChild(made);
        return made;
    };

    const auto bg = image("bg");
    bg->setWidth(_width - 60 * u);
    bg->setHeight(750 * u);
    bg->setX(halved(_width - bg->width()));
    bg->setY(_bg->y() + 80 * u);

    const auto title = image("title");
    title->setX(halved(_width - title->width()));
    title->setY(_bg->y());
    const double titleBottom = title->y() + title->height();

    // The names on their plates, centred on the heading's mid-line 100 lower.
    const double nameLine = title->y() + title->height() / 2 + 100 * u;
    const auto leftPlate = image("name_bg1");
    leftPlate->setX(title->x() - 30 * u);
    leftPlate->setY(nameLine - leftPlate->height() / 2);
    const auto rightPlate = image("name_bg2");
    rightPlate->setX(title->x() + title->width() + 30 * u - rightPlate->width());
    rightPlate->setY(nameLine - rightPlate->height() / 2);
    const auto vs = image("vs");
    vs->setX(title->x() + halved(title->width() - vs->width()));
    vs->setY(nameLine - vs->height() / 2);

    // The left name comes from the report's first round and stays empty if the report, its rounds,
    // that round or its first team is missing.
    std::string leftName;
    if (_dataFight && !_dataFight->rounds.array.empty()) {
        const auto& first = _dataFight->rounds.array.front();
        if (first && first->team1) leftName = first->team1->name;
    }
    std::string rightName;
    // The opponent's name is not read from the report: the data centre keeps it, in one field for
    // robberies and another for the arena.
    if (auto* data = centre()) rightName = _typePage ? data->curSelectPlayerNameCanquan : data->curSelectPlayerNamePk;
    _name_leftTf = text(leftPlate->width(), 40 * u, leftName, kNameColor, "center");
    _name_leftTf->setX(leftPlate->x());
    _name_leftTf->setY(leftPlate->y() + 8 * u);
    addChild(_name_leftTf);
    _name_rightTf = text(rightPlate->width(), 40 * u, rightName, kNameColor, "center");
    _name_rightTf->setX(rightPlate->x());
    _name_rightTf->setY(rightPlate->y() + 8 * u);
    addChild(_name_rightTf);

    // What the robbery took.
    const double lootY = titleBottom + 110 * u;
    const std::int32_t canjuanId = _data ? _data->canjuan_id : 0;
    if (canjuanId != 0) {
        _lootLabel = text(100 * u, 60 * u, "抢到：", kLootColor, "center");
        _lootLabel->setX(title->x() + 20 * u);
        _lootLabel->setY(lootY);
        addChild(_lootLabel);
        std::string caption;
        if (_typePage) {
            // The fragment's number within its skill is the third character of its id.
            const std::string id = std::to_string(canjuanId);
            // For an id written 12345 the number is 3; an id of one or two digits leaves it blank.
            caption = qz::common::Lang::substitute("{0}残卷之{1}", field(itemRecord(canjuanId, kReader), "name"),
                                                   id.size() > 2 ? id.substr(2, 1) : "");
        }
        _lootCaption = text(300 * u, 60 * u, caption, kLootColor, "left");
        _lootCaption->setX(_lootLabel->x() + 100 * u);
        _lootCaption->setY(lootY);
        addChild(_lootCaption);
    } else if (_typePage) {
        _noLoot = text(280 * u, 60 * u, "没有抢到残卷", kLootColor, "center");
        _noLoot->setX(halved(_width - _noLoot->width()));
        _noLoot->setY(lootY);
        addChild(_noLoot);
    }

    const auto banner = image("duizhanglingqu");
    banner->setX(halved(_width - banner->width()));
    banner->setY(lootY + 105 * u);

    // Cards run left to right, each starting 10 units after the one before ends. Their index in
    // _cells is also their index in the lottery, which lets resetData put a prize back on the same
    // card.
    double cardX = _bg->x() + 64 * u;
    for (int i = 0; i < 3; ++i) {
        auto card = base::make<QZLootChipCell>(_atlasLootChip, _poolid);
        card->setText("");
        card->addEventListener(engine::events::TouchEvent::TOUCH,
                               Listener(this, &CanJuanSuccessPopWindow2::touchEventHandle));
        card->setX(cardX);
        card->setY(banner->y() + banner->height() + 50 * u);
        addChild(card);
        cardX += card->width() + 10 * u;
        _cells.push_back(std::move(card));
    }

    const auto button = [this](const char* caption) {
        auto made = base::make<components::QZButton>();
        made->setDefaultSkin(qz::common::QZUtil::getImage("btn_skin1", _atlasLootChip));
        made->setDownSkin(qz::common::QZUtil::getImage("btn_skin11", _atlasLootChip));
        made->setIcon(qz::common::QZUtil::getImage(caption, _atlasLootChip));
        made->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &CanJuanSuccessPopWindow2::onTrigger));
        addChild(made);
        return made;
    };
    _replayBtn = button("txt_replay");
    _okBtn = button("text_ok");
    if (_closeBtn) _closeBtn->setVisible(false);
    const double centre = _width / 2;
    _replayBtn->setX(centre - 60 * u - _replayBtn->width());
    _replayBtn->setY(titleBottom + 558 * u);
    _okBtn->setX(centre + 60 * u);
    _okBtn->setY(_replayBtn->y());

    // The cards must exist before resetData fills them, and the buttons before setEnabledBtn
    // reaches them. The false passed last still leaves both buttons enabled in a replay.
    getRandomItems();
    if (replaying()) resetData();
    setEnabledBtn(false);
}

// Fills two parallel lists, where one index gives a prize's id and its count. It appends, so a
// second call would enter the prizes twice; configUI calls it once.
void CanJuanSuccessPopWindow2::getRandomItems()
{
    if (!_dataFight) return;
    const base::Value items = _dataFight->extra.get("items");
    for (std::size_t i = 0; i < items.length(); ++i) {
        _randomItemId.push_back(components::listRender::integer(items.at(i), "itemid"));
        _randomItemCount.push_back(components::listRender::integer(items.at(i), "quantity"));
    }
}

// Follows one finger from press to release: the press stores its id and position, and a release
// counts only for that id. Other phases, such as a move, change nothing.
void CanJuanSuccessPopWindow2::touchEventHandle(engine::events::Event* event)
{
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touchEvent || !stage()) return;
    const auto touch = touchEvent->getTouch(stage());
    if (!touch) return;
    using engine::events::TouchPhase;
    if (touch->phase() == TouchPhase::BEGAN) {
        touchPointID = touch->id();
        _touchBeginPoint = base::Point(touch->globalX(), touch->globalY());
    } else if (touch->phase() == TouchPhase::ENDED && touch->id() == touchPointID) {
        touchPointID = -1;
        // Only the sideways distance counts, and the limit itself is already a swipe: from x 100
        // to 109 deals, from 100 to 110 does not.
        if (!_touchBeginPoint || std::abs(_touchBeginPoint->x - touch->globalX()) >= kTapBelow) return;
        event->stopPropagation();
        _touchBeginPoint.reset();
        seticonFun(dynamic_cast<const QZLootChipCell*>(event->currentTarget()));
        setEnabledBtn(true);
    }
}

void CanJuanSuccessPopWindow2::seticonFun(const QZLootChipCell* chosen)
{
    auto* fight = fightData();
    base::Value lottery = fight ? fight->lottery() : base::Value();
    // A fresh record has one empty slot per card, so a card left face down keeps a slot that
    // resetData skips. An existing array is reused, and the slots of the cards dealt are
    // overwritten.
    if (fight && !lottery.isArray()) {
        lottery = base::Value::array({base::Value(), base::Value(), base::Value()});
        fight->setLottery(lottery);
    }
    // Only robbery and arena reports show the prizes the player did not choose.
    const std::int32_t type = _dataFight ? _dataFight->type : 0;
    const bool showOthers = type == FightReport::TYPE_SKILL_ROBBERY || type == FightReport::TYPE_ARENA_FIGHT;
    // Counts the unchosen cards only. With the middle card tapped, card 0 takes prize 0 and card 2
    // takes prize 1.
    std::size_t k = 0;
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const auto& card = _cells[i];
        const bool isChosen = card.get() == chosen;
        std::int32_t count = 0;
        if (isChosen) {
            const auto& reward = _dataFight ? _dataFight->reward : nullptr;
            // A missing report, a missing reward and an item id of 0 end alike, as SILVER with
            // 20000; any other id keeps the reward's own quantity.
            _itemID = reward ? reward->itemid : 0;
            count = reward ? reward->quantity : 0;
            if (_itemID == 0) {
                _itemID = SILVER;
                count = kChosenSilver;
            }
        } else if (showOthers) {
            const std::int32_t id = k < _randomItemId.size() ? _randomItemId[k] : 0;
            count = k < _randomItemCount.size() ? _randomItemCount[k] : 0;
            // Silver stands in for a missing prize. The count set here is not seen, since the
            // caption is replaced further down.
            if (id == 0) {
                _itemID = SILVER;
                count = kChosenSilver;
            } else {
                _itemID = id;
            }
            ++k;
        } else {
            continue;
        }
        CardFace face = getitmeIcon(_itemID, isChosen, count);
        if (!isChosen && _itemID == SILVER) face.text = kUnchosenSilver;
        if (lottery.isArray()) {
            // The finished caption is stored under "name", so a replay needs neither the count nor
            // an item lookup for its text.
            lottery.set(i, base::Value::object({{"id", _itemID}, {"name", face.text}, {"isselect", isChosen ? 1 : 0}}));
        }
        auto layers = std::make_shared<QZLootChipCell::Layers>();
        layers->icon = face.icon;
        card->setData(layers, face.text, isChosen);
    }
}

// Pairs the icon with its caption; only the caption depends on the count, and the unnamed flag has
// no effect. The icon is made with this window's pool id, which ties it to the window's lifetime.
CanJuanSuccessPopWindow2::CardFace CanJuanSuccessPopWindow2::getitmeIcon(std::int32_t itemId, bool,
                                                                         std::int32_t count) const
{
    using qz::common::image::ResAllItemBase;
    return {ResAllItemBase::addItemIcon(itemId, _poolid, ResAllItemBase::getIconType(itemId)),
            cardCaption(itemId, count)};
}

// The currencies are tested first because their ids are negative markers and not items to look up.
// For example, id -1 with a count of 50 gives "元宝 X50".
std::string CanJuanSuccessPopWindow2::cardCaption(std::int32_t itemId, std::int32_t count)
{
    const std::string number = std::to_string(count);
    if (itemId == SILVER) return "银币 X" + number;
    if (itemId == GOLD) return "元宝 X" + number;
    return itemName(itemId) + " X" + number;
}

// The item's kind is used three times: to pick the table, to decide where in the record the name
// lies, and to choose the ending added to it.
std::string CanJuanSuccessPopWindow2::itemName(std::int32_t itemId)
{
    const std::string kind = ItemType::getItemTypeByItemid(itemId).value_or("");
    base::Value record;
    if (kind == ItemType::Soul()) {
        auto* data = centre();
        const base::Value heroes = data && data->roleData ? data->roleData->roleDats() : base::Value();
        // A soul fragment is named after its hero: the fragment's id is turned into the hero's,
        // which is the key in the role data.
        record = qz::common::QZUtil::getFromObject(heroes, std::to_string(ItemType::getSouldByFragment(itemId)));
    } else if (kind == ItemType::Stone()) {
        record = tableRecord(ItemType::Stone(), base::Value("items"), kReader).get(std::to_string(itemId));
    } else {
        record = itemRecord(itemId, kReader);
    }
    // A missing record names nothing.
    if (!record.isObject()) return "";
    const bool named = kind == ItemType::Skill() || kind == ItemType::ZhuangBei() || kind == ItemType::CanJuan() ||
                       kind == ItemType::ZhuangBeiSuiPian() || kind == ItemType::Soul() || kind == ItemType::Stone();
    // The kinds listed above keep their name at the top of the record, the others one level down
    // in "info".
    std::string name = named ? field(record, "name") : field(record.get("info"), "name");
    if (kind == ItemType::CanJuan()) name += "残卷";
    if (kind == ItemType::ZhuangBeiSuiPian()) name += "碎片";
    if (kind == ItemType::Soul()) name += "魂魄";
    return name;
}

void CanJuanSuccessPopWindow2::resetData()
{
    auto* fight = fightData();
    const base::Value lottery = fight ? fight->lottery() : base::Value();
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const base::Value entry = lottery.at(i);
        // A replay without a recorded deal leaves the card face down.
        if (!entry.isObject()) continue;
        _itemID = components::listRender::integer(entry, "id");
        auto layers = std::make_shared<QZLootChipCell::Layers>();
        // Only the icon is taken from this call, hence the count of 0. The recorded caption
        // already carries its count, as in "银币 X30000".
        layers->icon = getitmeIcon(_itemID, false, 0).icon;
        _cells[i]->setData(layers, field(entry, "name"), components::listRender::integer(entry, "isselect") == 1);
    }
}

// A replay overrides false, because the deal is already known. The null test lets this run when
// the buttons are not there.
void CanJuanSuccessPopWindow2::setEnabledBtn(bool enable)
{
    const bool on = enable || replaying();
    for (const auto& button : {_okBtn, _replayBtn}) {
        if (button) button->setIsEnabled(on);
    }
}

void CanJuanSuccessPopWindow2::onTrigger(engine::events::Event* event)
{
    setJumpRound(4);
    const auto self = sharedAs<CanJuanSuccessPopWindow2>(); // closing disposes it
    const auto* target = event ? event->currentTarget() : nullptr;
    if (_okBtn && target == _okBtn.get()) {
        // The flags are copied ahead of closeWindow, so the choice of page does not depend on what
        // closing does to the window.
        const bool typeReport = _typeReport, typePage = _typePage;
        closeWindow();
        if (typeReport) data::ManagerSupport::swapPage(qz::common::SwitchConfig::values().openQiYuFenli ? "09" : "04");
        if (!typePage) data::ManagerSupport::swapPage("05");
    } else if (_replayBtn && target == _replayBtn.get()) {
        // The replay flag goes first so that it is set by the time the fight view is created;
        // closing comes last because dispose drops _dataFight.
        if (auto* fight = fightData()) fight->setReplay(true);
        setJumpRound(0);
        if (const auto& ui = game::handlers::GameHandle::getInstance().ui())
            ui->createFightView(base::Value(_dataFight));
        closeWindow();
    }
}

// Each part is tested and then nulled, so a repeated call finds nothing left to take down.
// Listeners are removed with the same object and method pair they were added with.
void CanJuanSuccessPopWindow2::dispose()
{
    _dataFight = nullptr;
    _data = nullptr;
    for (auto* button : {&_replayBtn, &_okBtn}) {
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::Event::TRIGGERED,
                                       Listener(this, &CanJuanSuccessPopWindow2::onTrigger));
        (*button)->removeFromParent(true);
        *button = nullptr;
    }
    for (auto* part : {&_name_leftTf, &_name_rightTf, &_lootLabel, &_lootCaption, &_noLoot}) {
        if (!*part) continue;
        (*part)->removeFromParent(true);
        *part = nullptr;
    }
    while (!_cells.empty()) {
        const auto card = std::move(_cells.back());
        _cells.pop_back();
        card->removeEventListener(engine::events::TouchEvent::TOUCH,
                                  Listener(this, &CanJuanSuccessPopWindow2::touchEventHandle));
        card->removeFromParent(true);
    }
    // The atlas is the screen's, released with it.
    _atlasLootChip = nullptr;
    // Comes after the cards, whose icons were made with this pool id. The exchange leaves -1
    // behind, so the pool is given back once.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(std::exchange(_poolid, -1));
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
