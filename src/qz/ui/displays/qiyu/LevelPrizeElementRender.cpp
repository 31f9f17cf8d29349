/*
 * Builds a complete row in its constructor, from the record and the atlas passed in, and changes
 * it afterwards only by hiding the button. A tap sends the claim but leaves the row as it is; the
 * button goes when LevelPrizeCell::setData gets the reply and calls removeBtn. The button pointer
 * is null for a claimed row, for a row without an atlas and after dispose, so each method that
 * uses it tests it first.
 */
#include "qz/ui/displays/qiyu/LevelPrizeElementRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/LevelPrizeProcessor.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using components::listRender::integer;
using qz::common::Constants;

// A whole-unit centring offset.
double centred(double room, double size)
{
    // The cast drops the fraction and the shift halves in whole pixels: a room of 640 and a size
    // of 605 leave 35, which gives 17.
    return double(std::int32_t(room - size) >> 1);
}

} // namespace

LevelPrizeElementRender::LevelPrizeElementRender(base::Value data,
                                                 std::shared_ptr<engine::textures::TextureAtlas> rowAtlas)
    : QzLayerElementRender(std::move(data))
{
    atlas = std::move(rowAtlas);
    const double s = Constants::uiScale();
    const double width = Constants::StageWidth;
    _renderWidth = width;
    _renderHeight = 116 * s;
    // The sizes are set before this exit because the list spaces its rows by renderHeight, even
    // for a row that stays empty.
    if (!atlas) return;

    auto bg = qz::common::QZUtil::getImage("list_bg", atlas);
    bg->setScale(s);
    bg->setX(centred(width, bg->width()));
    addChildToLayer(bg, LAYER_BG);

    const std::int32_t id = integer(_data, "id");
    // Badges stop at 4 while content pictures follow the id: id 7 shows "icon_4" beside
    // "content_7".
    badge_ = "icon_" + std::to_string(id < 4 ? id : 4);
    auto icon = qz::common::QZUtil::getImage(badge_, atlas);
    icon->setScale(s);
    icon->setX(10 * s);
    icon->setY(bg->y() + centred(bg->height(), icon->height()));
    addChildToLayer(icon, LAYER_ATLAS);

    content_ = "content_" + std::to_string(id);
    auto content = qz::common::QZUtil::getImage(content_, atlas);
    content->setScale(s);
    content->setX(30 * s);
    content->setY(bg->y() + centred(bg->height(), content->height()));
    addChildToLayer(content, LAYER_ATLAS);

    if (_data.isObject() && _data.get("geted").toBool()) return; // claimed: no button

    _btn = base::make<components::QZButton>();
    _btn->setDefaultSkin(qz::common::QZUtil::getImage("btn_get", atlas));
    _btn->setDisabledSkin(qz::common::QZUtil::getImage("btn_get_disabled", atlas));
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &LevelPrizeElementRender::onTrigger));
    _btn->setX(bg->x() + bg->width() - 15 * s - _btn->width());
    _btn->setY(bg->y() + centred(bg->height(), _btn->height()));
    // Reaching the level is enough: for a row of level 20, a player at 20 can claim and one at 19
    // cannot.
    _btn->setIsEnabled(components::listRender::playerLevel() >= integer(_data, "level"));
    addChildToLayer(_btn, LAYER_BTN);
}

std::vector<std::string> LevelPrizeElementRender::makeLayerNames() const
{
    // The constructor adds children to exactly these layers, so a new layer used there belongs in
    // this list too.
    return {LAYER_BG, LAYER_ATLAS, LAYER_BTN};
}

void LevelPrizeElementRender::removeBtn()
{
    if (_btn) _btn->setVisible(false);
}

void LevelPrizeElementRender::onTrigger(engine::events::Event* event)
{
    if (!event || !_btn || event->currentTarget() != _btn.get()) return;
    event->stopPropagation();
    common::Loading::showLoading(10, "");
    // The claim names the prize by its level, not its id, and LevelPrizeCell matches the reply to
    // rows by level as well.
    if (const auto client = data::ManagerSupport::client("requestGainPrize"))
        client->modLevelPrize()->requestGainPrize(integer(_data, "level"));
}

void LevelPrizeElementRender::dispose()
{
    // The listener is described by the same object and method as in the constructor, and has to be
    // taken off while the button pointer is still held.
    if (_btn)
        _btn->removeEventListener(engine::events::Event::TRIGGERED,
                                  Listener(this, &LevelPrizeElementRender::onTrigger));
    _btn = nullptr;
    QzLayerElementRender::dispose();
}

} // namespace qz::ui::displays::qiyu
