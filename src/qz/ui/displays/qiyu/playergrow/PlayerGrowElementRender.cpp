/*
 * Draws one level's row and sends its claim. applyData() takes the atlas and the pool from the
 * row's data and calls drawView(), which clears the old parts, lays out the plate and the texts,
 * and then either draws the button at once or starts a timer that does it later. Both ways end in
 * drawButton(), which places the button and the icon, stops the timer and hides the busy
 * indicator. onTrigger() reads the stored record again, so a press is judged by the state at that
 * moment.
 */
#include "qz/ui/displays/qiyu/playergrow/PlayerGrowElementRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/LevelPrizeProcessor.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu::playergrow {

namespace {

using components::listRender::integer;
using net::data::huodong::GrowHuodongQueryRes;
using qz::common::Constants;
using qz::common::QZUtil;

constexpr double kDelayMs = 500;

double u()
{
    return Constants::uiScale();
}

std::shared_ptr<GrowHuodongQueryRes> storedRecord()
{
    return components::listRender::recordOf<GrowHuodongQueryRes>(data::ManagerSupport::storedValue("playergrowOpen"));
}

std::shared_ptr<engine::text::TextField> rowText(double width, double height, const std::string& text,
                                                 std::uint32_t color, const char* vAlign)
{
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), text, "Verdana",
                                                     fonts::FontSize::getFontSizeFromPC(6), color, true);
    field->setTouchable(false);
    field->setHAlign("left");
    field->setVAlign(vAlign);
    return field;
}

} // namespace

PlayerGrowElementRender::PlayerGrowElementRender() : QzListRender(false) {}

PlayerGrowElementRender::~PlayerGrowElementRender()
{
    // The timer's callback points at this row, so it must stop here too, for a row that is
    // destroyed without dispose().
    stopTimer();
}

double PlayerGrowElementRender::height() const
{
    return 151 * u();
}

void PlayerGrowElementRender::applyData()
{
    // Data that is not an object gives no atlas, and drawView() then leaves the row empty.
    _atlas = _data.isObject() ? _data.get("atlas").asObject<engine::textures::TextureAtlas>() : nullptr;
    _poolId = integer(_data, "poolid");
    drawView();
}

void PlayerGrowElementRender::clear()
{
    // Stopped before the parts go: a tick left over from the last record would add a button and an
    // icon to the new one's display.
    stopTimer();
    _btnFetch = nullptr;
    btnOver_ = nullptr;
    icon_ = nullptr;
    bg_ = nullptr;
    removeChildren(0, -1, true);
}

void PlayerGrowElementRender::drawView()
{
    clear();
    if (!_atlas) return;
    const double s = u();
    const std::string level = components::listRender::field(_data, "level");
    auto bg = QZUtil::getImage("PLAYGROW_RENDER_BG", _atlas);
    bg->setScale(s);
    // Centred on a whole unit: a stage of 640 and a plate of 601 leave 39, and the shift makes
    // that 19.
    bg->setX(double(std::int32_t(Constants::StageWidth - bg->width()) >> 1));
    addChild(bg);
    bg_ = bg;

    auto heading = rowText(std::int32_t(300 * s), std::int32_t(60 * s),
                           qz::common::Lang::substitute("{0}级成长基金", level), 0xFF01AE, "bottom");
    heading->setX(50 * s);
    // The heading is aligned to the bottom of a field 60 high that starts 65 above the plate's
    // middle, so it ends 5 above it; the description starts 5 below. The two lines thus stay 10
    // scaled units apart around the middle.
    heading->setY(bg->height() / 2 - 65 * s);
    addChild(heading);
    auto desc = rowText(
        std::int32_t(350 * s), std::int32_t(60 * s),
        qz::common::Lang::substitute("达到{0}级即可领取{1}元宝", level, components::listRender::field(_data, "money")),
        0x521D0C, "top");
    desc->setX(heading->x());
    desc->setY(bg->height() / 2 + 5 * s);
    addChild(desc);

    if (const auto record = storedRecord()) {
        // The row's level is text, so it is turned into a number before it is looked for among the
        // claimed levels.
        drawButton(data::ManagerSupport::holdsNumber(record->fetchedLevels.array, double(integer(_data, "level"))));
    } else {
        common::Loading::showLoading(10, "");
        // A repeating timer that ticks only once in practice, because drawButton() stops it.
        timer_ = platform::setInterval(base::Callback<void()>(this, &PlayerGrowElementRender::onTimer), kDelayMs);
    }
}

void PlayerGrowElementRender::onTimer()
{
    drawButton(true);
}

void PlayerGrowElementRender::drawButton(bool claimed)
{
    const double s = u();
    const double bgX = bg_ ? bg_->x() : 0;
    const double bgWidth = bg_ ? bg_->width() : Constants::StageWidth;
    const double bgHeight = bg_ ? bg_->height() : height();
    std::shared_ptr<components::QZButton> button;
    // Only one of the two handles is set for each drawing, as clear() has emptied both before.
    if (claimed) {
        btnOver_ =
            components::listRender::pageButton(_atlas, "PLAYGROW_GET_OVER", "PLAYGROW_GET_OVER", "PLAYGROW_GET_OVER");
        button = btnOver_;
    } else {
        _btnFetch = components::listRender::pageButton(_atlas, "PLAYGROW_GET_1", "PLAYGROW_GET_2", "PLAYGROW_GET_3");
        _btnFetch->addEventListener(engine::events::Event::TRIGGERED,
                                    Listener(this, &PlayerGrowElementRender::onTrigger));
        // Compared once, when the button is drawn: a row for level 30 is enabled at level 30 and
        // disabled at 29. A level gained later shows only when the row is drawn again.
        _btnFetch->setIsEnabled(components::listRender::playerLevel() >= integer(_data, "level"));
        button = _btnFetch;
    }
    button->setX(bgX + bgWidth - 20 * s - button->width());
    button->setY(std::trunc(bgHeight - button->height()) / 2);
    addChild(button);

    icon_ = base::make<components::ItemIcon2>(-1, _poolId);
    // Scaled before it is placed, so the centring below uses the height as drawn.
    icon_->setScale(0.8);
    icon_->setX(400 * s);
    icon_->setY((bgHeight - icon_->height()) / 2);
    icon_->drawNumbg(integer(_data, "money"));
    addChild(icon_);

    // Ends the wait when the timer brought us here; on the direct way there is no timer and the
    // call does nothing.
    stopTimer();
    common::Loading::hideLoading();
}

void PlayerGrowElementRender::stopTimer()
{
    // Zero stands for no timer, so a repeated call has no effect; waiting() reads the same value.
    if (timer_ == 0) return;
    platform::clearTimeout(std::exchange(timer_, 0));
}

void PlayerGrowElementRender::removeBtn()
{
    if (_btnFetch) _btnFetch->setVisible(false);
}

void PlayerGrowElementRender::onTrigger(engine::events::Event* event)
{
    if (!event || !_btnFetch || event->currentTarget() != _btnFetch.get()) return;
    // Keeps a press on the claim button from reaching listeners further up the display.
    event->stopPropagation();
    const auto record = storedRecord();
    auto& handle = qz::game::handlers::GameHandle::getInstance();
    // The purchase may have come in after the row was drawn, so the button itself does not tell
    // whether a claim is possible.
    if (record && record->canFetch != 0) {
        common::Loading::showLoading(10, "");
        handle.addSystemNotice("领取成功！");
        // The button is not changed here; it turns into the claimed mark only when the row is
        // drawn again with a record that lists the level.
        if (const auto client = data::ManagerSupport::client("requestFetchGrowPrize"))
            client->modLevelPrize()->requestFetchGrowPrize(integer(_data, "level"));
    } else {
        handle.addSystemNotice("请先购买成长计划！");
    }
}

void PlayerGrowElementRender::dispose()
{
    // The listener comes off before clear(), which empties the handle needed to reach the button.
    if (_btnFetch)
        _btnFetch->removeEventListener(engine::events::Event::TRIGGERED,
                                       Listener(this, &PlayerGrowElementRender::onTrigger));
    clear();
    _atlas = nullptr;
    QzListRender::dispose();
}

} // namespace qz::ui::displays::qiyu::playergrow
