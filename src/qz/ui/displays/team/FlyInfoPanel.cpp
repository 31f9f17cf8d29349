/*
 * Shows a member before and after ascending and sends the ascension request. The role and atlas
 * come from the constructor or construct and must be set before initialize, which loads "ui_team"
 * only when no atlas was given. configUI then lays out both portraits, the item count and the
 * buttons around its own background. Both buttons report to touchEventHandle, and the texture pool
 * taken in the constructor is given back in dispose.
 */
#include "qz/ui/displays/team/FlyInfoPanel.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/RoleProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/team/TeamParts.h"
#include "qz/ui/displays/team/TeamRoleView.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::team {

namespace {

using components::cellPictures::release;
using qz::common::Constants;
using qz::common::QZUtil;

// Both states ask for the same skin name, so pressing the button brings up no different picture.
std::shared_ptr<components::QZButton> imageButton(const FlyInfoPanel::AtlasPtr& atlas, std::string_view skin)
{
    auto button = base::make<components::QZButton>();
    button->setDefaultSkin(QZUtil::getImage(skin, atlas));
    button->setDownSkin(QZUtil::getImage(skin, atlas));
    return button;
}

} // namespace

// Members are initialised in declaration order, so _atlasOut copies the atlas before givenAtlas_
// moves it away. configUI may fill _atlasOut later, while givenAtlas_ keeps what the caller
// passed, null included.
FlyInfoPanel::FlyInfoPanel(RolePtr role, AtlasPtr atlas, std::int32_t type)
    : QZPopupWindow(true), _type(type), _atlasOut(atlas), _role(std::move(role)), givenAtlas_(std::move(atlas))
{
    _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool(
        qz::common::image::ResTexturePool::OkFunc(this, &FlyInfoPanel::poolokHandler));
    _role2 = _role;
}

void FlyInfoPanel::construct(const base::Value& args)
{
    // Both role pointers are replaced together, so the two sides keep showing one member.
    _role2 = _role = roleIn(args.at(0));
    givenAtlas_ = _atlasOut = args.at(1).asObject<engine::textures::TextureAtlas>();
    _type = args.at(2).toInt();
}

std::uint32_t FlyInfoPanel::countColor(std::int32_t n)
{
    if (n < NEEDED) return 0xFF0000;
    return n == NEEDED ? 0xFFFFFE : 0x228B22;
}

void FlyInfoPanel::initialize()
{
    if (!_atlasOut) addAtlas("ui_team");
    addAtlas("ui_infopanel");
    addAtlas("ui3_team_bg");
    addAtlas("ui3_fly");
    QZPopupWindow::initialize();
}

void FlyInfoPanel::configUI()
{
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    if (!_atlasOut) _atlasOut = getAtlas("ui_team");
    const auto fly = getAtlas("ui3_fly");
    const auto frames = getAtlas("ui3_team_bg");
    // The frame's parts are hidden, not removed, and may be null. _bg stays in use below, where
    // its width places the ascend button.
    for (const auto& part : {std::static_pointer_cast<engine::display::DisplayObject>(_bg),
                             std::static_pointer_cast<engine::display::DisplayObject>(_huaWen),
                             std::static_pointer_cast<engine::display::DisplayObject>(_topImag),
                             std::static_pointer_cast<engine::display::DisplayObject>(_closeBtn),
                             std::static_pointer_cast<engine::display::DisplayObject>(_titleField)}) {
        if (part) part->setVisible(false);
    }

    auto bg = QZUtil::getImage("bg", fly, false);
    bg->setY(-40);
    bg->setScaleX(0.97 * u);
    bg->setScaleY(u);
    addChild(bg);

    _roleBg = QZUtil::getImage("qz_ui_team_bg", frames, false);
    _roleBg->setX(bg->x() - 5 * u);
    // Vertical offsets start from bg, so moving it moves both portraits. With u = 1 this frame
    // lands at y = -40 + 163 = 123.
    _roleBg->setY(bg->y() + 163 * u);
    _roleBg->setScaleX(0.6 * u);
    _roleBg->setScaleY(0.51 * u);
    addChild(_roleBg);
    _roleImg = base::make<TeamRoleView>(_role, _atlasOut, true, false, false);
    _roleImg->setX(bg->x() + 23 * u);
    _roleImg->setY(bg->y() + 183 * u);
    _roleImg->setScale(0.6);
    addChild(_roleImg);

    _roleBg2 = QZUtil::getImage("qz_ui_team_bg_2", frames, false);
    _roleBg2->setX(45 * u + W / 2);
    _roleBg2->setY(bg->y() + 163 * u);
    _roleBg2->setScaleX(0.6 * u);
    _roleBg2->setScaleY(0.51 * u);
    addChild(_roleBg2);
    // _role2 is the same record as _role; the last argument is all that sets this view's
    // construction apart from the left one.
    _roleImg2 = base::make<TeamRoleView>(_role2, _atlasOut, true, false, true);
    _roleImg2->setX(73 * u + W / 2);
    _roleImg2->setY(bg->y() + 183 * u);
    _roleImg2->setScale(0.6);
    addChild(_roleImg2);

    // Without a bag manager the stock counts as 0, which gives "0/100" in red.
    auto* bag = data::manager<data::BagDataManager>();
    const std::int32_t n = bag ? bag->getItemCount(ITEM_ID) : 0;
    _itemTxt = base::make<engine::text::TextField>(
        std::int32_t(300 * u), std::int32_t(40 * Constants::StageHeight / 960),
        std::to_string(n) + "/" + std::to_string(NEEDED), "Verdana", fonts::FontSize::NORMAL(), countColor(n));
    _itemTxt->setHAlign("center");
    _itemTxt->setVAlign("top");
    _itemTxt->setTouchable(false);
    // Centred, then moved 17 units left: with W = 640, u = 1 and a width of 300, x = 170 - 17 =
    // 153.
    _itemTxt->setX((W - _itemTxt->width()) / 2 - 17 * u);
    _itemTxt->setY(_roleBg2->y() + _roleBg2->height() / 2 + 3 * u);
    addChild(_itemTxt);

    _exitBtn = imageButton(fly, "btn_close");
    // Height is read after bg was scaled, so the button's lower edge sits 150 units above the
    // drawn background's lower edge.
    _exitBtn->setY(bg->y() + bg->height() - _exitBtn->height() - 150 * u);
    _exitBtn->setMx(35);
    _exitBtn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &FlyInfoPanel::touchEventHandle));
    addChild(_exitBtn);

    _flyBtn = imageButton(fly, "btn_fly");
    // Mirrors the close button's left margin on the right, so _exitBtn must be placed first. With
    // a width of 640, a button 150 wide and a margin of 35, x = 640 - 150 - 35 = 455.
    _flyBtn->setX((_bg ? _bg->width() : _width) - _flyBtn->width() - _exitBtn->x());
    _flyBtn->setY(_exitBtn->y());
    _flyBtn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &FlyInfoPanel::touchEventHandle));
    addChild(_flyBtn);
}

void FlyInfoPanel::touchEventHandle(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch) return;
    auto* target = dynamic_cast<engine::display::DisplayObject*>(touch->currentTarget());
    if (!QZUtil::isTouchEnd(target, *touch)) return;
    touch->stopPropagation();
    // Without a role or a client nothing is sent, yet the window still closes below.
    if (_flyBtn && target == _flyBtn.get() && _role) {
        if (auto* client = data::ManagerSupport::client("requestSoulBreakEndThrough")) {
            client->modRole()->requestSoulBreakEndThrough(_role->role_id, ITEM_ID);
        }
    }
    closeWindow();
}

void FlyInfoPanel::dispose()
{
    // The views go before the atlas references they were built with, and the base class is
    // disposed last.
    release(_roleImg);
    release(_roleImg2);
    release(_flyBtn);
    release(_exitBtn);
    release(_itemTxt);
    _atlasOut.reset();
    givenAtlas_.reset();
    _role.reset();
    _role2.reset();
    qz::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::team
