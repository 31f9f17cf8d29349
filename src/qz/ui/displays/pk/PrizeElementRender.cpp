/*
 * Builds one prize row from its data entry and turns touches on its button into a claim or a
 * notice. The static create makes the row and then runs initUI, which lays out background,
 * picture, texts and button from the entry. Two separate checks follow: setScore enables the
 * button through enabledFor with the score record passed in, while touchEventHandle compares the
 * points stored in the entry itself. A change to the claim rules has to consider both.
 */
#include "qz/ui/displays/pk/PrizeElementRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/PkDataManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::pk {

namespace {

using components::listRender::field;
using components::listRender::integer;
using components::listRender::number;
using qz::common::Constants;
using qz::common::QZUtil;

// The type must be exactly "kuafu"; other text makes the entry an arena prize. The requirement
// line, the enabling rule and the claim request all branch on this one test.
bool crossServer(const base::Value& entry)
{
    return field(entry, "type") == "kuafu";
}

} // namespace

PrizeElementRender::PrizeElementRender(base::Value data, std::shared_ptr<engine::textures::TextureAtlas> rowAtlas,
                                       std::int32_t poolId)
    : QzLayerElementRender(std::move(data)), poolId_(poolId)
{
    // `atlas` is a member of the base class, so it cannot be set in the initialiser list; the
    // parameter is called rowAtlas to keep it from hiding that member.
    atlas = std::move(rowAtlas);
}

std::shared_ptr<PrizeElementRender> PrizeElementRender::create(base::Value data,
                                                               std::shared_ptr<engine::textures::TextureAtlas> atlas,
                                                               std::int32_t poolId)
{
    auto row = base::make<PrizeElementRender>(std::move(data), std::move(atlas), poolId);
    // The constructor builds no display objects. A row made without this call has no button, and
    // setScore then does nothing.
    row->initUI();
    return row;
}

std::vector<std::string> PrizeElementRender::makeLayerNames() const
{
    // Gives 15 names: four fixed ones, ten icon layers with indices 0 to 9, then the text layer.
    // LAYER_BG and LAYER_ATLAS are the ones initUI fills by name.
    std::vector<std::string> names{LAYER_BG, LAYER_ATLAS, LAYER_GAME_ICON, LAYER_ITEM_BG};
    for (std::int32_t i = 0; i < 10; ++i) names.push_back(getLayerIconNameByIndex(i));
    names.emplace_back(LAYER_TEXT);
    return names;
}

std::string PrizeElementRender::requirement(const base::Value& entry)
{
    // The points line is made for rank prizes too, since reqRank is not looked at here. An arena
    // entry with a needScore of 500 reads "需竞技积分：500".
    return (crossServer(entry) ? "需跨服积分：" : "需竞技积分：") + field(entry, "needScore");
}

bool PrizeElementRender::enabledFor(const base::Value& entry, const base::Value& score)
{
    const double need = number(entry, "needScore");
    if (crossServer(entry)) return need == 0 || need <= number(score, "kuafuScore");
    bool enabled = true;
    if (need != 0) enabled = need <= number(score, "score");
    // A rank requirement decides alone.
    if (const double rank = number(entry, "reqRank"); rank != 0) enabled = rank >= number(score, "rank");
    return enabled;
}

void PrizeElementRender::initUI()
{
    const double s = Constants::uiScale();
    const double stageWidth = Constants::StageWidth;

    if ((_bg = QZUtil::getImage("list_bg", atlas))) {
        _bg->setScale(s);
        // Set after the scale, which would otherwise change the width again. On a stage 640 wide
        // at scale 1 the background is 620 wide, and the shift halves the remaining 20 to x = 10;
        // an odd remainder rounds down, keeping x whole.
        _bg->setWidth(stageWidth - 20 * s);
        _bg->setX(double(std::int32_t(stageWidth - _bg->width()) >> 1));
        _bg->setTouchable(false);
        addChildToLayer(_bg, LAYER_BG);
        // Taken from the scaled image, so without "list_bg" the row keeps the height the base
        // class gave it.
        _renderHeight = _bg->height();
    }
    _renderWidth = stageWidth;

    const std::int32_t itemId = integer(_data, "itemId");
    const std::int32_t face = integer(_data, "face");
    const auto kind = qz::common::enums::ItemType::getItemTypeByItemid(itemId);
    // The order matters: a soul is drawn by its item id even when its face lies in the range
    // tested next. Both bounds of that range are exclusive, so a face of 25000000 goes to the last
    // branch unless the item is of the FuZhu kind.
    if (kind == qz::common::enums::ItemType::Soul()) {
        addItemIcon(itemId, poolId_, 10, 35, 25);
    } else if ((face > 25000000 && face < 26000000) || kind == qz::common::enums::ItemType::FuZhu()) {
        addItemIcon(face, poolId_, 4, 35, 25);
    } else {
        addItemIcon(face, poolId_, 3, 35, 25);
    }

    const double x = 150 * Constants::RationScreenWidth;
    // Positions follow the screen ratios while the box sizes passed in follow the interface scale.
    // The calls below fill texts_ in the order name, requirement, description, which readers of
    // texts() rely on.
    const auto text = [&](const std::string& value, double width, double height, double size, std::uint32_t color,
                          double my) {
        const base::Value props =
            base::Value::object({{"width", width}, {"height", height}, {"color", color}, {"bold", true}});
        auto made = addTextField(value, x, my * Constants::RationScreenHeight, props);
        made->setFontSize(size);
        texts_.push_back(made);
        return made;
    };
    const auto name = text(field(_data, "name"), 400 * s, 50 * s, QZUtil::getFontDPI(7), 0xC68649, 20);
    text(requirement(_data), 400 * s, 50 * s, fonts::FontSize::LITTLE_SMALL(), 0xE87400, 54);
    text(field(_data, "desc"), 350 * s, 80 * s, fonts::FontSize::LITTLE_SMALL(), 0xDBA068, 80);

    const bool once = number(_data, "repeat") == 0;
    _btn = components::listRender::pageButton(atlas, once ? "btn_get" : "btn_exchange",
                                              once ? "btn_get1" : "btn_exchange1", once ? "btn_get2" : "btn_exchange2");
    _btn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &PrizeElementRender::touchEventHandle));
    // Aligned with the top of the name, so the name must be made first. The x below needs the
    // button's own width, to leave 25 scaled units at the right edge.
    _btn->setY(name->y());
    _btn->setX(stageWidth - _btn->width() - 25 * s);
    addChildToLayer(_btn, LAYER_ATLAS);
}

void PrizeElementRender::setScore(const base::Value& score)
{
    if (_btn) _btn->setIsEnabled(enabledFor(_data, score));
}

void PrizeElementRender::touchEventHandle(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    // The listener is called for other touch phases too; only a touch that ended on the button
    // goes on.
    if (!touches || !_btn || !touches->getTouch(_btn.get(), engine::events::TouchPhase::ENDED)) return;
    auto* pk = data::manager<data::PkDataManager>();
    const std::int32_t id = integer(_data, "id");
    const std::int32_t need = integer(_data, "needScore");
    if (crossServer(_data)) {
        // Equal points are enough: with a need of 500, 499 brings the notice and 500 sends the
        // request. The notice does not depend on the manager, but without one no claim is sent.
        if (integer(_data, "kuafuScore") < need) {
            game::handlers::GameHandle::getInstance().addSystemNotice("跨服积分不足");
        } else if (pk) {
            pk->requestWorldGainPrize(id);
        }
    } else if (integer(_data, "score") < need) {
        game::handlers::GameHandle::getInstance().addSystemNotice("竞技积分不足");
    } else if (pk) {
        pk->requestGainPrize(id);
    }
}

void PrizeElementRender::dispose()
{
    _bg.reset();
    // With the button gone, a late setScore or touch returns without doing anything.
    _btn.reset();
    texts_.clear();
    QzLayerElementRender::dispose();
}

} // namespace qz::ui::displays::pk
