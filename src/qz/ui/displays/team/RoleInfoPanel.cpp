/*
 * Builds a scrolling pop-up for one member and routes its taps. The role, atlas and type arrive
 * through the constructor or `construct`, `initialize` queues the atlases, and `configUI` then
 * looks up the hero record and lays everything out in `_scroll`. Positions chain from the measured
 * frame: the text column takes its height, the buttons sit below it and the bonds below the
 * buttons, so the order of creation matters. Taps meet in `touchEventHandle`, which closes the
 * pop-up, opens the skill over it, or hands the member to RoleDataManger before a page change.
 */
#include "qz/ui/displays/team/RoleInfoPanel.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/team/TeamParts.h"
#include "qz/ui/displays/team/TeamRoleView.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <string>

namespace qz::ui::displays::team {

namespace {

using components::cellPictures::release;
using components::listRender::rowText;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::ui::fonts::FontSize;

} // namespace

// `_atlasOut` takes its copy before the parameter is moved into `givenAtlas_`; the other way round
// it would start out null. The two then differ in meaning: `_atlasOut` may later be filled with
// the loaded atlas, while `givenAtlas_` keeps what the caller passed, null included.
RoleInfoPanel::RoleInfoPanel(RolePtr role, AtlasPtr atlas, std::int32_t type)
    : QZPopupWindow(true), _type(type), _atlasOut(atlas), _role(std::move(role)), givenAtlas_(std::move(atlas))
{
    // The pool entry is taken this early because `configUI` passes its id to the skill icon;
    // `dispose` gives it back.
    _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool(
        qz::common::image::ResTexturePool::OkFunc(this, &RoleInfoPanel::poolokHandler));
}

// Replaces the values the constructor set. It has to run before `initialize`, which looks at
// `_atlasOut` to decide whether "ui_team" must be loaded.
void RoleInfoPanel::construct(const base::Value& args)
{
    _role = roleIn(args.at(0));
    givenAtlas_ = _atlasOut = args.at(1).asObject<engine::textures::TextureAtlas>();
    _type = args.at(2).toInt();
}

void RoleInfoPanel::initialize()
{
    // "ui_team" is requested only when no atlas was handed in, and `configUI` fetches it under the
    // same condition. "ui_infopanel" is needed in both cases.
    if (!_atlasOut) addAtlas("ui_team");
    addAtlas("ui_infopanel");
    QZPopupWindow::initialize();
}

// The image goes straight into `_scroll`, so that container must exist before the first call.
// Callers that align by the right or bottom edge pass a provisional position and move the returned
// image once its scaled size can be read.
std::shared_ptr<engine::display::Image> RoleInfoPanel::addStaticImageMXY(const AtlasPtr& atlas,
                                                                         std::string_view textureName, double x,
                                                                         double y, double scaleX, double scaleY)
{
    auto image = QZUtil::getImage(textureName, atlas, false);
    image->setX(x);
    image->setY(y);
    image->setScaleX(scaleX);
    image->setScaleY(scaleY);
    _scroll->addChild(image);
    return image;
}

// Without a role or a team manager the answer is false, so the button falls back to plain closing.
bool RoleInfoPanel::memberInLineUp() const
{
    auto* team = data::manager<data::TeamDataManager>();
    return _role && team && (team->isInTeam(_role->role_id) || team->isInSubTeam(_role->role_id));
}

// A record that is not an object gives an empty text, and fields that are not objects are skipped.
// A bond with name "A" and desc "B" becomes "A：B", directly followed by the bonus string and a
// line break.
std::string RoleInfoPanel::bondsText(const base::Value& combine)
{
    std::string text;
    if (!combine.isObject()) return text;
    combine.forEachField([&](const std::string&, const base::Value& bond) {
        if (!bond.isObject()) return;
        text +=
            bond.get("name").toString() + "：" + bond.get("desc").toString() +
            data::TeamDataManager::getCombineString(bond.get("attrType").toString(), bond.get("attrValue").toNumber()) +
            "\n";
    });
    return text;
}

void RoleInfoPanel::configUI()
{
    const double u = Constants::uiScale();
    setTitle("队员信息");
    if (!_atlasOut) _atlasOut = getAtlas("ui_team");
    const auto ip = getAtlas("ui_infopanel");
    const std::int32_t roleId = _role ? _role->role_id : 0;
    // A missing role is looked up as id 0. The result stays in `hero_` because `openTransfer`
    // reads the name and aptitude from it later.
    hero_ = QZUtil::getFromObject(qz::common::RoleDataLink::current().roleDats(),
                                  base::Value::array({base::Value(roleId)}));
    if (!hero_.isObject()) {
        qz::common::Debug::qzTrace("RoleInfoPanel: hero " + std::to_string(roleId) +
                                   " has no \"Role\" record; no description or skill");
    }
    // The background's size is preferred; the window's own size stands in when there is no
    // background.
    const double bgWidth = _bg ? _bg->width() : _width;
    const double bgHeight = _bg ? _bg->height() : _height;

    // Created before any picture, since `addStaticImageMXY` adds to it. Its height leaves 90 units
    // of the background free, and only vertical scrolling is enabled, as the bonds may run on
    // below the buttons.
    _scroll = base::make<kit::controls::ScrollContainer>();
    _scroll->setMy(58);
    _scroll->setWidth(bgWidth);
    _scroll->setHeight(bgHeight - 90 * u);
    _scroll->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _scroll->scrollerProperties()->set("verticalScrollPolicy", "on");
    addChild(_scroll);

    const auto frame = addStaticImageMXY(ip, "info_bg", 25, 20, u, u);
    const auto txtBg = addStaticImageMXY(ip, "txt_bg", 0, 20 * u, u, u);
    // Right-aligned with a 45-unit margin, which needs the scaled width and so comes after
    // creation. Captions, description and skill icon all hang on this column through `textX`.
    txtBg->setX(bgWidth - txtBg->width() - 45 * u);
    txtBg->setHeight(frame->height());
    const double textX = txtBg->x() + 10 * u;
    addStaticImageMXY(ip, "label_desc", textX, 35 * u, u, u);
    addStaticImageMXY(ip, "lb_skill", textX, 320 * u, u, u);
    const std::int32_t shenjia = _role ? _role->shenjia : 0;
    // The caption and the worth label further down share the test `shenjia > 0`, so they appear or
    // stay away together.
    if (shenjia > 0) priceCaption_ = addStaticImageMXY(ip, "label_price", textX, 480 * u, u, u);

    if (hero_.isObject()) {
        descTxt_ = rowText({std::int32_t(txtBg->width() - 20 * u), std::int32_t(250 * u),
                            double(FontSize::LITTLE_SMALL()), "left", "top", 0xEDE4D1},
                           hero_.get("desc").toString());
        descTxt_->setX(textX);
        descTxt_->setY(60 * u);
        _scroll->addChild(descTxt_);

        // The icon is also the source of the skill's name, id and aptitude used below and in
        // `openSkill`. It stays null without a hero record, which is why later uses test it first.
        skillIcon = base::make<components::SkillIcon>(hero_.get("skill_id").toInt(), _poolid, 1);
        skillIcon->setX(textX);
        skillIcon->setY(345 * u);
        skillIcon->addEventListener(engine::events::TouchEvent::TOUCH,
                                    Listener(this, &RoleInfoPanel::touchEventHandle));
        _scroll->addChild(skillIcon);

        // The name is centred across the whole text column, not under the icon, and is empty when
        // the icon knows no name.
        auto skillName = rowText({std::int32_t(txtBg->width() - 50 * u), std::int32_t(30 * u),
                                  double(FontSize::LITTLE_SMALL()), "center", "top", 0xEDE4D1, true},
                                 skillIcon->skillName().value_or(""));
        skillName->setX(txtBg->x());
        skillName->setY(skillIcon->y() + 105 * u);
        _scroll->addChild(skillName);
    }

    if (shenjia > 0) {
        worth_ = base::make<components::QZIconLabel>(100 * u, FontSize::NORMAL(), 0xEDE4D1, labelFontName(), "left");
        worth_->setIcon("gold", std::string("ICON"));
        worth_->setText(std::to_string(shenjia));
        worth_->setX(textX);
        worth_->setY(498 * u);
        _scroll->addChild(worth_);
    }

    _roleImg = base::make<TeamRoleView>(_role, _atlasOut, true, false, false);
    _roleImg->setX(frame->x() + 23 * u);
    _roleImg->setY(frame->y() + 23 * u);
    _roleImg->setScale(0.9);
    _scroll->addChild(_roleImg);

    // Buttons: the replace-or-close button, then (type 0) the transfer button.
    const bool inLineUp = memberInLineUp();
    // This button exists for every type; only its caption and place vary. The caption is chosen
    // from the line-up as it is now, whereas a tap asks `memberInLineUp` again.
    _changeBtn = base::make<components::QZButton>();
    _changeBtn->setDefaultSkin(QZUtil::getImage("btn_upSkin1", _atlas));
    _changeBtn->setDownSkin(QZUtil::getImage("btn_upSkin1_down", _atlas));
    _changeBtn->setIcon(QZUtil::getImage(_type == 0 && inLineUp ? "txt_changemember" : "txt_close", ip));
    _changeBtn->setY(frame->y() + frame->height() + 30 * u);
    _changeBtn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &RoleInfoPanel::touchEventHandle));
    _scroll->addChild(_changeBtn);
    if (_type != 0) {
        // With no second button beside it, the button is centred in the window's width.
        _changeBtn->setX(halved(_width - _changeBtn->width()));
    } else {
        _changeBtn->setMx(35);
        const std::int32_t level = _role ? _role->level : 0;
        // The limit is strict: with a player level of 10, a member at level 29 can transfer and
        // one at level 30 cannot. A missing role counts as level 0.
        transferEnabled_ = level < 3 * components::listRender::playerLevel();
        _transformBtn = base::make<components::QZButton>();
        if (transferEnabled_) {
            _transformBtn->setDefaultSkin(QZUtil::getImage("btn_upSkin2", _atlas));
            _transformBtn->setDownSkin(QZUtil::getImage("btn_upSkin2_down", _atlas));
            _transformBtn->setIcon(QZUtil::getImage("txt_transform", ip));
            _transformBtn->addEventListener(engine::events::TouchEvent::TOUCH,
                                            Listener(this, &RoleInfoPanel::touchEventHandle));
        } else {
            // No touch listener is added on this branch, so the disabled look and the missing
            // reaction belong together.
            _transformBtn->setDefaultSkin(QZUtil::getImage("btn_disabled", _atlas));
            _transformBtn->setIcon(QZUtil::getImage("txt_transform_disabled", ip));
        }
        // Mirrors the left button: the right margin equals that button's x, which therefore has to
        // be set first.
        _transformBtn->setX(bgWidth - _transformBtn->width() - _changeBtn->x());
        _transformBtn->setY(_changeBtn->y());
        _scroll->addChild(_transformBtn);
    }

    // The clouds are added after the body view so that they lie over it at two opposite corners of
    // the frame. The second starts at 0, 0 because its place depends on its own scaled size.
    _cloud1 = addStaticImageMXY(ip, "cloud_1", frame->x(), frame->y() - 20 * u, u, u);
    _cloud2 = addStaticImageMXY(ip, "cloud_2", 0, 0, u, u);
    _cloud2->setX(frame->x() + frame->width() - _cloud2->width() + 20 * u);
    _cloud2->setY(frame->y() + frame->height() - _cloud2->height() + 20 * u);

    // The hero's talent skill shown with its practice level.
    if (skillIcon && _role && _role->biguan_level > 0) {
        auto* roles = data::manager<data::RoleDataManger>();
        if (roles && roles->getTianFuSkillIdByRoleid(roleId) == skillIcon->skillId()) {
            skillIcon->setXiuLian(_role->biguan_level, skillIcon->skillAptitude());
        }
    }

    // The field starts at a provisional height of 100 units and is stretched once the text has
    // been measured: text bounds of 160 give a height of 200. The extra 40 leaves room under the
    // last line, and the scrolling area gets the full length to move over.
    bondTxt_ = rowText({std::int32_t(bgWidth - 2 * frame->x()), std::int32_t(100 * u), double(FontSize::LITTLE_SMALL()),
                        "left", "top", 0x000000},
                       bondsText(common::dat::DatTool::getDatObj("Combine", base::Value(roleId))));
    bondTxt_->setX(frame->x());
    bondTxt_->setY(_changeBtn->y() + _changeBtn->height() + 10);
    _scroll->addChild(bondTxt_);
    bondTxt_->setHeight(bondTxt_->textBounds().height + 40);
}

// One handler serves both buttons and the skill icon, telling them apart by `currentTarget`, the
// object the listener was added to. Touch phases that do not complete a tap are ignored, and a
// completed one is stopped from travelling on to parents.
void RoleInfoPanel::touchEventHandle(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch) return;
    auto* target = dynamic_cast<engine::display::DisplayObject*>(touch->currentTarget());
    if (!QZUtil::isTouchEnd(target, *touch)) return;
    touch->stopPropagation();
    if (_changeBtn && target == _changeBtn.get()) {
        // The line-up is checked at the moment of the tap. The page change is requested before the
        // window closes, and closing happens in either case.
        if (_type == 0 && memberInLineUp()) data::ManagerSupport::swapPage("0203");
        closeWindow();
    } else if (_transformBtn && target == _transformBtn.get()) {
        openTransfer();
    } else if (skillIcon && target == skillIcon.get()) {
        openSkill();
    } else {
        closeWindow();
    }
}

// Fills RoleDataManger first, because the page opened next takes its input from there. Name and
// quality come from the hero record and are null without one; the other fields come from the
// member, with the whole RoleData under "content". Without a manager or role the page still opens,
// but nothing is written.
void RoleInfoPanel::openTransfer()
{
    if (auto* roles = data::manager<data::RoleDataManger>(); roles && _role) {
        roles->roleOperiateFromPage = "02";
        roles->selectRole = base::Value::object({
            {"role_id", _role->role_id},
            {"name", hero_.isObject() ? hero_.get("name") : base::Value()},
            {"exp", _role->exp},
            {"level", _role->level},
            {"total_attr", base::Value(_role->total_attr)},
            {"price", _role->shenjia},
            {"quality", hero_.isObject() ? hero_.get("apt") : base::Value()},
            {"qianli", _role->potential},
            {"content", base::Value(_role)},
        });
        roles->roleTransFrom = nullptr;
    }
    data::ManagerSupport::swapPage("01010103");
    closeWindow();
}

// Builds a SkillData for the icon's skill instead of passing a stored one. The level is raised to
// at least 1, so a member with `skill_level` 0 shows the skill at level 1. The practice info is
// null without a manager or role. This pop-up stays open underneath.
void RoleInfoPanel::openSkill()
{
    auto skill = base::make<net::data::player::SkillData>();
    skill->itemid = skillIcon->skillId();
    skill->level = std::max(1, _role ? _role->skill_level : 0);
    auto* roles = data::manager<data::RoleDataManger>();
    const base::Value xiulian = roles && _role ? roles->getXiuLianInfoByRoleId(_role->role_id) : base::Value(nullptr);
    data::Screens::popUp("SkillInfoPanel",
                         base::Value::array({base::Value(skill), 101, "忍术信息", xiulian, true, false}));
}

// The parts are released before the `_scroll` that contains them, and the pool entry goes back
// only after the body view and skill icon are gone. The base class's dispose comes last.
void RoleInfoPanel::dispose()
{
    release(_roleImg);
    release(_changeBtn);
    release(_transformBtn);
    release(skillIcon);
    release(_cloud1);
    release(_cloud2);
    release(_scroll);
    _atlasOut.reset();
    givenAtlas_.reset();
    _role.reset();
    hero_ = base::Value();
    qz::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::team
