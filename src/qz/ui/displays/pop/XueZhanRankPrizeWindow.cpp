/*
 * Shows the rank and the two amounts of a ranking prize, with one button that asks for the prize
 * and closes the window. The prize comes from the constructor or from construct and must be set
 * before configUI, which copies its numbers into text fields and does not look at it again.
 * configUI keeps what it adds in _texts, _icons and _lingQu, and dispose takes these apart.
 */
#include "qz/ui/displays/pop/XueZhanRankPrizeWindow.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BattleProcessor.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <string>
#include <utility>

namespace qz::ui::displays::pop {

namespace {

using net::data::battle::BattlePaihangPrize;
using qz::common::Constants;

constexpr std::uint32_t kBrown = 0x5C442A;
constexpr std::uint32_t kGrey = 0x333333;

} // namespace

XueZhanRankPrizeWindow::XueZhanRankPrizeWindow() : XueZhanRankPrizeWindow(nullptr) {}

XueZhanRankPrizeWindow::XueZhanRankPrizeWindow(std::shared_ptr<BattlePaihangPrize> prize)
    : QZPopupWindow(false, NORMAL), _prize(std::move(prize))
{
}

XueZhanRankPrizeWindow::~XueZhanRankPrizeWindow() = default;

void XueZhanRankPrizeWindow::construct(const base::Value& args)
{
    data::recordScreenCall("XueZhanRankPrizeWindow", "new", args);
    const base::Value& prize = args.at(0);
    // A ready prize object is shared as it is. Otherwise a plain object is read into a new prize,
    // which is kept only if fromObject succeeds; after a failure _prize stays null and the window
    // shows zeros.
    _prize = prize.asObject<BattlePaihangPrize>();
    if (!_prize && prize.isObject()) {
        auto read = base::make<BattlePaihangPrize>();
        if (read->fromObject(prize)) _prize = std::move(read);
    }
}

void XueZhanRankPrizeWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    setTitle("忍战排行奖励");
    const auto add = [this](double width, double height, const std::string& value, std::uint32_t colour) {
        auto made = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), value, "Verdana",
                                                        fonts::FontSize::H2(), colour, true);
        made->setHAlign("left");
        made->setVAlign("top");
        made->setTouchable(false);
        addChild(made);
        // The order of the calls to add is the order that texts() promises, so a new text in
        // between would shift the later ones.
        _texts.push_back(made);
        return made;
    };

    const auto rankLine =
        add(_width - 60 * Constants::RationScreenWidth, 100 * u,
            "恭喜队长，您在上一次的忍界大战中排行第" + std::to_string(_prize ? _prize->rank : 0) + "名，获得如下奖励",
            kBrown);
    rankLine->setMx(30);
    rankLine->setMy(80);

    // One row of a currency: its icon cell, its name and, 50s lower, the amount.
    double iconY = rankLine->y() + 100 * u;
    const auto row = [&](const std::shared_ptr<components::QZKitControl>& icon, const char* name, std::int32_t amount) {
        icon->setMx(30);
        icon->setY(iconY);
        addChild(icon);
        _icons.push_back(icon);
        const auto label = add(300 * u, 50 * u, name, kGrey);
        label->setMx(150);
        label->setY(icon->y());
        const auto value = add(300 * u, 50 * u, std::to_string(amount), kBrown);
        value->setX(label->x());
        value->setY(label->y() + 50 * u);
        iconY = icon->y() + 130 * u;
    };
    row(common::QZCommonUI::getYuanBaoCell(), "元宝", _prize ? _prize->yuanbao : 0);
    row(common::QZCommonUI::getYinBiCell(), "银币", _prize ? _prize->yinbi : 0);

    _lingQu = createButton("text_lingqu", "btn_upSkin2", "btn_upSkin2_down");
    // Rounded down so that the button stands on a whole pixel: 101 left over gives 50, not 50.5.
    _lingQu->setX(std::floor((_width - _lingQu->width()) / 2));
    _lingQu->setY(_height - _lingQu->height() - 60 * u);
    _lingQu->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &XueZhanRankPrizeWindow::lingQuHandler));
}

void XueZhanRankPrizeWindow::lingQuHandler(engine::events::Event*)
{
    // The reference lasts until the handler returns, so the object outlives the closeWindow call
    // below.
    const auto self = sharedAs<XueZhanRankPrizeWindow>(); // closing disposes it
    // Without a client the request is skipped but the window still closes, so the player is not
    // held behind it.
    if (const auto client = data::ManagerSupport::client("requestGainPaihangPrize"))
        client->modBattle()->requestGainPaihangPrize();
    closeWindow();
}

void XueZhanRankPrizeWindow::dispose()
{
    if (_lingQu) {
        // The same object and method as in configUI, which is what lets the dispatcher find the
        // listener to remove.
        _lingQu->removeEventListener(engine::events::Event::TRIGGERED,
                                     Listener(this, &XueZhanRankPrizeWindow::lingQuHandler));
        _lingQu->removeFromParent(true);
        _lingQu = nullptr;
    }
    for (const auto& part : _texts) part->removeFromParent(true);
    for (const auto& part : _icons) part->removeFromParent(true);
    // The lists are emptied after their parts are disposed, so a second dispose finds nothing left
    // to remove here.
    _texts.clear();
    _icons.clear();
    _prize = nullptr;
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
