/*
 * Puts together the picture of one team member: the base class draws the hero's card, and this
 * code adds a level badge, an experience bar, a "+" count and, on request, four attribute labels.
 * The member, the atlas and the flags arrive through the constructor or through construct(), and
 * are read when the parts are built, so they must be set before that. initialize() and initUI()
 * both lead to buildOwn(), which runs once, whichever of them gets there first. The parts are then
 * placed by a chain of offsets that starts at the badge.
 */
#include "qz/ui/displays/team/TeamRoleView.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZProgressBar.h"
#include "qz/ui/displays/team/TeamParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <string>

namespace qz::ui::displays::team {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::ui::fonts::FontSize;

std::shared_ptr<engine::text::TextField> whiteText(std::string_view text, const std::string& font, double size)
{
    // Sizes are scaled and then cut to whole numbers: at a scale of 1.5 the field is 150 by 60.
    const double u = Constants::uiScale();
    auto field = base::make<engine::text::TextField>(std::int32_t(100 * u), std::int32_t(40 * u), text, font, size,
                                                     0xFFFFFF, true);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

} // namespace

// The base class is initialised before the members, so role_id is read while `role` still holds
// the member; the move into _role comes afterwards.
TeamRoleView::TeamRoleView(RolePtr role, AtlasPtr atlas, bool showAttr, bool soul, bool showAttrPriview)
    : components::RoleBodyCell(role ? role->role_id : 0, soul), _showAttr(showAttr), _showAttrPriview(showAttrPriview),
      _role(std::move(role)), _atlas(std::move(atlas))
{
}

void TeamRoleView::construct(const base::Value& args)
{
    _role = roleIn(args.at(0));
    _atlas = args.at(1).asObject<engine::textures::TextureAtlas>();
    // A missing or null argument takes the default, while an explicit false is kept.
    const auto flag = [&](std::size_t i, bool otherwise) {
        const base::Value v = args.at(i);
        return v.isNullish() ? otherwise : v.toBool();
    };
    _showAttr = flag(2, true);
    const bool soul = flag(3, false);
    _showAttrPriview = flag(4, false);
    // An object made by name starts with hero 0 in the base class, so the hero and soul mark have
    // to be handed over again here.
    setHero(_role ? _role->role_id : 0, soul);
}

// The product is cut, not rounded: a hero "exp" of 1.5 and a level "exp" of 101 give 151.
std::int32_t TeamRoleView::requirement(const base::Value& heroRecord, std::int32_t level)
{
    const base::Value table = common::dat::DatTool::getDatObj("Exp", base::Value("Exp"));
    const base::Value perLevel = QZUtil::getFromObject(table, base::Value::array({base::Value(level), "exp"}));
    const double heroExp = heroRecord.isObject() ? heroRecord.get("exp").toNumber() : 0.0;
    return base::toInt32(heroExp * perLevel.toNumber());
}

void TeamRoleView::initialize()
{
    components::RoleBodyCell::initialize();
    // Without a hero record the card declares no atlas and is never built: the rest is built now.
    if (backgroundAtlas().empty()) buildOwn();
}

void TeamRoleView::initUI()
{
    components::RoleBodyCell::initUI();
    buildOwn();
}

void TeamRoleView::buildOwn()
{
    // Both entry points may call this for the same object; the flag keeps the parts from being
    // added twice.
    if (built_) return;
    built_ = true;
    // An empty member stands in for a missing one, so the code below can read level, exp and
    // cengci without null tests.
    if (!_role) _role = base::make<net::data::player::RoleData>();
    const double u = Constants::uiScale();
    const std::int32_t level = std::max(1, _role->level);
    const std::int32_t required = requirement(roleDat(), level);

    double badgeY = 379 * u, badgeHeight = 0;
    // Without a badge picture badgeHeight stays 0, which moves the bar up: at scale 1 a badge 100
    // high puts the bar at 379 + 100 - 50 = 429, no badge puts it at 329.
    if ((_blackpoint = components::cellPictures::icon("icon_blackpoint", false))) {
        _blackpoint->setScale(u);
        _blackpoint->setX(0);
        _blackpoint->setY(badgeY);
        badgeHeight = _blackpoint->height();
    }

    expBar_ = base::make<components::QZProgressBar>(0);
    if (_atlas) {
        expBar_->setBgSkin(QZUtil::getImage("qz_ui_team_blackline1", _atlas));
        auto fill = QZUtil::getImage("qz_ui_team_blackline", _atlas, false);
        fill->setWidth(2);
        expBar_->setFillSkin(fill);
    }
    expBar_->setMx(35);
    expBar_->setY(badgeY + badgeHeight - 50 * u);
    expBar_->setText(std::to_string(_role->exp) + "/" + std::to_string(required));
    // A requirement of 0 (a level the table lacks) leaves the bar empty.
    expBar_->setValue(required > 0 ? double(_role->exp) / required : 0.0);
    expBar_->setTextSize(FontSize::LITTLE_SMALL());
    addChild(expBar_);
    expBar_->validate();
    // Added after the bar, so that the badge lies over it where the two overlap.
    if (_blackpoint) addChild(_blackpoint);

    levelTxt_ = whiteText(std::to_string(level), "Verdana", FontSize::getFontSizeFromPC(7));
    levelTxt_->setMx(25);
    levelTxt_->setY(badgeY + 25 * u);
    addChild(levelTxt_);

    // Placed from the level text: x is 25 + 22 = 47 for setMx, y at scale 1 is 379 + 25 - 20 =
    // 384.
    cengciTxt_ = whiteText("+" + std::to_string(_role->cengci), labelFontName(), FontSize::LITTLE_SMALL());
    cengciTxt_->setMx(levelTxt_->mx() + 22);
    cengciTxt_->setY(levelTxt_->y() - 20 * u);
    addChild(cengciTxt_);

    if (_showAttr) {
        // Read only when the labels are wanted; total_attr must then be set, on the empty member
        // too.
        const auto& attr = *_role->total_attr;
        const std::int32_t raise = _showAttrPriview ? 1000 : 0;
        const struct {
            const char* icon;
            std::int32_t value;
        } shown[] = {
            {"hp", attr.hp + raise}, {"attack", attr.atk + raise}, {"define", attr.def + raise}, {"mp", attr.mp}};
        // The labels stand in one row, 86 scaled units apart: 0, 86, 172 and 258 at scale 1.
        for (std::size_t i = 0; i < attrLabels_.size(); ++i) {
            auto label = base::make<components::QZIconLabel>(100 * u, FontSize::getFontSizeFromPC(5), 0x5C442A,
                                                             "Verdana", "left");
            label->setIcon(shown[i].icon, std::string("ICON"));
            label->setX(double(i) * 86 * u);
            label->setY(460 * u);
            label->setText(std::to_string(shown[i].value));
            addChild(label);
            attrLabels_[i] = std::move(label);
        }
    }
    flatten();
}

// The badge came from cellPictures and goes back through it before the base class disposes the
// children. The member and the atlas are shared, so only the references are dropped.
void TeamRoleView::dispose()
{
    components::cellPictures::release(_blackpoint);
    _role.reset();
    _atlas.reset();
    components::RoleBodyCell::dispose();
}

} // namespace qz::ui::displays::team
