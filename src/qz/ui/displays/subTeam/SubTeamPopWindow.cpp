/*
 * Shows what the substitutes add in a scrolling list, with a button that closes the window.
 * configUI hands the window's atlas to the team data manager and gives the list the collection
 * that comes back; a row builds its parts with its first record and afterwards only replaces the
 * name and bonus texts. The bonus is worked out in the row, from the member bag and the record's
 * role id, attribute type and share. Closing takes down the button's listener, the button and the
 * list before the base window closes.
 */
#include "qz/ui/displays/subTeam/SubTeamPopWindow.h"
#include "qz/ui/displays/subTeam/SubTeamParts.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::displays::subTeam {

namespace {

using parts::drop;
using parts::textOf;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::ui::fonts::FontSize;

double S()
{
    return Constants::uiScale();
}

// Sizes are cut to whole numbers. The field takes no touches, so a tap on the text is not caught
// by it.
std::shared_ptr<engine::text::TextField> field(double width, double height, const std::string& text, double size)
{
    auto made = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), text, "verdana", size,
                                                    0x000000, false);
    made->setHAlign("left");
    made->setTouchable(false);
    return made;
}

constexpr const char* kDesc = "为所有参战队员增加";

} // namespace

// ---- a row

MemberAttrListRender::MemberAttrListRender() : QzListRender(false) {}

// Until the first record brings the background image, the stage width stands in for the row's
// width.
double MemberAttrListRender::width() const
{
    return _bgImg ? _bgImg->width() : Constants::StageWidth;
}

double MemberAttrListRender::height() const
{
    return _bgImg ? _bgImg->height() : 45 * S();
}

// Finds the member by role id in the stored bag; a missing bag, member or total_attr ends in an
// empty text.
std::string MemberAttrListRender::bonusText(const base::Value& record)
{
    const auto bag = data::ManagerSupport::stored<net::data::player::RoleBagData>("RoleBagData");
    const auto role =
        bag ? data::RoleDataManger::getRoleInBag(textOf(data::ManagerSupport::property(record, "roleid")), bag)
            : nullptr;
    // Decided: without the member's record there is nothing to take the share of.
    if (!role || !role->total_attr) return "";
    const std::string type = textOf(data::ManagerSupport::property(record, "attrType"));
    const double share = data::ManagerSupport::property(record, "attrValue").toNumber();
    // Rounds down: 1250 at a share of 0.15 is 187.5 and shows 187. A share that is not a number
    // makes the product NaN, which shows as 0, as an infinite product does.
    const auto part = [&](const char* name, double value) {
        const double bonus = std::floor(value * share);
        return std::string(name) + base::Value(std::isfinite(bonus) ? bonus : 0.0).toString();
    };
    const auto& attr = *role->total_attr;
    if (type == "ATK") return part("攻击：", attr.atk);
    if (type == "HP") return part("血量：", attr.hp);
    if (type == "MP") return part("查克拉：", attr.mp);
    if (type == "DEF") return part("防御：", attr.def);
    return "";
}

void MemberAttrListRender::applyData()
{
    const base::Value& record = _data;
    // Without a record the row stays as it was, parts and texts included.
    if (record.isNullish()) return;
    const double u = S();
    // Made once, so the atlas found with the first record serves until dispose. From here on
    // width() and height() follow this image, and the texts are placed from its corner.
    if (!_bgImg) {
        // A record without its atlas draws from the pop-up's own, by name.
        const auto atlas = data::ManagerSupport::property(record, "atlas").asObject<engine::textures::TextureAtlas>();
        _bgImg = atlas ? QZUtil::getImage("bg", atlas) : QZUtil::getImage("bg", std::string(SubTeamPopWindow::ATLAS));
        _bgImg->setScale(u);
        addChild(_bgImg);
    }
    const std::string name = textOf(data::ManagerSupport::property(record, "name"));
    if (!_nameTf) {
        // Later names reuse this field, which is 100 units wider than the first name measured.
        const double w = QZUtil::getTextWidth(name, std::int32_t(FontSize::NORMAL()), false);
        _nameTf = field(w + 100 * u, 40 * u, "", FontSize::NORMAL());
        _nameTf->setX(_bgImg->x() + 40 * u);
        _nameTf->setY(_bgImg->y() + 12 * u);
        addChild(_nameTf);
    }
    _nameTf->setText(name);
    if (!_descTf) {
        _descTf = field(QZUtil::getTextWidth(kDesc, std::int32_t(FontSize::NORMAL()), false), 40 * u, kDesc,
                        FontSize::LITTLE_SMALL());
        // Placed from the name field, which therefore has to exist first; the bonus in turn starts
        // where this field ends.
        _descTf->setX(_nameTf->x());
        _descTf->setY(_nameTf->y() + 30 * u);
        addChild(_descTf);
    }
    const std::string bonus = bonusText(record);
    if (!_atkTf) {
        _atkTf = field(QZUtil::getTextWidth(bonus, std::int32_t(FontSize::NORMAL()), false), 40 * u, "",
                       FontSize::LITTLE_SMALL());
        _atkTf->setX(_descTf->x() + _descTf->width());
        _atkTf->setY(_descTf->y());
        addChild(_atkTf);
    }
    _atkTf->setText(bonus);
    // Comes last because flattening captures the row as it stands: a text set afterwards would not
    // show until the next flatten.
    flatten();
}

void MemberAttrListRender::dispose()
{
    // drop also clears the pointers, so a second dispose finds nothing left to take down here.
    drop(_descTf);
    drop(_bgImg);
    drop(_nameTf);
    drop(_atkTf);
    QzListRender::dispose();
}

// ---- the pop-up

SubTeamPopWindow::SubTeamPopWindow() : QZPopupWindow(true, NORMAL) {}

SubTeamPopWindow::~SubTeamPopWindow() = default;

void SubTeamPopWindow::initialize()
{
    // Registered before the base class initializes; configUI fetches it again by this name for the
    // rows.
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void SubTeamPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = S();
    setTitle("属性加成");
    setTitleColor(0xFFFFFE);

    _btnOk = base::make<components::QZButton>();
    _btnOk->setDefaultSkin(QZUtil::getImage("btn_upSkin2", _atlas, true));
    _btnOk->setDownSkin(QZUtil::getImage("btn_upSkin2_down", _atlas, true));
    _btnOk->setIcon(QZUtil::getImage("text_ok", _atlas, true));
    _btnOk->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &SubTeamPopWindow::onClick));
    // Centred for a width of 215 units, then moved 15 to the left: with _width 640 and u = 1 this
    // is 212 - 15 = 197.
    _btnOk->setX((std::int32_t(_width - 215 * u) >> 1) - 15 * u);
    _btnOk->setY(_height - 107 * u);
    addChild(_btnOk);

    _list = base::make<components::QzList>();
    _list->setWidth(Constants::StageWidth - 60 * u);
    // With its top at 90 units the list ends 145 above the window's bottom, which leaves 38 units
    // to the button's top at 107.
    _list->setHeight(_height - 235 * u);
    _list->setY(90 * u);
    _list->setX(std::int32_t(Constants::StageWidth - _list->width()) >> 1);
    addChild(_list);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setItemRendererType(components::QzList::RendererClass::of<MemberAttrListRender>());
    // Without a team data manager the list gets no provider, and the window opens without rows.
    if (auto* team = data::manager<data::TeamDataManager>()) {
        _list->setDataProvider(team->getSubTeamAddValue(base::Value(getAtlas(ATLAS))));
    }
}

void SubTeamPopWindow::onClick(engine::events::Event*)
{
    closeWindow();
}

// The listener is removed with the same object and method it was added with, while the button
// still exists. The local reference keeps the window alive until the base call has returned. Both
// pointers are cleared on the way, so a repeated call goes straight to the base class.
void SubTeamPopWindow::closeWindow()
{
    const auto self = sharedAs<SubTeamPopWindow>(); // closing disposes it
    if (_btnOk) {
        _btnOk->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &SubTeamPopWindow::onClick));
        drop(_btnOk);
    }
    drop(_list);
    QZPopupWindow::closeWindow();
}

} // namespace qz::ui::displays::subTeam
