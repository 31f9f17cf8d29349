/*
 * Builds a display card for one recruited hero from the record in _data, which may be absent.
 * initUI creates and places the fixed widgets, then hands over to drawUI, which works out the
 * hero's values and attaches the remaining widgets in drawing order. A texture pool taken in the
 * constructor serves the name picture and calls imageLoaded, which centres that picture again. The
 * record's is_soul decides whether the lower area gets a soul note or the list of bonds. dispose
 * gives back the pool and the widgets.
 */
#include "qz/ui/displays/team/RoleCard.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/displays/team/TeamParts.h"
#include "qz/ui/displays/team/TeamRoleView.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <string>

namespace qz::ui::displays::team {

namespace {

using components::cellPictures::release;
using fonts::FontSize;
using net::data::cashshop::RecruitRes;
using qz::common::Constants;
using qz::common::QZUtil;

} // namespace

// The pool is taken here, before any widget exists, so imageLoaded has to cope with a call that
// comes before drawUI has set _name. dispose gives the same pool id back.
RoleCard::RoleCard(RecruitPtr data) : _data(std::move(data))
{
    uiScale = 1;
    _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool(
        qz::common::image::ResTexturePool::OkFunc(this, &RoleCard::imageLoaded));
}

// Replaces the record given to the constructor. drawUI reads _data while the widgets are built, so
// this has to run before initUI to have an effect.
void RoleCard::construct(const base::Value& args)
{
    _data = components::listRender::recordOf<RecruitRes>(args.at(0));
}

// Even indexes go to x 50 and odd ones to x 180.
double RoleCard::bondX(std::size_t i)
{
    return 50 + double(i % 2) * 130;
}

// Rows are filled in pairs, so i / 2 is the row. With two bonds both sit at 60 - 10 = 50. With
// five there are three rows, the step is 81 / 3 = 27 and the rows sit at 17, 44 and 71. Above two
// bonds the last row is at 71 whatever the count, so more bonds pack closer instead of running
// further down.
double RoleCard::bondY(std::size_t i, std::size_t count)
{
    const double step = count <= 2 ? 60 : 81 / std::ceil(double(count) / 2);
    return double(i / 2 + 1) * step - 10;
}

void RoleCard::initialize()
{
    QZKitControl::initialize();
    addAtlas("ui_team");
    loadAtlas();
}

void RoleCard::initUI()
{
    const auto atlas = getAtlas("ui_team");
    _bgImage = QZUtil::getImage("qz_ui_team_bg", atlas, false);
    _bgImage->setX(1);
    _bgImage->setY(3);
    addChild(_bgImage);
    const double bgX = _bgImage->x(), bgY = _bgImage->y(), bgW = _bgImage->width(), bgH = _bgImage->height();

    // Created and placed here but not added: drawUI adds it after the body so that it lies over
    // the body. The attribute labels, the lower cloud and the bond mark wait for drawUI in the
    // same way.
    attBg = QZUtil::getImage("qz_ui_team_attbg", atlas, false);
    attBg->setX(bgX + 19);
    attBg->setY(bgY + bgH - attBg->height() - 24);

    const std::string labelFont = labelFontName();
    const char* icons[] = {"hp", "attack", "define", "mp"};
    std::shared_ptr<components::QZIconLabel>* labels[] = {&hp, &attack, &define, &mp};
    for (std::size_t i = 0; i < 4; ++i) {
        auto label = base::make<components::QZIconLabel>(60 * Constants::uiScale(), FontSize::getFontSizeFromPC(4),
                                                         0x000000, labelFont, "left");
        label->setIcon(icons[i], std::string("ICON"));
        label->setX(bgX + 53 + double(i) * 71);
        label->setY(attBg->y() + 6);
        *labels[i] = std::move(label);
    }

    auto top = QZUtil::getImage("qz_ui_team_cloud_top", atlas, false);
    top->setX(bgX + bgW - top->width() - 5);
    top->setY(bgY - 15);
    addChild(top);
    auto bottom = QZUtil::getImage("qz_ui_team_cloud_bottom", atlas, false);
    bottom->setX(bgX + 10);
    bottom->setY(bgY + bgH - bottom->height() + 25 * Constants::uiScale());
    // The order matters: drawUI adds the lower cloud as index 1, while the upper one is already a
    // child.
    _cornerImgs = {top, bottom};

    _yuanSprite = base::make<engine::display::Sprite>();
    _yuanSprite->setTouchable(false);
    _yuanSprite->setX(attBg->x());
    _yuanSprite->setY(attBg->y() + 55);

    yuan = QZUtil::getImage("icon_yuan", atlas, false);
    yuan->setMx(_yuanSprite->mx() + 5);
    // Centres the mark on the strip in whole pixels, then lowers it by 15: a height difference of
    // 31 gives 15 + 15 = 30.
    yuan->setY(attBg->y() + std::floor(double(std::int32_t(attBg->height() - yuan->height())) / 2) + 15);
    drawUI();
}

void RoleCard::drawUI()
{
    // Everything below is placed relative to the background, so nothing can be drawn before initUI
    // has made it.
    if (!_bgImage) return;
    const double u = Constants::uiScale();
    const std::int32_t heroId = _data ? _data->item_id : 0;
    const base::Value hero = QZUtil::getFromObject(qz::common::RoleDataLink::current().roleDats(),
                                                   base::Value::array({base::Value(heroId)}));

    // The member shown.
    auto role = base::make<net::data::player::RoleData>();
    // A fresh record is filled instead of passing on the reply's own one; the attributes are
    // copied by value, so _data->role stays untouched.
    role->role_id = heroId;
    role->skill_level = 1;
    if (_data && _data->role) {
        const auto& from = *_data->role;
        *role->total_attr = *from.total_attr;
        role->level = from.level;
        role->cengci = from.cengci;
        role->exp = from.exp;
    } else if (hero.isObject()) {
        role->total_attr->hp = hero.get("hp").toInt();
        role->total_attr->atk = hero.get("atk").toInt();
        role->total_attr->def = hero.get("def").toInt();
        role->total_attr->mp = hero.get("mp").toInt();
    }
    const std::int32_t isSoul = _data ? _data->is_soul : 0;

    _body = base::make<TeamRoleView>(role, getAtlas("ui_team"), false, isSoul == 1, false);
    _body->setX(_bgImage->x() + 20);
    _body->setY(_bgImage->y() + 30);
    // Divides the global scale out again, so at a scale of 2 the body is drawn at 0.5.
    _body->setScale(1 / u);
    // Directly above the background, which keeps it below the upper cloud added in initUI.
    addChildAt(_body, getChildIndex(_bgImage.get()) + 1);

    addChild(attBg);
    addChild(_yuanSprite);
    const std::int32_t values[] = {role->total_attr->hp, role->total_attr->atk, role->total_attr->def,
                                   role->total_attr->mp};
    const std::shared_ptr<components::QZIconLabel> labels[] = {hp, attack, define, mp};
    for (std::size_t i = 0; i < 4; ++i) {
        labels[i]->setText(std::to_string(values[i]));
        addChild(labels[i]);
    }
    addChild(_cornerImgs[1]);

    const std::int32_t face = hero.isObject() ? hero.get("face").toInt() : 0;
    // The width can change once the picture has loaded through the pool, so the centring below is
    // provisional and imageLoaded repeats it with the same formula.
    auto name = qz::common::image::RIFaceBodyName::create(face, _poolid);
    name->setScale(0.8);
    name->setX(_bgImage->x() + (_bgImage->width() - name->width() * 0.8) / 2);
    name->setY(attBg->y() + 37);
    addChild(name);
    _name = name;

    // A nonzero value implies that _data exists, which is why item_count can be read here. The
    // early return leaves out the bond mark and the bond labels.
    if (isSoul != 0) {
        _soulTxt = base::make<engine::text::TextField>(std::int32_t(attBg->width()), std::int32_t(attBg->height()),
                                                       "已拥有此队员，自动转为灵魂\n获得灵魂数量：" +
                                                           std::to_string(_data->item_count),
                                                       "Verdana", FontSize::LITTLE_SMALL(), 0x000000);
        _soulTxt->setVAlign("top");
        _soulTxt->setMy(25);
        _soulTxt->setTouchable(false);
        _yuanSprite->addChild(_soulTxt);
        return;
    }
    addChild(yuan);
    // Collected first because bondY needs the total count before the first label can be placed.
    std::vector<base::Value> bonds;
    common::dat::DatTool::getDatObj("Combine", base::Value(heroId))
        .forEachField([&](const std::string&, const base::Value& b) { bonds.push_back(b); });
    const auto atlas = getAtlas("ui_team");
    for (std::size_t i = 0; i < bonds.size(); ++i) {
        auto label = base::make<components::QZIconLabel>(150, FontSize::LITTLE_SMALL(), 0x000000, "Verdana", "left");
        label->setIcon("icon_p", atlas);
        label->setText(bonds[i].isObject() ? bonds[i].get("name").toString() : std::string());
        label->setX(bondX(i));
        label->setY(bondY(i, bonds.size()));
        _yuanSprite->addChild(label);
        bonds_.push_back(std::move(label));
    }
}

void RoleCard::imageLoaded()
{
    // The pool may call before drawUI has stored the picture, or after dispose has released it.
    if (!_name || !_bgImage) return;
    if (auto* sprite = dynamic_cast<engine::display::Sprite*>(_name.get())) sprite->flatten();
    _name->setX(_bgImage->x() + (_bgImage->width() - _name->width() * _name->scaleX()) / 2);
}

void RoleCard::dispose()
{
    // The pool goes first and the base class last. Some pointers below can be null, such as
    // _soulTxt on a card that lists bonds.
    qz::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    release(_name);
    release(_yuanSprite);
    release(_bgImage);
    release(_body);
    release(attBg);
    release(yuan);
    release(_soulTxt);
    release(hp);
    release(attack);
    release(define);
    release(mp);
    for (auto& cloud : _cornerImgs) release(cloud);
    _cornerImgs.clear();
    // The labels are children of _yuanSprite, released above, so just the references are dropped.
    bonds_.clear();
    _data.reset();
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::team
