/*
 * Shows what an experience card did for one hero, laid out from a result record and the stored
 * hero bag. The record comes through the constructor or construct and must be in place before
 * configUI, which looks up the hero by the record's id and chooses between the full layout and two
 * labels alone. onTrigger leads to closeWindow, which takes down the labels, body and button
 * before the base window closes.
 */
#include "qz/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::kuafu {

namespace {

using qz::common::Constants;
namespace player = net::data::player;

// The hero of the result in the stored hero bag; null when it holds none.
std::shared_ptr<player::RoleData> heroOf(std::int32_t roleId)
{
    const auto bag = data::ManagerSupport::stored<player::RoleBagData>("RoleBagData");
    if (!bag) return nullptr;
    // Null entries are skipped, and the first hero with the id wins.
    for (const auto& role : bag->roles) {
        if (role && role->role_id == roleId) return role;
    }
    return nullptr;
}

// Gives the six labels their common look; the caller places and adds them. Touch is off because
// they only show values.
std::shared_ptr<components::QZIconLabel> label(std::string_view icon, std::int32_t fontSize, const std::string& text)
{
    auto made = base::make<components::QZIconLabel>(150 * Constants::uiScale(), fontSize, 0x5C442A);
    made->setIcon(icon);
    made->setText(text);
    made->setTouchable(false);
    return made;
}

} // namespace

TeamRoleAddExpResultPopWindow::TeamRoleAddExpResultPopWindow(std::shared_ptr<player::ExpCardUseRes> data)
    : QZPopupWindow(true, NORMAL), _data(std::move(data))
{
}

TeamRoleAddExpResultPopWindow::~TeamRoleAddExpResultPopWindow() = default;

// Takes the typed record or a plain object with its fields. The constructor's record is replaced
// in either case; if the argument is neither, or fromObject fails, _data stays null and configUI
// works from a blank record.
void TeamRoleAddExpResultPopWindow::construct(const base::Value& args)
{
    const base::Value res = args.at(0);
    _data = res.asObject<player::ExpCardUseRes>();
    if (_data || !res.isObject()) return;
    auto read = base::make<player::ExpCardUseRes>(); // the record's fields from a plain object
    if (read->fromObject(res)) _data = std::move(read);
}

void TeamRoleAddExpResultPopWindow::initialize()
{
    // Both atlases are named up front, because which background is needed is known only once
    // configUI has found the hero.
    addAtlas("ui_team");
    addAtlas("ui3_team_bg");
    QZPopupWindow::initialize();
}

void TeamRoleAddExpResultPopWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle("使用结果");
    const double s = Constants::uiScale();
    const auto res = _data ? _data : base::make<player::ExpCardUseRes>();
    const auto hero = heroOf(res->roleId);
    const double cardX = (_bg ? _bg->x() : 0) + 30 * s;
    const double cardY = halved(_height - 600 * s);
    // Left edge of the two result labels. Without a hero they take the card's place; with cardX 30
    // and a card 400 wide at scale 1, they move to 30 + 400 + 10 = 440.
    double besideX = cardX;
    if (hero) {
        _cardBg = hero->isRealm != 0 ? qz::common::QZUtil::getImage("qz_ui_team_bg_2", getAtlas("ui3_team_bg"))
                                     : qz::common::QZUtil::getImage("qz_ui_team_bg", getAtlas("ui_team"));
        // The card gets its final size before width() and height() are read to place the labels.
        _cardBg->setScale(s);
        _cardBg->setHeight(600 * s);
        _cardBg->setX(cardX);
        _cardBg->setY(cardY);
        _cardBg->setTouchable(false);
        addChild(_cardBg);
        besideX = cardX + _cardBg->width() + 10 * s;

        // The card writes the member's totals under the body itself: the body shows none of its own.
        _body = data::Screens::make("TeamRoleView", base::Value::array({hero, getAtlas("ui_team"), false}));
        if (_body) {
            _body->setX(cardX + 50 * s);
            _body->setY(cardY + 50 * s);
            addChild(_body);
        }
        // A hero without totals gets a blank attribute record, so the four labels are still built.
        const auto attr = hero->total_attr ? hero->total_attr : base::make<player::RoleAttr>();
        const std::array<std::pair<const char*, std::int32_t>, 4> totals{
            {{"hp", attr->hp}, {"attack", attr->atk}, {"define", attr->def}, {"mp", attr->mp}}};
        // Four equal columns: a card 400 wide gives a step of 100, so at scale 1 the totals start
        // 20, 120, 220 and 320 right of cardX.
        const double step = _cardBg->width() / 4;
        for (std::size_t i = 0; i < totals.size(); ++i) {
            attrs_[i] = label(totals[i].first, fonts::FontSize::LITTLE_SMALL(), std::to_string(totals[i].second));
            attrs_[i]->setX(cardX + 20 * s + double(i) * step);
            attrs_[i]->setY(cardY + _cardBg->height() - 100 * s);
            addChild(attrs_[i]);
        }
    } else {
        qz::common::Debug::qzTrace("TeamRoleAddExpResultPopWindow: the hero " + std::to_string(res->roleId) +
                                   " is not in the hero bag; the experience and the level only");
    }

    // The experience ends at half the window's height and the level starts 20 units below it. With
    // a height of 800 and labels 40 high at scale 1, they sit at 360 and 420.
    _expLabel = label("exp", fonts::FontSize::getFontSizeFromPC(5), "+" + std::to_string(res->expAdd));
    _expLabel->setX(besideX);
    _expLabel->setY(_height / 2 - _expLabel->height());
    addChild(_expLabel);
    _levelLabel = label("level", fonts::FontSize::getFontSizeFromPC(5), std::to_string(res->curLevel));
    _levelLabel->setX(besideX);
    _levelLabel->setY(_expLabel->y() + _expLabel->height() + 20 * s);
    addChild(_levelLabel);

    _quitBtn = createButton("text_close", "btn_upSkin2", "btn_upSkin2_down");
    _quitBtn->setX(halved(_width - 215 * s) - 15 * s);
    _quitBtn->setY(_height - 107 * s);
    _quitBtn->addEventListener(engine::events::TouchEvent::TOUCH,
                               Listener(this, &TeamRoleAddExpResultPopWindow::onTrigger));
}

void TeamRoleAddExpResultPopWindow::onTrigger(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    auto* target = event ? dynamic_cast<engine::display::DisplayObject*>(event->currentTarget()) : nullptr;
    if (touches && target && touches->getTouch(target, engine::events::TouchPhase::ENDED)) closeWindow();
}

// Members released here are also emptied, so a second call finds nothing left to remove in them.
// The button loses its listener before it goes.
void TeamRoleAddExpResultPopWindow::closeWindow()
{
    for (auto& attr : attrs_) {
        if (attr) attr->removeFromParent(true);
        attr = nullptr;
    }
    // Looping over addresses empties the members themselves, not copies.
    for (auto* part : {&_expLabel, &_levelLabel}) {
        if (*part) (*part)->removeFromParent(true);
        *part = nullptr;
    }
    if (_body) {
        _body->removeFromParent(true);
        _body = nullptr;
    }
    if (_quitBtn) {
        _quitBtn->removeEventListener(engine::events::TouchEvent::TOUCH,
                                      Listener(this, &TeamRoleAddExpResultPopWindow::onTrigger));
        _quitBtn->removeFromParent(true);
        _quitBtn = nullptr;
    }
    QZPopupWindow::closeWindow();
}

} // namespace qz::ui::displays::kuafu
