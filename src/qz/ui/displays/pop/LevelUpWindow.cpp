/*
 * Shows the level reached, the new limits and the reward amounts, all read from one table row for
 * that level. The level is stored first, by constructor or construct, and initUI turns it into
 * text and labels once the atlas is available. The close button leads to onTrigger, which removes
 * the window through the pop-up manager and then hands control to popDelay. Teardown releases the
 * children before the base's own dispose.
 */
#include "qz/ui/displays/pop/LevelUpWindow.h"

#include "base/Ecma.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/displays/pop/SectionRow.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::pop {

using qz::common::Constants;

namespace {

std::string figure(const base::Value& row, const char* name)
{
    return base::numberToString(row.get(name).toNumber());
}

} // namespace

LevelUpWindow::LevelUpWindow(std::int32_t level) : UIWindow(NORMAL), _level(level) {}

LevelUpWindow::~LevelUpWindow() = default;

void LevelUpWindow::construct(const base::Value& args)
{
    _level = args.at(0).toInt();
}

std::string LevelUpWindow::message(std::int32_t level, const base::Value& row)
{
    std::string text = "恭喜队长升级到：" + std::to_string(level);
    // Without a row the text ends after the level line, so the limits and the reward heading are
    // left out together.
    if (!row.isObject()) return text;
    return text + "\n\n可出战队员数量达到：" + figure(row, "team_limit") + "\n体力最大值达到：" +
           figure(row, "max_tili") + "\n意志最大值达到：" + figure(row, "max_yuanqi") + "\n\n获得升级奖励：";
}

double LevelUpWindow::width() const
{
    // The size is a fixed design size times the UI scale, not measured from the children: at scale
    // 0.5 the window reports 292 by 345.5.
    return 584 * Constants::uiScale();
}

double LevelUpWindow::height() const
{
    return 691 * Constants::uiScale();
}

void LevelUpWindow::initialize()
{
    UIWindow::initialize();
    // The atlas has to be registered before loadAtlas runs, and initUI later fetches it by the
    // same name.
    addAtlas(ATLAS);
    loadAtlas();
}

void LevelUpWindow::initUI()
{
    UIWindow::initUI();
    const double s = Constants::uiScale();
    _atlas = getAtlas(ATLAS);

    const auto bg = qz::common::QZUtil::getImage("pop_bg", _atlas);
    bg->setScale(s);
    // Index 0 puts the background beneath whatever the base has already added.
    addChildAt(bg, 0);

    const base::Value row = sectionRow("Exp", "Player", std::to_string(_level), "LevelUpWindow");
    if (!row.isObject()) {
        qz::common::Debug::qzTrace("LevelUpWindow: no row of level " + std::to_string(_level) +
                                   " in Exp/Player; only the level is shown");
    }
    _text =
        base::make<engine::text::TextField>(std::int32_t(bg->width() - 30 * s), std::int32_t(500 * s),
                                            message(_level, row), "Verdana", fonts::FontSize::H2(), 0x964432, false);
    _text->setVAlign("top");
    _text->setX(15 * s);
    _text->setMy(173);
    addChild(_text);

    _btn = common::QZCommonUI::getButton(_atlas, "btn_skin", "btn_skin_down", "text_close");
    // The cast and shift give a whole-pixel centre on the stage before the scaled offset: a stage
    // of 640 and a button of 201 give 439 >> 1 = 219, then 189 when s is 1.
    _btn->setX(double(std::int32_t(Constants::StageWidth - _btn->width()) >> 1) - 30 * s);
    _btn->setY(bg->height() - _btn->height() - 25 * s);
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &LevelUpWindow::onTrigger));
    addChild(_btn);

    // Builds one reward label into the field passed by reference. Its height on screen derives
    // from _btn, so the button must be placed first. Without a row the icon still appears, with
    // empty text.
    const auto label = [&](std::shared_ptr<components::QZIconLabel>& field, const char* icon, const char* key,
                           double x) {
        field = base::make<components::QZIconLabel>(150 * s, fonts::FontSize::NORMAL(), 0x964432, "Verdana", "left");
        field->setIcon(icon);
        field->setText(row.isObject() ? figure(row, key) : "");
        field->setX(x);
        field->setY(_btn->y() - 50 * s);
        addChild(field);
    };
    // Unscaled pixels from the stage's middle, as the layout always placed them.
    label(_yuanbao, "gold", "gain_yuanbao", double(Constants::StageWidth / 2) - 180);
    label(_yinbi, "silver", "gain_yinbi", double(Constants::StageWidth / 2) + 10);

    common::Loading::hideLoading();
    // Flattening comes last, after the children have been added and positioned.
    flatten();
}

void LevelUpWindow::onTrigger(engine::events::Event* event)
{
    // Events from any target but the close button are ignored, as is a null event.
    if (!event || event->currentTarget() != _btn.get()) return;
    event->stopPropagation();
    const auto self = sharedAs<LevelUpWindow>(); // the removal disposes it
    kit::core::PopUpManager::removePopUp(self, true);
    common::QZPopUpManager::popDelay();
}

void LevelUpWindow::dispose()
{
    // The null checks let dispose run on a window whose initUI never ran, and let it run again
    // afterwards.
    if (_btn) _btn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &LevelUpWindow::onTrigger));
    if (_btn) {
        _btn->removeFromParent(true);
        _btn.reset();
    }
    if (_text) {
        _text->removeFromParent(true);
        _text.reset();
    }
    // The loop goes over addresses so that reset clears the members themselves, not copies of the
    // pointers.
    for (auto* label : {&_yuanbao, &_yinbi}) {
        if (!*label) continue;
        (*label)->removeFromParent(true);
        label->reset();
    }
    _atlas.reset();
    UIWindow::dispose();
}

} // namespace qz::ui::displays::pop
