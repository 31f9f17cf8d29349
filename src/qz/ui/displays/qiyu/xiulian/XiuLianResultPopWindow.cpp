/*
 * Fills a popup that sets a member's seclusion level beside the level before it. The record
 * arrives through the constructor or construct, and readInfo turns its role id into _biguanInfo.
 * From that, configUI lays out the member's icon, the skill icon on a backing picture, and two
 * attribute panels with an arrow between them. The icons load through the window's own texture
 * pool, whose callback flattens them. Closing and disposing both go through releaseParts, which
 * can therefore run twice.
 */
#include "qz/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianIcon.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <utility>

namespace qz::ui::displays::qiyu::xiulian {

namespace {

using engine::display::Sprite;
using net::data::player::RoleBiguanRes;
using qz::common::Constants;
using qz::common::image::ResTexturePool;

constexpr const char* kTrace = "XiuLianResultPopWindow: ";

// Gives an undefined value both for an info that is no object and for a skill without a record, so
// callers need a single isObject test.
base::Value skillRecord(const base::Value& info)
{
    if (!info.isObject()) return base::Value();
    const base::Value skill = qz::common::dat::DatTool::getDatObj("Skill", std::to_string(info.get("skillId").toInt()));
    return skill.isObject() ? skill : base::Value();
}

std::shared_ptr<components::QZIconLabel> line(double width)
{
    auto label = base::make<components::QZIconLabel>(width, 6, 0, "Verdana", "left");
    label->setTouchable(false);
    return label;
}

} // namespace

XiuLianResultPopWindow::XiuLianResultPopWindow() : XiuLianResultPopWindow(nullptr) {}

// The pool is made here for both constructors, so construct has just the record to replace. With a
// null record readInfo leaves an empty object.
XiuLianResultPopWindow::XiuLianResultPopWindow(std::shared_ptr<RoleBiguanRes> res)
    : QZPopupWindow(true, NORMAL), _data(std::move(res))
{
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &XiuLianResultPopWindow::onfun));
    readInfo();
}

XiuLianResultPopWindow::~XiuLianResultPopWindow() = default;

// Serves a window made without a record: the first argument supplies it, and the info is read
// again because the constructor read it with none. It has to run before configUI, which uses both.
void XiuLianResultPopWindow::construct(const base::Value& args)
{
    data::recordScreenCall("XiuLianResultPopWindow", "new", args);
    _data = components::listRender::recordOf<RoleBiguanRes>(args.at(0));
    readInfo();
}

// The info is looked up once and kept, so a change of _data needs another call.
void XiuLianResultPopWindow::readInfo()
{
    const auto* roles = data::manager<data::RoleDataManger>();
    _biguanInfo = roles && _data ? roles->getXiuLianInfoByRoleId(_data->roleId) : base::Value::object();
}

// The match is exact, and a type that is not in the table gets the same icon as "HP".
std::string XiuLianResultPopWindow::attributeIcon(std::string_view attrType)
{
    static constexpr std::pair<std::string_view, const char*> kIcons[] = {
        {"REDUCE", "gedang"}, {"REFLECT", "pozhao"}, {"HIT", "mingzhong"}, {"ANTI_BSK", "fangbao"},
        {"BSK", "baoji"},     {"AVD", "shanbi"},     {"MP", "mp"},         {"ATK", "attack"},
        {"HP", "hp"},         {"DEF", "define"}};
    for (const auto& [type, icon] : kIcons) {
        if (type == attrType) return icon;
    }
    return "hp";
}

// An empty result means that there is no icon, and getAttSp then sets none. These names carry a
// trailing plus sign: "DEF" gives "define+" here but "define" in attributeIcon.
std::string XiuLianResultPopWindow::skillAttributeIcon(std::string_view type)
{
    if (type == "ATK") return "attack+";
    if (type == "DEF") return "define+";
    if (type == "MP") return "mp+";
    if (type == "HP") return "hp+";
    return "";
}

void XiuLianResultPopWindow::initialize()
{
    // configUI takes its pictures from this atlas, so it is added ahead of the base class's own
    // setup.
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void XiuLianResultPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);
    setTitle(TITLE);

    _skillIcon1 = getSkillIcon(_data ? _data->roleId : 0, true);
    // The icon's width is needed to centre it, so it is built first: with a stage 640 wide and an
    // icon 150 wide, x is 245. The parts below take their y from the ones above, which fixes the
    // order of this method.
    _skillIcon1->setX(halved(W - _skillIcon1->width()));
    _skillIcon1->setY(90 * u);
    addChild(_skillIcon1);

    _skillBg = qz::common::QZUtil::getImage("xiulian_bg", atlas);
    const double bgX = (_bg ? _bg->x() : 0) + 20 * u;
    const double bgY = _skillIcon1->y() + _skillIcon1->height() + 20 * u;
    double bgWidth = 0;
    if (_skillBg) {
        _skillBg->setScale(u);
        _skillBg->setX(bgX);
        _skillBg->setY(bgY);
        _skillBg->setTouchable(false);
        addChild(_skillBg);
        bgWidth = _skillBg->width();
    }

    _skillIcon2 = getSkillIcon(_biguanInfo.get("skillId").toInt(), false);
    _skillIcon2->setX(halved(W - _skillIcon2->width()));
    _skillIcon2->setY(bgY + 10 * u);
    addChild(_skillIcon2);
    // Both panels and the arrow are placed from the lower edge of the skill icon.
    const double below = _skillIcon2->y() + _skillIcon2->height();

    // The left panel shows the level before and the right one the present level: for L = 5 they
    // are built with 4 and 5. For L = 1 the left panel gets 0 and has no attribute line.
    const std::int32_t L = _biguanInfo.get("biguan_level").toInt();
    _infoBg = getAttSp(L - 1);
    _infoBg->setX(bgX + 20 * u);
    _infoBg->setY(below + 10 * u);
    addChild(_infoBg);

    _jiantou = qz::common::QZUtil::getImage("xiulian_jiantou", atlas);
    if (_jiantou) {
        _jiantou->setScale(u);
        _jiantou->setX(halved(W - _jiantou->width()));
        _jiantou->setY(below + 60 * u);
        _jiantou->setTouchable(false);
        addChild(_jiantou);
    }

    _infoBg1 = getAttSp(L);
    // Set back from the right edge by 203 * u, the width getAttSp also assumes when its background
    // picture is missing.
    _infoBg1->setX(bgX + bgWidth - 203 * u);
    _infoBg1->setY(below + 10 * u);
    addChild(_infoBg1);

    _btnOk = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _btnOk->setX(halved(_width - 215 * u) - 15 * u);
    _btnOk->setY(_height - 107 * u);
    _btnOk->addEventListener(engine::events::TouchEvent::TOUCH,
                             engine::events::EventDispatcher::Listener(this, &XiuLianResultPopWindow::onTrigger));

    // This comes after the skill icon is placed, because setXiuLian positions its mark by that
    // icon. Without a skill record there is no aptitude to choose a picture by, and no mark is
    // made.
    const base::Value skill = skillRecord(_biguanInfo);
    if (skill.isObject()) setXiuLian(L, skill.get("aptitude").toInt());
}

void XiuLianResultPopWindow::setXiuLian(std::int32_t level, std::int32_t aptitude)
{
    // The old mark is released before the tests, so level 0 leaves the icon without one.
    components::cellPictures::release(_xiulianImg);
    if (level == 0 || !_skillIcon2) return;
    const double u = Constants::uiScale();
    // Levels above 9 share the picture of 9: level 12 with aptitude 3 asks for
    // "icon_right_down_9_3".
    _xiulianImg = components::cellPictures::refine(
        "icon_right_down_" + std::to_string(std::min(level, 9)) + "_" + std::to_string(aptitude), false);
    if (!_xiulianImg) return;
    _xiulianImg->setScale(u);
    // Subtracting the mark's own size pins its lower right corner to one point of the icon,
    // whatever the picture's size. The scale must be set before, so that width and height are the
    // displayed ones.
    _xiulianImg->setX(_skillIcon2->x() + 125 * u - _xiulianImg->width());
    _xiulianImg->setY(_skillIcon2->y() + 110 * u - _xiulianImg->height());
    addChild(_xiulianImg);
}

// `n` is the level to show and affects the attribute line alone; the skill line is worked out from
// the info's skillLevel.
std::shared_ptr<Sprite> XiuLianResultPopWindow::getAttSp(std::int32_t n) const
{
    const double u = Constants::uiScale();
    auto panel = base::make<Sprite>();
    const auto bg = qz::common::QZUtil::getImage("xiulian_bg1", getAtlas(ATLAS));
    double bgWidth = 203 * u;
    if (bg) {
        bg->setScale(u);
        bg->setTouchable(false);
        panel->addChild(bg);
        bgWidth = bg->width();
    }
    // The lines start 15 * u from the left, which leaves 30 * u free on the right: with u = 1 a
    // panel 203 wide gives lines of 158.
    const double lineWidth = bgWidth - 45 * u;

    std::shared_ptr<components::QZIconLabel> attribute;
    const base::Value biguan = _biguanInfo.get("biguan");
    if (n > 0 && biguan.isObject()) {
        attribute = line(lineWidth);
        attribute->setIcon(attributeIcon(biguan.get("attrType").toString()), std::string("ICON"));
        // Level 1 has the plain base and later levels add one increment each: base 100, inc 20 and
        // n = 3 give 140. The cast drops a fraction, as to_string on a double would print six
        // decimals.
        const double value = biguan.get("base").toNumber() + (n - 1) * biguan.get("inc").toNumber();
        attribute->setText(std::to_string(std::int64_t(value)));
        attribute->setX(15 * u);
        attribute->setY(halved(50 * u));
        panel->addChild(attribute);
    } else if (n > 0) {
        qz::common::Debug::qzTrace(std::string(kTrace) + "the member's record has no seclusion attribute");
    }

    const base::Value skill = skillRecord(_biguanInfo);
    if (!skill.isObject()) {
        qz::common::Debug::qzTrace(std::string(kTrace) + "no \"Skill\" record of skill " +
                                   _biguanInfo.get("skillId").toString());
        return panel;
    }
    // Grows in the same way with the skill's level: base 10, add 2.5 and skillLevel 3 give 15.
    const double value =
        skill.get("base").toNumber() + (_biguanInfo.get("skillLevel").toInt() - 1) * skill.get("add").toNumber();
    const std::string skillType = skill.get("skillType").toString();
    auto skillLine = line(lineWidth);
    std::string text = base::Value(value).toString();
    if (skillType == "ADD_ATTR") {
        const std::string icon = skillAttributeIcon(skill.get("type").toString());
        if (!icon.empty()) skillLine->setIcon(icon, std::string("ICON"));
        text += " %";
    } else {
        skillLine->setIcon("qiang", std::string("ICON"));
        text += skillType == "ATTACK_ALL" ? " 群体攻击" : " 单体攻击";
    }
    if (skillType == "ADD_ALL") text = "(全体)" + text;
    skillLine->setText(text);
    // A text the panel's width wraps (an attack skill's) keeps its second line in view.
    if (const auto& field = skillLine->textField();
        field && qz::common::QZUtil::getTextWidth(text, std::int32_t(fonts::FontSize::LITTLE_SMALL())) > field->width())
        field->setHeight(80 * u);
    skillLine->setX(15 * u);
    // Goes under the attribute line if there is one: with u = 1 that line is at y = 25, so a
    // height of 30 puts this one at 75. Alone it sits at 50 * u.
    skillLine->setY(attribute ? attribute->y() + attribute->height() + 20 * u : 50 * u);
    panel->addChild(skillLine);
    return panel;
}

std::shared_ptr<Sprite> XiuLianResultPopWindow::getSkillIcon(std::int32_t id, bool isMember) const
{
    const double u = Constants::uiScale();
    auto [icon, name] = makeXiuLianIcon(id, _poolid, isMember);
    auto label = base::make<engine::text::TextField>(std::max(1, std::int32_t(icon->width() + 50 * u)),
                                                     std::max(1, std::int32_t(40 * u)), name, "Verdana",
                                                     fonts::FontSize::NORMAL(), 0x000000, false);
    label->setHAlign("center");
    label->setTouchable(false);
    // The label takes the icon's position before the icon is moved below; the later x is then
    // worked out from the label.
    label->setX(icon->x());
    label->setY(icon->y() + 120 * u);
    // With u = 1, the icon at x = 0 and 100 wide, the label is 150 wide and the icon moves to (150
    // - 100 - 10) / 2 = 20.
    icon->setX(halved(label->x() + label->width() - icon->width() - 10 * u));
    auto sprite = base::make<Sprite>();
    sprite->addChild(icon);
    sprite->addChild(label);
    return sprite;
}

// The callback is registered in the constructor, before configUI makes the icons, so either may
// still be null.
void XiuLianResultPopWindow::onfun()
{
    if (_skillIcon1) _skillIcon1->flatten();
    if (_skillIcon2) _skillIcon2->flatten();
}

// The listener receives touch events of other phases too; the window closes when a touch on the
// button has ended.
void XiuLianResultPopWindow::onTrigger(engine::events::Event* event)
{
    auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    const auto* target = _btnOk.get();
    if (!touches || !target || !touches->getTouch(target, engine::events::TouchPhase::ENDED)) return;
    const auto self = sharedAs<XiuLianResultPopWindow>(); // closing disposes it
    closeWindow();
}

// Safe to repeat for the pool because its id is set to 0 once it is given back. The icons that
// load through the pool are released before it.
void XiuLianResultPopWindow::releaseParts()
{
    using components::cellPictures::release;
    release(_jiantou);
    release(_infoBg1);
    release(_infoBg);
    release(_skillIcon1);
    release(_skillIcon2);
    release(_skillBg);
    release(_btnOk);
    release(_xiulianImg);
    // The pool goes once, however the window goes (closed, or removed and disposed).
    if (_poolid != 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = 0;
}

void XiuLianResultPopWindow::closeWindow()
{
    // Keeps the window alive until the base class has finished closing, also for callers that hold
    // no reference of their own.
    const auto self = sharedAs<XiuLianResultPopWindow>();
    releaseParts();
    QZPopupWindow::closeWindow();
}

// After closeWindow the parts are already released and the pool id is 0; for a window disposed
// without being closed, this call does that work before the base class is disposed.
void XiuLianResultPopWindow::dispose()
{
    releaseParts();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::qiyu::xiulian
