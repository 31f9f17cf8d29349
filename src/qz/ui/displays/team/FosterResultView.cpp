/*
 * Shows what a training reply would change on the selected member and applies it when accepted. A
 * reply reaches onReply by delivery or from the data store at the end of initUI; it is kept in
 * _data, and showReply draws it once the controls exist. The member is not stored here: each step
 * reads the selected row again through MemberBlock::selected, so the view follows the current
 * selection. accept writes the kept reply into that row before sending the confirmation.
 */
#include "qz/ui/displays/team/FosterResultView.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/AttrIconLabelList.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/displays/team/GrowthPageParts.h"
#include "qz/ui/displays/team/MemberBlock.h"
#include "qz/ui/displays/team/TeamParts.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::team {

namespace {

using components::cellPictures::release;
using net::data::player::RoleAttr;
using net::data::player::RoleTrainRes;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::image::ResTexturePool;
using qz::ui::fonts::FontSize;

constexpr const char* kReplyKey = "RoleTrainRes";

// The member's attributes as a plain object (the list rows hold the bag's record); empty figures
// without a member.
base::Value attributesOf(const base::Value& row)
{
    // The four empty strings keep the attribute lists supplied with every field when there is no
    // member or its attributes are null.
    const base::Value attributes = MemberBlock::field(row, "total_attr");
    if (MemberBlock::holdsMember(row) && !attributes.isNullish()) return data::ManagerSupport::plain(attributes);
    return base::Value::object({{"hp", ""}, {"atk", ""}, {"def", ""}, {"mp", ""}});
}

// Adds `change` to the field of a record or an object of attributes.
void add(const base::Value& attr, const char* name, std::int32_t change)
{
    // The attributes may be a typed record or a plain object, and both are changed in place. On a
    // record, a name outside the four changes nothing; a negative change lowers the figure, so 80
    // with -5 becomes 75.
    if (const auto record = attr.asObject<RoleAttr>()) {
        std::int32_t* fields[] = {&record->hp, &record->atk, &record->def, &record->mp};
        const char* names[] = {"hp", "atk", "def", "mp"};
        for (std::size_t i = 0; i < 4; ++i) {
            if (std::string_view(names[i]) == name) *fields[i] += change;
        }
    } else if (attr.isObject()) {
        attr.set(name, attr.get(name).toInt() + change);
    }
}

} // namespace

FosterResultView::FosterResultView(std::int32_t type) : UIWindow(type)
{
    // Registered before any control exists, so a reply can arrive early; onReply keeps it and
    // showReply declines to draw until the view is ready.
    onData(kReplyKey, &FosterResultView::onReply);
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &FosterResultView::imgFlatten));
}

FosterResultView::~FosterResultView() = default;

void FosterResultView::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void FosterResultView::initUI()
{
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double H = Constants::MainBoardHeight;

    _bg = growth::titlePlate();
    // Index 0 puts the title plate beneath the other children.
    addChildAt(_bg, 0);

    _acceptBtn = common::QZCommonUI::getButton(atlas, "btn_right", "btn_right_down", "btn_accept");
    _acceptBtn->setY(H - _acceptBtn->height() - 30 * s);
    _acceptBtn->setX(W / 2 + growth::dpi(40));
    _closeBtn = common::QZCommonUI::getButton(atlas, "btn_left", "btn_left_down", "btn_cancel");
    // Uses accept's width to mirror it about the middle. With W = 640, a width of 200 and dpi(40)
    // = 40, accept starts at 360 and cancel at 320 - 200 - 40 = 80, ending at 280.
    _closeBtn->setX(W / 2 - _acceptBtn->width() - growth::dpi(40));
    _closeBtn->setY(_acceptBtn->y());
    for (const auto& button : {_acceptBtn, _closeBtn}) {
        button->addEventListener(engine::events::TouchEvent::TOUCH,
                                 Listener(this, &FosterResultView::touchEventHandle));
        addChild(button);
    }

    _member = base::make<MemberBlock>(atlas, MemberBlock::Look{250, 0x000000, 130, 0, 42, 4, 0x5C442A}, _poolid);
    _member->setX(W / 2 - 60 * s);
    _member->setMy(200);
    addChild(_member);

    growth::staticImage(*this, atlas, "flower", 46, 205, s);
    // The scale of -1 mirrors the flower horizontally. The explicit 1 is needed because
    // staticImage reads a negative scaleY as "use scale", so the default would turn it upside down
    // too.
    growth::staticImage(*this, atlas, "flower", 596, 205, -1, 1);
    const base::Value row = MemberBlock::selected();
    const base::Value before = attributesOf(row);
    for (int side = 0; side < 2; ++side) {
        const auto panel = growth::staticImage(*this, atlas, "result_bg", 0, 306, s);
        if (!panel) continue;
        auto* layer = dynamic_cast<engine::display::Sprite*>(panel->parent());
        // The layer holds a compiled drawing while flattened, so it is opened for the move and
        // compiled again afterwards.
        if (layer) layer->unflatten();
        // The panels stand 60 either side of the middle: with W = 640 and a width of 220, the left
        // one starts at 40 and the right one at 380. This comes before mx() is read, as the title
        // and list are placed from it.
        panel->setX(side == 0 ? W / 2 - 60 - panel->width() : W / 2 + 60);
        if (layer) layer->flatten();
        growth::staticImage(*this, atlas, side == 0 ? "titleskin0" : "titleskin1", panel->mx(), panel->my(), s);
        auto list = base::make<components::AttrIconLabelList>(before);
        list->setMx(panel->mx() + 20);
        list->setMy(panel->my() + 50);
        list->setTouchable(false);
        addChild(list);
        (side == 0 ? _attrLeft : _attrRight) = list;
    }

    auto point = qz::common::QZUtil::getImage("point", atlas);
    point->setScale(s);
    // The cast drops the fraction before halving: W = 640 and a width of 101.5 give 538 / 2 = 269.
    point->setX(double(std::int32_t(W - point->width())) / 2);
    point->setMy(434);
    addChild(point);
    growth::staticImage(*this, atlas, "txt_qianli", point->mx(), 363, s);
    _qianliTxt = base::make<engine::text::TextField>(std::int32_t(W), std::int32_t(50 * s), "", labelFontName(),
                                                     FontSize::LITTLE_SMALL(), 0x000000, false);
    _qianliTxt->setHAlign("center");
    _qianliTxt->setTouchable(false);
    _qianliTxt->setMy(390);
    addChild(_qianliTxt);

    const auto caption = growth::staticImage(*this, atlas, "label_dancount", 0, 610, s);
    // Centring must come before the count text is placed, since that text starts 10 to the right
    // of the caption's final edge.
    growth::centre(caption);
    _danCountTxt = base::make<engine::text::TextField>(std::int32_t(150 * s), std::int32_t(50 * s), "53",
                                                       labelFontName(), FontSize::NORMAL(), 0xFFFFFF, false);
    _danCountTxt->setHAlign("left");
    _danCountTxt->setTouchable(false);
    _danCountTxt->setMy(603);
    _danCountTxt->setX(caption ? caption->x() + caption->width() + 10 : 0);
    addChild(_danCountTxt);

    const auto member = MemberBlock::ofRow(row);
    if (!member) Debug::qzTrace(className() + ": no member trained (selectRole holds none)");
    _member->show(member);
    _qianliTxt->setText(member ? MemberBlock::text(row, "qianli") : "");

    // Last step of the build, because showReply writes into the controls made above. This picks up
    // a reply that the store already holds; a null one is ignored by onReply.
    const auto* centre = data::ManagerSupport::dataCenter();
    if (centre) onReply(centre->getDataByType(kReplyKey));
}

void FosterResultView::onReply(const base::Value& data)
{
    if (data.isNullish()) return;
    // Data of another kind leaves the reply kept earlier untouched.
    auto reply = components::listRender::recordOf<RoleTrainRes>(data);
    if (!reply) {
        Debug::qzTrace(className() + ": the data \"RoleTrainRes\" is no training reply; ignored");
        return;
    }
    _data = std::move(reply);
    showReply();
}

void FosterResultView::showReply()
{
    // Leaving here loses nothing, as _data stays. _attrRight stands for a finished layout: it is
    // null before initUI and also when its panel image could not be made.
    if (!_data || !atlasLoadComplete() || !inStage() || !_attrRight) return;
    const base::Value row = MemberBlock::selected();
    // Set before the member test, so the count left is shown even when no member is selected.
    _danCountTxt->setText(std::to_string(_data->item_count));
    if (!MemberBlock::holdsMember(row)) return;
    _qianliTxt->setText(MemberBlock::text(row, "qianli"));
    // The base figures are refreshed first, then the changes are laid beside them; the member's
    // own attributes are not altered until accept.
    _attrRight->refreshBasData(attributesOf(row));
    _attrRight->setData(_data->train_delta);
}

void FosterResultView::createFromCache()
{
    // A view whose controls were not built yet has nothing to refresh and goes straight to the
    // base class.
    if (atlasLoadComplete() && _member) {
        const base::Value row = MemberBlock::selected();
        const base::Value attributes = attributesOf(row);
        _attrLeft->refreshBasData(attributes);
        _attrRight->refreshBasData(attributes);
        _member->show(MemberBlock::ofRow(row));
        if (_member->cell()) _member->setX(Constants::StageWidth / 2 - _member->cell()->width());
    }
    UIWindow::createFromCache();
}

void FosterResultView::touchEventHandle(engine::events::Event* event)
{
    // Lifting one of two fingers does not count as a press, so neither button acts during a
    // multi-touch.
    if (!growth::endedAlone(event, stage())) return;
    event->stopImmediatePropagation();
    const auto* target = event->currentTarget();
    if (_acceptBtn && target == _acceptBtn.get()) {
        accept();
    } else if (_closeBtn && target == _closeBtn.get()) {
        data::ManagerSupport::swapPage("01010101");
    }
}

void FosterResultView::accept()
{
    const base::Value row = MemberBlock::selected();
    // Both a reply and a member are needed, since the code below reads _data and writes into the
    // row. Lacking either, the view just returns to the training page.
    if (!_data || !MemberBlock::holdsMember(row)) {
        Debug::qzTrace(className() + (_data ? ": no member to confirm" : ": no training reply to accept") +
                       "; nothing sent");
        data::ManagerSupport::swapPage("01010101");
        return;
    }
    common::Loading::showLoading(10, "");
    // The potential is replaced by the reply's value, whereas the attributes below are increased
    // by their changes: hp 500 with a change of 20 becomes 520. A record and a plain object name
    // this field differently.
    if (const auto record = row.asObject<net::data::player::RoleData>()) {
        record->potential = _data->potential;
    } else if (row.isObject()) {
        row.set("qianli", _data->potential);
    }
    // Read straight from the row, not through attributesOf, whose fallback object belongs to no
    // member; add has to reach the member's own figures.
    const base::Value attributes = MemberBlock::field(row, "total_attr");
    const auto& delta = *_data->train_delta;
    add(attributes, "hp", delta.hp);
    add(attributes, "atk", delta.atk);
    add(attributes, "def", delta.def);
    add(attributes, "mp", delta.mp);
    if (auto* roles = data::manager<data::RoleDataManger>())
        roles->requestRoleTrainConfirm(MemberBlock::field(row, "role_id").toInt());
    data::ManagerSupport::swapPage("01010101");
}

void FosterResultView::imgFlatten()
{
    // The pool is registered in the constructor, so this callback can run before initUI has made
    // the member block.
    if (_member) _member->flattenHead();
}

void FosterResultView::dispose()
{
    // The buttons are null when the view is disposed before initUI, hence the test on each.
    for (auto* button : {&_acceptBtn, &_closeBtn}) {
        if (*button)
            (*button)->removeEventListener(engine::events::TouchEvent::TOUCH,
                                           Listener(this, &FosterResultView::touchEventHandle));
    }
    UIWindow::dispose();
    // The id is set to -1 after the release, so a second dispose does not release the pool again.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    _acceptBtn.reset();
    _closeBtn.reset();
    _member.reset();
    _qianliTxt.reset();
    _danCountTxt.reset();
    _attrLeft.reset();
    _attrRight.reset();
    _data.reset();
}

} // namespace qz::ui::displays::team
