/*
 * Draws one hero row of the picker, adding a feast line and a training line to the row inherited
 * from SelectRoleListRender. The base applies the record first; createOwnUI then places the two
 * extra texts by the base's parts, and applyData shows the ones the record's flags ask for. The
 * record carries the atlas for the background as well as the values.
 */
#include "qz/ui/displays/kuafu/TeamRoleAddListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::kuafu {

namespace {

using components::listRender::field;
using components::listRender::integer;
using qz::common::Constants;
using qz::ui::fonts::FontSize;
namespace cellPictures = components::cellPictures;

constexpr std::uint32_t kBrown = 0x5C442A;

bool flag(const base::Value& record, const char* name)
{
    return record.isObject() && record.get(name).toBool();
}

} // namespace

TeamRoleAddListRender::TeamRoleAddListRender() : SelectRoleListRender(0) {}

// The fallback equals the width makeBackground sets, so the row measures the same with or without
// its picture.
double TeamRoleAddListRender::width() const
{
    return _bg ? _bg->width() : Constants::StageWidth - 60 * Constants::uiScale();
}

// The background lies under the texts at index 0 and carries the touch listener. Without a picture
// neither is added.
void TeamRoleAddListRender::makeBackground()
{
    const double s = Constants::uiScale();
    const auto atlas = _data.isObject() ? _data.get("atlas").asObject<engine::textures::TextureAtlas>() : nullptr;
    auto bg = cellPictures::fromAtlas(atlas, _isSelected ? "list_select" : "list_bg", true);
    if (!bg) return;
    bg->setScale(s);
    bg->setWidth(Constants::StageWidth - 60 * s);
    addChildAt(bg, 0);
    bg->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &TeamRoleAddListRender::touchEventHandle));
    _bg = bg;
}

void TeamRoleAddListRender::createOwnUI()
{
    // applyData calls this for each record, but the texts are made once; _qianliTxt stands for
    // both.
    if (_qianliTxt) return;
    const double s = Constants::uiScale();
    // The feast line takes the worth's place.
    _qianliTxt = base::make<engine::text::TextField>(std::int32_t(qz::common::QZUtil::uiscaleNum(250)),
                                                     std::int32_t(qz::common::QZUtil::uiscaleNum(40)), "", "verdata",
                                                     FontSize::LITTLE_SMALL(), kBrown);
    _qianliTxt->setHAlign("left");
    _qianliTxt->setVAlign("top");
    _qianliTxt->setTouchable(false);
    _qianliTxt->setVisible(false);
    _qianliTxt->setX(nameTxt()->x());
    _qianliTxt->setY(priceTxt()->y());
    addChild(_qianliTxt);
    // The training line, just left of the point.
    _hamayouTf = components::listRender::rowText(
        {std::int32_t(200 * s), std::int32_t(40 * s), double(FontSize::LITTLE_SMALL()), "right", "center", kBrown});
    _hamayouTf->setVisible(false);
    // The text ends 10 units before the check box: with the box at 500 and scale 1, 500 - 200 - 10
    // = 290. Without a box the row's right edge is used.
    _hamayouTf->setX((_check ? _check->x() : width()) - _hamayouTf->width() - 10 * s);
    _hamayouTf->setY((height() - _hamayouTf->height()) * 0.5);
    addChild(_hamayouTf);
}

void TeamRoleAddListRender::applyData()
{
    // The base goes first, because createOwnUI reads the places of the name, the price and the
    // check box.
    SelectRoleListRender::applyData();
    createOwnUI();
    const base::Value& r = _data;
    // Written for each record, so a row reused for a hero outside the team loses the old mark.
    stateTxt()->setText(flag(r, "inTeam") ? "已出战" : "");
    if (flag(r, "iskaorou")) {
        _qianliTxt->setVisible(true);
        if (priceLabel()) priceLabel()->setVisible(false);
        priceTxt()->setVisible(false);
        _qianliTxt->setText("已加潜力：" + field(r, "potentialOfTea") + "/" + field(r, "totalPotentialOfTea"));
    }
    if (flag(r, "isxiulian")) {
        const std::int32_t level = integer(r, "biguan_level");
        _hamayouTf->setVisible(true);
        // Same limit as the window's OK check: level 8 still shows a cost, level 9 shows the limit
        // text.
        _hamayouTf->setText(level + 1 < 10 ? qz::common::Lang::substitute("需{0}个真实之水",
                                                                          TeamRoleAddExpPopWindow::trainingNeed(level))
                                           : std::string("已达上限"));
    }
    // Flattening comes last so that the texts set above are part of the flattened row.
    flatten();
}

void TeamRoleAddListRender::dispose()
{
    cellPictures::release(_qianliTxt);
    cellPictures::release(_hamayouTf);
    SelectRoleListRender::dispose();
}

} // namespace qz::ui::displays::kuafu
