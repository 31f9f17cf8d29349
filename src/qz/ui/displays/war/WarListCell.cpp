/*
 * Shows one row of the campaign list and carries out its buttons. setData rebuilds the row from a
 * record whose "state" picks a title strip, a fight stage, an item to eat or a picture. Only a
 * stage that is not locked opens on selection, into a panel with description, drops and sweep
 * controls, and the row is then put back into its list to be measured again. Buttons arrive at one
 * touch handler, which sends the requests. The sweep cooldown runs on a timer here, while its
 * remaining seconds are also kept in WarDataManager; the timer and the guide's listeners must be
 * taken off before the cell goes.
 */
#include "qz/ui/displays/war/WarListCell.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IWarDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/QuestProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/war/WarPage.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::war {

namespace {

using components::QZButton;
using components::listRender::integer;
using engine::display::Image;
using engine::text::TextField;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::TimerManager;
using qz::game::handlers::GameHandle;
using qz::ui::fonts::FontSize;

constexpr std::int32_t kClockTicks = 10;
constexpr std::int32_t kMaxSweeps = 10;
constexpr double kGrade2Width = 604;
constexpr std::string_view kAtlas = "ui_war";

double u()
{
    return Constants::uiScale();
}

game::dataCenter::DataCenter* dataCenter()
{
    return components::listRender::dataCenter();
}

game::dataCenter::managers::IWarDataManager* warData()
{
    // Null without a data centre, as is the player below; callers test before use.
    auto* data = dataCenter();
    return data ? data->warData.get() : nullptr;
}

const net::data::player::PlayerData* player()
{
    auto* data = dataCenter();
    return data ? data->player.get() : nullptr;
}

std::shared_ptr<TextField> textBox(double width, double height, std::string_view text, double size,
                                   std::string_view hAlign, std::string_view vAlign, std::uint32_t color,
                                   bool bold = false)
{
    return components::listRender::rowText(
        {std::int32_t(width), std::int32_t(height), size, hAlign, vAlign, color, bold}, text);
}

// A text box in the label bitmap font of the expanded area.
std::shared_ptr<TextField> labelBox(std::string_view text)
{
    auto field = textBox(100 * u(), 40 * u(), text, FontSize::NORMAL(), "left", "top", 0x5C442A);
    // Without the label font the field keeps the font rowText gave it.
    if (const auto font = fonts::FontManager::labelFont()) field->setFontName(font->name());
    return field;
}

std::string twoDigits(std::int32_t n)
{
    // 7 gives "07", 12 gives "12".
    return (n <= 9 ? "0" : "") + std::to_string(n);
}

void notice(const std::string& text)
{
    GameHandle::getInstance().addSystemNotice(text);
}

} // namespace

WarListCell::WarListCell() = default;

std::shared_ptr<Image> WarListCell::picture(std::string_view name, bool touchable) const
{
    // Without the page's atlas, the atlas's name: its stand-in, traced, so that the cell builds on.
    return _atlas ? QZUtil::getImage(name, _atlas, touchable) : QZUtil::getImage(name, std::string(kAtlas), touchable);
}
WarListCell::~WarListCell() = default;

std::int32_t WarListCell::star() const
{
    // Below 0 the stage is locked: disabled button, no panel. 0 is open without a star picture,
    // and a higher number picks the picture.
    return integer(_data, "star");
}

double WarListCell::height() const
{
    // An open cell reaches down to the panel background's lower edge, so the list's layout depends
    // on whether _extendBg is set.
    if (_extendBg) return _extendBg->y() + _extendBg->height();
    return _bg ? _bg->height() : 0;
}

void WarListCell::flattenIcon()
{
    // Only sprites can be flattened; the casts pass over an icon or drop cell of another kind.
    if (auto icon = std::dynamic_pointer_cast<engine::display::Sprite>(_icon)) icon->flatten();
    if (!_dropCells) return;
    for (const auto& cell : *_dropCells) {
        if (auto sprite = std::dynamic_pointer_cast<engine::display::Sprite>(cell)) sprite->flatten();
    }
}

void WarListCell::clearParts()
{
    // Disposes only what is on the display. A closed cell keeps its content view detached, so the
    // panel's parts are also disposed by hand below.
    removeChildren(0, -1, true);
    if (_extendBg) _extendBg->dispose();
    if (_contentView) _contentView->dispose();
    if (_countTxt) _countTxt->dispose();
    _extendBg.reset();
    _contentView.reset();
    _countTxt.reset();
    _suzhanBtn.reset();
    _killCdBtn.reset();
    _suzhanTxt.reset();
    _dropCells.reset();
    _icon.reset();
    _title.reset();
    _btn.reset();
    _star.reset();
    _titleImg.reset();
    _bg.reset();
}

void WarListCell::setData(const base::Value& value)
{
    // An equal record, a value that is no object and state 0 leave the cell showing what it had.
    if (value == _data || !value.isObject() || integer(value, "state") == 0) return;
    clearParts();
    _data = value;
    // An atlas carried by the record comes before the page's own.
    _atlas = value.get("atlas").asObject<engine::textures::TextureAtlas>();
    if (!_atlas) _atlas = common::ScreenAtlases::of("WarPage");
    _bg = picture(components::listRender::field(value, "bg"), true);
    // Read before scaling, since the factor is worked out from it: on a stage 640 wide a picture
    // of 310 gets (640 - 20) / 310 = 2.
    const double unscaled = _bg->width();
    if (integer(value, "bossLevel") == 2) {
        // Boss level 2 scales by a fixed width instead of the picture's own: on a stage 640 wide,
        // 620 / 604, about 1.03.
        _bgScale = (Constants::StageWidth - 20) / kGrade2Width;
        _bg->setMx(-20);
    } else {
        _bgScale = unscaled > 0 ? (Constants::StageWidth - 20) / unscaled : 1;
    }
    _bg->setScale(_bgScale);
    addChild(_bg);

    switch (integer(value, "state")) {
    case 1:
        _title =
            textBox(_bg->width() - 50 * u(), std::max(0.0, _bg->height() - 20 * u()),
                    components::listRender::field(value, "title"), FontSize::NORMAL(), "center", "center", 0x000000);
        _title->setMx(25);
        _title->setMy(10);
        addChild(_title);
        break;
    case 2: buildStage(); break;
    case 3: {
        auto icon = base::make<components::ItemIcon>(integer(value, "itemId"), integer(value, "poolid"));
        icon->setMx(30);
        icon->setMy(10);
        _icon = icon;
        addChild(_icon);
        _title = textBox(300 * u(), _bg->height(), components::listRender::field(value, "title"), FontSize::NORMAL(),
                         "left", "center", 0xEDE4D1);
        addChild(_title);
        _btn = components::listRender::pageButton(_atlas, "btn_eat", "btn_eat_down", "btn_eat_disabled");
        _btn->setIsEnabled(value.get("caneat").toBool());
        addChild(_btn);
        break;
    }
    case 4: {
        const std::string flag = components::listRender::field(value, "flag");
        // Any other flag leaves the row with its background alone.
        if (flag == "goon" || flag == "story") {
            _titleImg = picture(flag == "goon" ? "txt_goon" : "txt_story");
            _titleImg->setX(_bg->x() + std::floor((_bg->width() - _titleImg->width()) / 2));
            _titleImg->setY(_bg->y() + std::floor((_bg->height() - _titleImg->height()) / 2));
            addChild(_titleImg);
        }
        break;
    }
    default: break;
    }
    // Comes last because places depend on finished sizes: the title's on the icon, the star's on
    // the button.
    placeParts();
}

void WarListCell::buildStage()
{
    const base::Value& e = _data;
    auto icon = base::make<components::MobHeadCell>(std::uint32_t(integer(e, "mobid")), integer(e, "poolid"),
                                                    integer(e, "bossLevel"));
    icon->setMx(30);
    icon->setMy(10);
    _icon = icon;
    addChild(_icon);
    _title = textBox(300 * u(), _bg->height(), components::listRender::field(e, "title"), FontSize::H1(), "left",
                     "center", 0x000000);
    addChild(_title);

    _btn = base::make<QZButton>();
    const std::int32_t stars = star();
    if (stars >= 0) {
        if (stars > 0) {
            _star = picture("qz_ui_icon_star" + std::to_string(stars));
            _star->setScale(u());
        }
        _btn->setDefaultSkin(picture("qz_ui_btn_warstart"));
        _btn->setIcon(picture("qz_ui_text_warstart"));
    } else {
        _btn->setDefaultSkin(picture("qz_ui_btn_wardisabel"));
    }
    // With the attempts used up, say 3 of 3, the button shows gold in place of its text. The new
    // icon is set before the old one is disposed, so the button does not hold a disposed picture;
    // without a gold icon the text stays.
    if (integer(e, "challengeTimes") >= integer(e, "challenge")) {
        if (auto gold = components::cellPictures::icon("icon_gold", false)) {
            const auto replaced = _btn->icon();
            _btn->setIcon(gold);
            if (replaced) replaced->dispose();
        }
    }
    addChild(_btn);
    // Added after the button so that it is drawn over it.
    if (_star) addChild(_star);
    // Closes a cell that was open under its former record: clearParts has already taken the panel,
    // and this stops the clock and has the list measure again. A closed cell returns at once.
    setIsSelected(false);
}

void WarListCell::placeParts()
{
    const std::int32_t state = integer(_data, "state");
    if (_title && (state == 2 || state == 3)) {
        // The mob head's width is taken as it is, the item icon's is multiplied by u(). With u()
        // 1.5 and the icon at x 45, a head 90 wide puts the title at 157.5, an item icon 60 wide
        // at 172.5.
        _title->setX(state == 2 ? _icon->x() + _icon->width() + 15 * u() : _icon->x() + (_icon->width() + 25) * u());
        _title->setY((_bg->height() - _title->height()) * 0.5);
    }
    if (_btn) {
        const double margin = (integer(_data, "bossLevel") == 2 ? 45 : 25) * u();
        _btn->setY(_bg->y() + (_bg->height() - _btn->height()) * 0.5);
        _btn->setX(_bg->x() + _bg->width() - margin - _btn->width());
        // The one place where the main button gets its listener, for stages and items alike.
        _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &WarListCell::touchEventHandle));
        // A guide asked for before the button existed is drawn now.
        if (_showGuide) drawGuideView();
    }
    if (_star && _btn) {
        _star->setX(_btn->x() + std::floor((_btn->width() - _star->width()) / 2));
        _star->setY(_btn->y() - 10 * u());
    }
}

void WarListCell::setIsSelected(bool value)
{
    if (value == _isSelected || _data.isNullish()) return;
    // Kept for cells that have no panel too, which makes a repeated call with the same value
    // return early.
    _isSelected = value;
    if (integer(_data, "state") != 2 || star() < 0) return;
    if (value) {
        if (_atlas) {
            _extendBg = picture("17");
            _extendBg->setScale(2 * _bgScale);
            _extendBg->setMx(8);
            _extendBg->setMy(30);
        }
        // Built once for each record and kept while closed; the background is made anew at each
        // opening. It comes after the background because it takes its x and width from it.
        if (!_contentView) buildContentView();
        if (_countTxt) {
            _countTxt->setText(std::to_string(integer(_data, "challengeTimes")) + "/" +
                               std::to_string(integer(_data, "challenge")));
        }
        // Index 0 puts the panel behind the row's own background.
        if (_extendBg) addChildAt(_extendBg, 0);
        addChild(_contentView);
        // The manager's count lets a cell opened in the middle of a cooldown go on from the time
        // left; without a manager there is no cooldown.
        const auto* manager = data::manager<data::WarDataManager>();
        updateSuZhan(manager ? manager->suZhanCD : 0, "");
    } else {
        if (_extendBg) {
            // The background is disposed, the content only detached, ready for the next opening.
            _extendBg->removeFromParent(true);
            if (_contentView) _contentView->removeFromParent(false);
            _extendBg.reset();
        }
        // A closed panel needs no ticking text.
        stopTheClock();
    }
    remeasure();
}

void WarListCell::buildContentView()
{
    const base::Value& e = _data;
    _contentView = base::make<components::QZKitControl>();
    // Without the atlas there is no panel background; its place and the row's width stand in.
    _contentView->setX(_extendBg ? _extendBg->x() : 8 * u());
    _contentView->setY(_bg->height() - 50 * u());
    const double extendWidth = _extendBg ? _extendBg->width() : _bg->width();

    auto desc = textBox(extendWidth - 50 * u(), 150 * u(), components::listRender::field(e, "missionDesc"),
                        FontSize::NORMAL(), "left", "top", 0x5C442A, true);
    desc->setMx(20);
    desc->setMy(55);
    // Set once x is known, so that both margins are equal: 600 wide with x 20 leaves 560.
    desc->setWidth(extendWidth - 2 * desc->x());
    _contentView->addChild(desc);

    if (_atlas) {
        _contentView->addStaticImageMXY(_atlas, "lb_content_1", 20, 130, u(), u());
        _contentView->addStaticImageMXY(_atlas, "lb_content_2", 165, 130, u(), u());
        _contentView->addStaticImageMXY(_atlas, "lb_content_3", 425, 130, u(), u());
        _contentView->addStaticImageMXY(_atlas, "lb2", 20, 170, u(), u());
    }

    const base::Value drop = qz::common::dat::DatTool::getDatObj("Drop", e.get("mobid"));
    const std::string labelFont = fonts::FontManager::labelFont() ? fonts::FontManager::labelFont()->name() : "Verdana";
    auto reward = [&](const char* name, const char* icon, double mx) {
        auto label = base::make<components::QZIconLabel>(100 * u(), FontSize::NORMAL(), 0x5C442A, labelFont, "left");
        label->setText(components::listRender::field(drop, name));
        if (_atlas) label->setIcon(icon, _atlas);
        label->setMx(mx);
        label->setMy(170);
        _contentView->addChild(label);
    };
    reward("exp", "icon_exp", 160);
    reward("money", "qz_ui_icon_silver", 316);

    removeAllDropCell();
    // An empty list, unlike no list at all, says that the drops have been built.
    _dropCells.emplace();
    const base::Value items = drop.isObject() ? drop.get("items") : base::Value();
    std::int32_t i = 0;
    const auto addDrop = [&](const base::Value& item) {
        // Entries without an item id are passed over and do not advance i, so they leave no gap in
        // the row of cells.
        if (!item.isObject() || !item.get("itemid").toBool()) return;
        const std::int32_t itemid = integer(item, "itemid");
        // The heading comes with the first real drop, so a stage without drops has none.
        if (i == 0 && _atlas) _contentView->addStaticImageMXY(_atlas, "lb1", 20, 225, u(), u());
        const std::int32_t poolid = integer(e, "poolid");
        std::shared_ptr<components::QZCell> cell;
        base::Value record;
        const auto kind = qz::common::enums::ItemType::getItemTypeByItemid(itemid);
        if (kind && *kind == qz::common::enums::ItemType::Skill()) {
            cell = base::make<components::SkillIcon>(itemid, poolid, 1);
            record = qz::common::dat::DatTool::getDatObj("Skill", itemid);
        } else {
            cell = base::make<components::EquipIcon>(itemid, poolid, false, std::nullopt, false, 0);
            // An id of no known type still gets an equip icon, its name read from an empty record.
            if (kind) record = qz::common::dat::DatTool::getDatObj(*kind, itemid);
        }
        cell->setText(components::listRender::field(record, "name"));
        cell->setMy(225);
        // Drops stand at 160, 270, 380 and so on, 110 units apart.
        cell->setMx(160 + 110 * i);
        _contentView->addChild(cell);
        _dropCells->push_back(cell);
        ++i;
    };
    // The drop list may be an array or an object with keys; both go through the same step.
    if (items.isArray()) {
        for (const auto& item : items.elements()) addDrop(item);
    } else if (items.isObject()) {
        for (const auto& [key, item] : items.entries()) addDrop(item);
    }

    auto tili = labelBox(components::listRender::field(e, "tili"));
    tili->setMx(125);
    tili->setMy(130);
    _contentView->addChild(tili);
    // Only a first text: setIsSelected writes the real count right after building.
    _countTxt = labelBox("0");
    _countTxt->setMx(325);
    _countTxt->setMy(130);
    _contentView->addChild(_countTxt);
    auto advice = labelBox(components::listRender::field(e, "adviceLevel"));
    advice->setMx(533);
    advice->setMy(130);
    _contentView->addChild(advice);

    showSuZhanBtn();
}

void WarListCell::remeasure()
{
    const auto owner = _owner.lock();
    if (!owner) return;
    const std::int32_t i = owner->getChildIndex(this);
    if (i < 0) return;
    // Holds the cell while it is out of the list. Taking it out and putting it back makes the list
    // deal with its new height.
    const auto self = std::static_pointer_cast<WarListCell>(shared_from_this());
    owner->removeChild(self, false);
    const std::int32_t n = owner->numChildren();
    // Counted after the removal: the last of 5 children had index 4, n is now 4, and the cell is
    // appended. The others go back to their old index.
    if (i == n) {
        owner->addChild(self);
    } else {
        owner->addChildAt(self, std::clamp(i, 0, n));
    }
    // Stages without a star change height without moving the list.
    if (star() > 0) scrollIntoView(*owner, i);
}

void WarListCell::scrollIntoView(kit::controls::ScrollContainer& owner, std::int32_t position)
{
    if (_isSelected) {
        // The lower edge of the cell above is this cell's top, so the opened stage starts at the
        // top of the view; the first cell scrolls to 0.
        const auto above = position > 0 ? owner.getChildAt(position - 1) : nullptr;
        owner.setVerticalScrollPosition(above ? above->y() + above->height() : 0);
    } else {
        const double listHeight = WarPage::ListHeight;
        const double maxHeight = WarPage::ListMaxHeight;
        // Closing moves the list only when the view from this cell would run past the end. With a
        // view of 700 and a full height of 3000, a cell at 2500 scrolls to 2300 and one at 1000
        // leaves the list alone.
        if (!(y() + listHeight > maxHeight)) return;
        owner.setVerticalScrollPosition(maxHeight - listHeight);
    }
    owner.setHorizontalScrollPosition(0);
}

void WarListCell::removeAllDropCell()
{
    if (!_dropCells) return;
    // Moved out first, so the member is already empty while the cells are being disposed.
    const auto cells = std::move(*_dropCells);
    _dropCells.reset();
    for (const auto& cell : cells) {
        if (cell) cell->removeFromParent(true);
    }
}

// --- Actions -------------------------------------------------------------------------------------

std::int32_t WarListCell::getSuZhanCount() const
{
    // The least of attempts left, ten and stamina: 15 attempts with 2 used and stamina 8 give 13,
    // then 10, then 8. Without a player it is at most 0.
    std::int32_t m = integer(_data, "challenge") - integer(_data, "challengeTimes");
    m = std::min(m, kMaxSweeps);
    const auto* p = player();
    return std::min(m, p ? p->tili : 0);
}

void WarListCell::showSuZhanBtn()
{
    const auto* p = player();
    // Sweeping needs level 10, VIP 3 and at least one star. Otherwise _suzhanTxt stays null, by
    // which updateSuZhan knows there is nothing to update.
    if (!p || p->level < 10 || star() <= 0 || p->vip < 3 || !_contentView) return;
    const auto listener = Listener(this, &WarListCell::touchEventHandle);
    _suzhanBtn =
        components::listRender::pageButton(_atlas, "suzhan_clicked_btn", "suzhan_click_btn", "suzhan_disenable_btn");
    _suzhanBtn->setX(Constants::StageWidth - 225 * u());
    _suzhanBtn->setY(325 * u());
    _suzhanBtn->addEventListener(engine::events::Event::TRIGGERED, listener);
    _contentView->addChild(_suzhanBtn);
    // Lies exactly on the sweep button; updateSuZhan keeps one of the two visible.
    _killCdBtn = components::listRender::pageButton(_atlas, "suzhan_disenable_btn", "");
    _killCdBtn->setX(_suzhanBtn->x());
    _killCdBtn->setY(_suzhanBtn->y());
    _killCdBtn->addEventListener(engine::events::Event::TRIGGERED, listener);
    _contentView->addChild(_killCdBtn);
    _suzhanTxt = textBox(176 * u(), 45 * u(), "", FontSize::NORMAL(), "center", "bottom", 0xFFFFFE);
    _suzhanTxt->setX(_suzhanBtn->x());
    _suzhanTxt->setY(_suzhanBtn->y() - 45 * u());
    _contentView->addChild(_suzhanTxt);
}

void WarListCell::stopTheClock()
{
    // Names the same object and method as the add in updateSuZhan, so that it takes off that
    // entry.
    TimerManager::getInstance().remove(TimerManager::Function(this, &WarListCell::updateLeftTime));
}

void WarListCell::updateSuZhan(std::int32_t cd, const std::string& usedText)
{
    if (!_suzhanTxt) return;
    _totalTime = cd;
    // Ready to sweep: the clock stops and the text gives the number of possible sweeps, or nothing
    // when there are none.
    if (cd < 1) {
        stopTheClock();
        const std::int32_t n = getSuZhanCount();
        _suzhanTxt->setText(n < 1 ? std::string() : qz::common::Lang::substitute("速战{0}次", n));
        _suzhanBtn->setVisible(true);
        _killCdBtn->setVisible(false);
    } else {
        _suzhanBtn->setVisible(false);
        _killCdBtn->setVisible(true);
        // Start of the first interval; updateLeftTime measures from here and moves it on at each
        // tick.
        _startTime = platform::getTimer();
        TimerManager::getInstance().add(TimerManager::Function(this, &WarListCell::updateLeftTime), false, kClockTicks);
    }
    // An empty usedText means there is no new count, as in the calls from opening the panel and
    // from the clock.
    if (_countTxt && !usedText.empty())
        _countTxt->setText(usedText + "/" + std::to_string(integer(_data, "challenge")));
}

void WarListCell::updateLeftTime()
{
    const double now = platform::getTimer();
    // Milliseconds to whole seconds, taken from this cell's time and from the manager's, so the
    // two go down together.
    const auto elapsed = std::int32_t((now - _startTime) / 1000);
    _startTime = now;
    _totalTime -= elapsed;
    if (auto* manager = data::manager<data::WarDataManager>()) manager->suZhanCD = manager->suZhanCD - elapsed;
    // 125 seconds left give 2 and 5, shown as "02:05".
    const auto minutes = std::int32_t(std::fmod(std::floor(_totalTime / 60), 60));
    const auto seconds = std::int32_t(std::fmod(_totalTime, 60));
    if (_suzhanTxt) _suzhanTxt->setText(twoDigits(minutes) + ":" + twoDigits(seconds));
    // At zero this goes into the ready branch, which takes the timer off and swaps the buttons.
    if (_totalTime <= 0) updateSuZhan(std::int32_t(_totalTime), "");
}

void WarListCell::refreshQuestTime()
{
    if (!_data.isObject()) return;
    // Changes the count, the icon and the text in place, without a rebuild, so an open panel stays
    // open.
    _data.set("challengeTimes", 0);
    if (_btn) _btn->setIcon(nullptr);
    if (_countTxt) _countTxt->setText("0/" + std::to_string(integer(_data, "challenge")));
}

void WarListCell::setBtnEnabled(bool enabled)
{
    if (_btn) _btn->setIsEnabled(enabled);
}

void WarListCell::touchEventHandle(engine::events::Event* event)
{
    if (!event || event->type() != engine::events::Event::TRIGGERED) return;
    // Keeps the trigger from listeners further up.
    event->stopPropagation();
    const auto* target = event->currentTarget();
    // Which buttons exist depends on the state and the player, hence the null tests before each
    // comparison.
    if (_btn && target == _btn.get()) {
        onButton();
    } else if (_suzhanBtn && target == _suzhanBtn.get()) {
        onSuzhanButton();
    } else if (_killCdBtn && target == _killCdBtn.get()) {
        onKillCdButton();
    }
}

void WarListCell::onButton()
{
    const std::int32_t state = integer(_data, "state");
    const std::int32_t stars = star();
    // A locked stage does not answer.
    if (state == 2 && stars == -1) return;
    if (state == 3) {
        common::Loading::showLoading(10, "");
        if (auto* client = data::ManagerSupport::client("requestEat"))
            client->modQuest()->requestEat(integer(_data, "id"));
    } else if (state == 2 && integer(_data, "challengeTimes") < integer(_data, "challenge")) {
        const std::int32_t id = integer(_data, "id");
        const auto* p = player();
        // Read before the request goes out. At 0 stamina the method ends early and leaves the
        // list's scrolling alone.
        const bool staminaPopUp = p && p->tili == 0;
        common::Loading::showLoading(10, "");
        if (auto* war = warData()) {
            war->setSelectMission(id);
            // -1 records that the stage was closed when the fight was asked for.
            war->setSelectExtendMission(_isSelected ? id : -1);
        }
        if (auto* manager = data::manager<data::WarDataManager>())
            manager->requestFight(integer(_data, "chapter"), id, stars);
        if (staminaPopUp) return;
    } else if (state == 2) {
        // No attempts left. A starred stage of boss level 1 or more that has had a reset gets the
        // notice; with boss level 0, or no reset yet, the window opens. Without stars nothing
        // happens.
        if (stars > 0 && integer(_data, "bossLevel") >= 1 && integer(_data, "refreshCount") > 0) {
            notice("今日重置次数已达上限");
            return;
        }
        if (stars <= 0) return;
        data::Screens::popUp("QuestTimePopWindow", base::Value::array({_data}));
    } else {
        return;
    }
    // Reached after an eat request, a fight request with stamina or the window; the other paths
    // have returned.
    if (const auto owner = _owner.lock()) owner->stopScrolling();
}

void WarListCell::onSuzhanButton()
{
    const auto* p = player();
    if (!p || p->tili < 1) {
        if (auto* manager = data::manager<data::WarDataManager>()) manager->openStaminaPopUp();
        return;
    }
    // Stamina is at least 1 here, so a count below 1 can only come from the attempts.
    if (getSuZhanCount() < 1) {
        notice("挑战次数已满");
        return;
    }
    if (auto* client = data::ManagerSupport::client("requestSweepMission"))
        client->modQuest()->requestSweepMission(integer(_data, "chapter"), integer(_data, "id"));
    if (const auto owner = _owner.lock()) owner->stopScrolling();
}

void WarListCell::onKillCdButton()
{
    const auto* p = player();
    // VIP 6 is the first level let through.
    if (!p || p->vip <= 5) {
        notice("VIP6可以花费元宝消除冷却时间");
        return;
    }
    // One yuanbao for each minute begun: 60 seconds cost 1, 61 cost 2. The price shown is the one
    // at the moment the window opens.
    const auto price = std::int32_t(std::ceil(_totalTime / 60));
    GameHandle::getInstance().addPopNoticeWindow(
        "提示", qz::common::Lang::substitute("是否花费{0}元宝重置冷却时间？", price), base::Callback<void()>([] {
            if (auto* client = data::ManagerSupport::client("requestKillSweepCd"))
                client->modQuest()->requestKillSweepCd();
        }),
        0);
    if (const auto owner = _owner.lock()) owner->stopScrolling();
}

// --- The guide pointer ----------------------------------------------------------------------

void WarListCell::showGuideView()
{
    // Remembered so that placeParts can draw the guide if the button is not built yet.
    _showGuide = true;
    if (_btn) drawGuideView();
}

void WarListCell::drawGuideView()
{
    if (!_btn || !_bg) return;
    auto& guide = guide::GuideManager::getInstance();
    base::Point p = _btn->localToGlobal(base::Point(0, 0));
    // The button's top middle, used by steps 19 and 23; steps 1 and 10 point at its centre.
    p.x += _btn->width() * 0.5;
    const base::Callback<void()> finish(this, &WarListCell::onFinishGuide);
    const bool firstFight = guide.isNeedGuide(1);
    if (firstFight || guide.isNeedGuide(10)) {
        // The ring on the fight button's middle where the list lays the cell out: the list's layout
        // would wait for the next frame, and a place worked out from the cells' heights before it
        // misses the button wherever the chapter's header is not a stage's height.
        if (const auto list = owner()) list->validate();
        const base::Point middle = _btn->localToGlobal(base::Point(_btn->width() * 0.5, _btn->height() * 0.5));
        guide.showGuide(firstFight ? 1 : 10, middle.x, middle.y, finish, 0.5, 2, 0, 200 * u(), false);
    } else if (guide.isNeedGuide(19) && guide.getGuideLen() == 20) {
        guide.showGuide(19, p.x, p.y, nullptr, 0.5, 1, -1, -1, true);
        // Clears an earlier listener first, so a second drawing does not leave two on the root.
        removeGuideListeners();
        // On the interface root, so an ended touch anywhere finishes the step, not only one on the
        // button.
        GameHandle::getInstance().ui()->displayObject().addEventListener(
            engine::events::TouchEvent::TOUCH, Listener(this, &WarListCell::onTouchGuideHandler));
        _guideListening = 1;
    } else if (guide.isNeedGuide(23)) {
        guide.showGuide(23, p.x, p.y, nullptr, 0.5, 1, -1, -1, false);
        removeGuideListeners();
        GameHandle::getInstance().ui()->displayObject().addEventListener(
            engine::events::TouchEvent::TOUCH, Listener(this, &WarListCell::onTouchGuideHandler2));
        _guideListening = 2;
    }
}

void WarListCell::removeGuideListeners()
{
    // _guideListening is 0 without a listener, 1 for step 19 and 2 for step 23. Both are taken off
    // whichever was set; without an interface root only the mark is cleared.
    if (_guideListening == 0) return;
    const auto& ui = GameHandle::getInstance().ui();
    if (ui) {
        auto& root = ui->displayObject();
        root.removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &WarListCell::onTouchGuideHandler));
        root.removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &WarListCell::onTouchGuideHandler2));
    }
    _guideListening = 0;
}

void WarListCell::onTouchGuideHandler(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    const auto& ui = GameHandle::getInstance().ui();
    if (!touch || !ui || !QZUtil::isTouchEnd(&ui->displayObject(), *touch)) return;
    // Unhooked before the step is finished, so nothing that finishing sets off can come back here.
    removeGuideListeners();
    guide::GuideManager::getInstance().finishOneGuide(19);
}

void WarListCell::onTouchGuideHandler2(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    const auto& ui = GameHandle::getInstance().ui();
    if (!touch || !ui || !QZUtil::isTouchEnd(&ui->displayObject(), *touch)) return;
    removeGuideListeners();
    guide::GuideManager::getInstance().finishOneGuide(23);
}

void WarListCell::onFinishGuide()
{
    // Finishing the ring of step 1 or 10 goes straight to the fight request, with the same
    // chapter, id and stars as the button sends.
    if (auto* manager = data::manager<data::WarDataManager>())
        manager->requestFight(integer(_data, "chapter"), integer(_data, "id"), star());
}

// --- Disposal -------------------------------------------------------------------------------

void WarListCell::dispose()
{
    // The timer and the interface root hold callbacks into this cell, so they are cut before any
    // part goes.
    stopTheClock();
    removeGuideListeners();
    removeAllDropCell();
    components::cellPictures::release(_suzhanTxt);
    components::cellPictures::release(_suzhanBtn);
    components::cellPictures::release(_killCdBtn);
    components::cellPictures::release(_bg);
    components::cellPictures::release(_icon);
    components::cellPictures::release(_title);
    components::cellPictures::release(_extendBg);
    components::cellPictures::release(_btn);
    components::cellPictures::release(_star);
    if (_contentView) {
        // Detached first, then disposed explicitly, since a closed cell's content view has no
        // parent to dispose it.
        _contentView->removeFromParent(false);
        _contentView->dispose();
        _contentView.reset();
    }
    components::cellPictures::release(_countTxt);
    components::cellPictures::release(_titleImg);
    _owner.reset();
    _data = base::Value();
    _atlas.reset();
    engine::display::Sprite::dispose();
}

} // namespace qz::ui::displays::war
