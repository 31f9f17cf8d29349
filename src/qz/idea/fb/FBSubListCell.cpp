/*
 * Turns one row object into display parts and keeps them in step with it. setData stores the row
 * and runs drawView, which drops the old panel, draws the background, then the parts of the row's
 * state, then places the button and star and flattens the result. The background comes first
 * because the later parts are measured against it. Selection is a second path: setIsSelected adds
 * or drops the panel and puts the row back into its scroller. A press on the fight button leaves
 * the chosen mission in the dungeon manager before asking for the fight.
 */
#include "qz/idea/fb/FBSubListCell.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/idea/fb/FBDataManager.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::idea::fb {

namespace {

using engine::text::TextField;
using qz::common::Constants;
using ui::components::QZButton;
using ui::components::listRender::field;
using ui::components::listRender::integer;
using ui::fonts::FontSize;

double u()
{
    return Constants::uiScale();
}

std::shared_ptr<TextField> text(double width, double height, double size, std::uint32_t colour, bool bold)
{
    // At least a pixel each way: a row without a background would give a field of no size, which
    // cannot be drawn.
    auto field = base::make<TextField>(std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), "",
                                       "Verdana", size, colour, bold);
    // Untouchable, as are the row's pictures other than the background, so a text does not take
    // the row's touches for itself.
    field->setTouchable(false);
    return field;
}

// Takes a part off its parent, disposes it and clears the pointer. A null part is accepted, so the
// clear methods may run in any state and more than once.
template <class T>
void drop(std::shared_ptr<T>& part)
{
    if (part) part->removeFromParent(true);
    part.reset();
}

} // namespace

FBSubListCell::FBSubListCell() = default;
FBSubListCell::~FBSubListCell() = default;

std::shared_ptr<engine::display::Image> FBSubListCell::picture(std::string_view name, bool touchable) const
{
    // A row without an atlas draws the stand-ins of the atlas's name, traced.
    return _atlas ? qz::common::QZUtil::getImage(name, _atlas, touchable)
                  : qz::common::QZUtil::getImage(name, std::string(ATLAS), touchable);
}

void FBSubListCell::setData(const base::Value& value)
{
    // The comparison comes before the store, so a rebuilt list redraws only the rows that changed.
    // A value that is no object, or has state 0, leaves the earlier row on show.
    if (value == _data || !value.isObject() || integer(value, "state") == 0) return;
    _data = value;
    drawView();
}

void FBSubListCell::drawView()
{
    // The panel shows the earlier row's description, so it goes before anything of the new row is
    // drawn.
    clearExtendView();
    _atlas = _data.get("atlas").asObject<engine::textures::TextureAtlas>();
    drawBackground();
    switch (integer(_data, "state")) {
    case 1: drawDesc(); break;
    case 2: drawQuestInfo(); break;
    case 4: drawOtherView(); break;
    default: break;
    }
    // Placed here, not in drawQuestInfo, since the states without a button have dropped it by now.
    // It sits 20 units inside the background's right edge: with a scale of 1, a background 600
    // wide at x 20 and a button 100 wide, x is 20 + 600 - 100 - 20 = 500.
    if (_btn) {
        const double bgX = _bg ? _bg->x() : 0, bgY = _bg ? _bg->y() : 0;
        const double bgW = _bg ? _bg->width() : 0, bgH = _bg ? _bg->height() : 0;
        _btn->setY(bgY + (bgH - _btn->height()) * 0.5);
        _btn->setX(bgX + bgW - _btn->width() - 20 * u());
        _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &FBSubListCell::touchEventHandle));
        if (_star) {
            // Centred over the button in whole pixels: a button 100 wide at x 500 and a star
            // picture 61 wide give 39 >> 1 = 19, so x is 519.
            _star->setX(_btn->x() + double(std::int32_t(_btn->width() - _star->width()) >> 1));
            _star->setY(_btn->y() - 25 * u());
        }
    }
    flatten();
}

void FBSubListCell::drawBackground()
{
    const std::string bg = field(_data, "bg");
    // A row that names no background keeps the one already drawn.
    if (bg.empty()) return;
    drop(_bg);
    _bg = picture(bg, true);
    // The scales are set before the centring, which reads the scaled width. On a stage 960 wide a
    // picture 901 wide gets x 59 >> 1 = 29.
    _bg->setScaleX(Constants::RationScreenWidth);
    _bg->setScaleY(Constants::RationScreenHeight);
    _bg->setX(double(std::int32_t(Constants::StageWidth - _bg->width()) >> 1));
    _bg->setY(field(_data, "flag") == "return" ? 20 : 0);
    addChildAt(_bg, 0);
}

void FBSubListCell::drawDesc()
{
    clearQuestView();
    // The field is sized and placed once, from the background drawn just before it; a later banner
    // on the same cell changes only the text.
    if (!_title) {
        const double bgW = _bg ? _bg->width() : 0, bgH = _bg ? _bg->height() : 0;
        _title = text(std::max(0.0, bgW - 60 * u()), std::max(0.0, bgH - 20 * u()), FontSize::NORMAL(), 0, false);
        _title->setVAlign("center");
        _title->setHAlign("left");
        _title->setY(8 * u());
        _title->setX((_bg ? _bg->x() : 0) + 38 * u());
        addChild(_title);
    }
    _title->setText(field(_data, "title"));
}

void FBSubListCell::drawQuestInfo()
{
    // Icon, star and button are made anew for each mission drawn, as their pictures depend on the
    // row; the title field is kept and refilled.
    drop(_star);
    drop(_icon);
    drop(_btn);
    const double bgX = _bg ? _bg->x() : 0, bgY = _bg ? _bg->y() : 0, bgH = _bg ? _bg->height() : 0;

    _icon = base::make<ui::components::MobHeadCell>(std::uint32_t(integer(_data, "mobid")), integer(_data, "poolid"),
                                                    integer(_data, "bossLevel"));
    _icon->setX(bgX + 10 * u());
    _icon->setY(bgY + bgH - 120 * u());
    addChild(_icon);

    if (!_title) {
        _title = text(300 * u(), std::max(0.0, bgH), FontSize::H2(), 0, false);
        _title->setHAlign("left");
        addChild(_title);
    }
    _title->setText(field(_data, "title"));
    // The icon must already be placed, since the title starts 15 units right of it.
    _title->setX(_icon->x() + _icon->width() + 15 * u());
    _title->setY((bgH - _title->height()) * 0.5);

    _btn = base::make<QZButton>();
    const std::int32_t star = integer(_data, "star");
    // A mission of star -1 gets a button without skin or icon, and touchEventHandle ignores
    // presses on it.
    if (star >= 0) {
        const std::int32_t used = integer(_data, "challengeTimes");
        // With 3 fights used of 3 the button takes the other skin; with 0 of 0 it keeps the start
        // skin, because of the test for used above 0. Only the picture changes here, the button is
        // not disabled.
        const bool usedUp = used > 0 && used >= integer(_data, "challenge");
        _btn->setDefaultSkin(picture(usedUp ? "qz_ui_btn_wardisabel" : "qz_ui_btn_warstart"));
        _btn->setIcon(picture("qz_ui_text_warstart"));
    }
    addChild(_btn);
    if (star > 0) {
        // Star counts the atlas has no picture for (above 3) show none.
        _star = _atlas ? qz::common::QZUtil::findImage("qz_ui_icon_star" + std::to_string(star), _atlas) : nullptr;
        if (_star) {
            _star->setScale(u());
            addChild(_star);
        }
    }
    // A redrawn mission starts unselected; whoever wants it open must select it after setData, as
    // the page's build does.
    setIsSelected(false);
}

void FBSubListCell::drawOtherView()
{
    clearQuestView();
    drop(_title);
}

void FBSubListCell::clearQuestView()
{
    drop(_icon);
    drop(_star);
    drop(_btn);
}

// Panel and content go together, so setIsSelected can take a missing panel to mean missing content
// too.
void FBSubListCell::clearExtendView()
{
    drop(_extendBg);
    drop(_contentView);
}

double FBSubListCell::height() const
{
    // The panel hangs below the row, so its bottom edge is the row's height while it is shown.
    if (_extendBg) return _extendBg->y() + _extendBg->height();
    const double drawn = _bg ? _bg->height() : 0;
    // A mission row takes 113 units, or its background's height when that is taller (the rows
    // overlapped otherwise).
    if (integer(_data, "state") == 2) return std::max(113 * u(), drawn);
    return drawn;
}

void FBSubListCell::setBtnEnabled(bool enabled)
{
    if (!_btn) return;
    _btn->setIsEnabled(enabled);
    // Flattened again so that the row shows the button's new state.
    flatten();
}

// Handles the fight button by the row's counts. With 2 of 3 fights used it shows the busy
// indicator and asks for the fight; with 3 of 3 a won mission gives the notice and returns, while
// one of star 0 goes on to stop the scroller.
void FBSubListCell::touchEventHandle(engine::events::Event* event)
{
    if (!event || event->type() != engine::events::Event::TRIGGERED) return;
    event->stopPropagation();
    if (_btn && event->currentTarget() == _btn.get() && integer(_data, "state") == 2 && integer(_data, "star") != -1) {
        const std::int32_t star = integer(_data, "star");
        if (ui::components::listRender::number(_data, "challengeTimes") <
            ui::components::listRender::number(_data, "challenge")) {
            ui::common::Loading::showLoading(10, "");
            if (auto* fb = ui::data::manager<FBDataManager>()) {
                const std::int32_t id = integer(_data, "id");
                // Both fields are set before the request goes out. The page's build reads the
                // second to open the same row again; -1 stands for no open row.
                fb->selectMission = id;
                fb->selectExtendMission = _isSelected ? id : -1;
                fb->requestFight(integer(_data, "chapter"), id, star);
            }
        } else if (star > 0) {
            game::handlers::GameHandle::getInstance().addSystemNotice("今日挑战次数已用完，需要重置副本!");
            return;
        }
    }
    if (const auto owner = _owner.lock()) owner->stopScrolling();
}

void FBSubListCell::setIsSelected(bool value)
{
    if (value == _isSelected) return;
    _isSelected = value;
    // The flag is already stored at this point, so such a mission counts as selected without
    // showing a panel, and touchEventHandle can still report it.
    if (integer(_data, "state") == 2 && integer(_data, "star") >= 0) return;
    if (!value) {
        clearExtendView();
    } else if (_atlas) {
        // Drawn only with an atlas. Its width sets the description's width, so it is scaled before
        // the text is made.
        _extendBg = picture("17");
        _extendBg->setScale(2 * Constants::RationScreenWidth);
        _extendBg->setX(30);
        _extendBg->setMy(30);
        if (!_contentView) {
            _contentView = base::make<ui::components::QZKitControl>();
            _contentView->setTouchable(true);
            _contentView->setX(_extendBg->x());
            _contentView->setMy(_extendBg->my() + 50);
            // The rows carry the mission's description as `missionDesc`.
            auto desc = text(std::max(0.0, _extendBg->width() - 50), 150, FontSize::NORMAL(), 0x5C442A, true);
            desc->setText(field(_data, "missionDesc"));
            desc->setHAlign("left");
            desc->setVAlign("top");
            desc->setMx(10);
            desc->setMy(35);
            desc->setWidth(std::max(1.0, _extendBg->width() - 2 * desc->x()));
            _contentView->addChild(desc);
        }
        // Put at the very back, under the row's background, while the content goes on top of
        // everything.
        addChildAt(_extendBg, 0);
        addChild(_contentView);
    }
    flatten();
    // Out of its scroller and back at its index, so that the list lays it out again.
    if (const auto owner = _owner.lock()) {
        const std::int32_t index = owner->getChildIndex(this);
        if (index < 0) return;
        // This reference keeps the row alive while it is out of the scroller, and the removal does
        // not dispose it.
        const auto self = std::static_pointer_cast<FBSubListCell>(shared_from_this());
        owner->removeChild(self, false);
        const std::int32_t n = owner->numChildren();
        // The count is taken after the removal: the last of 3 rows has index 2 and finds 2 left,
        // so it is appended; the first goes back at 0.
        if (index >= n) {
            owner->addChild(self);
        } else {
            owner->addChildAt(self, index);
        }
    }
}

void FBSubListCell::dispose()
{
    clearExtendView();
    drop(_bg);
    drop(_icon);
    drop(_title);
    drop(_btn);
    drop(_star);
    _owner.reset();
    // The row object carries the atlas as well, so both it and the member are let go.
    _data = base::Value();
    _atlas.reset();
    engine::display::Sprite::dispose();
}

} // namespace qz::idea::fb
