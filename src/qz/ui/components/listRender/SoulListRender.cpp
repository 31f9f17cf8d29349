#include "qz/ui/components/listRender/SoulListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

SoulListRender::SoulListRender() : RecordRow(true) {}

double SoulListRender::height() const
{
    return 150 * Constants::uiScale();
}

void SoulListRender::initialize()
{
    RecordRow::initialize();
    if (!_data.isNullish()) createUI();
}

void SoulListRender::createUI()
{
    if (_uiCrated) return;
    _uiCrated = true;
    const double s = Constants::uiScale();
    if ((_bg = bagRowPlate(_atlas))) addChildAt(_bg, 0);

    _nameTxt =
        rowText({std::int32_t(300 * s), std::int32_t(40 * s), double(FontSize::NORMAL()), "left", "top", 0, true});
    _nameTxt->setMx(156);
    _nameTxt->setMy(20);
    addChild(_nameTxt);

    _stateTxt = rowText({std::int32_t(200 * s), std::int32_t(40 * s), double(FontSize::NORMAL()), "left", "top", 0});
    _stateTxt->setY(60);
    _stateTxt->setX(std::int32_t(Constants::StageWidth) / 2);
    addChild(_stateTxt);

    std::shared_ptr<engine::display::Image> countLabel;
    if (_atlas) {
        addStaticImageMXY(_atlas, "label_quality", 156, 60, s, s);
        countLabel = addStaticImageMXY(_atlas, "lb_num", 156, 90, s, s);
    }
    _countTxt = rowText(
        {std::int32_t(100 * s), std::int32_t(30 * s), double(FontSize::LITTLE_SMALL()), "left", "top", 0, true});
    if (countLabel)
        _countTxt->setY(countLabel->y());
    else
        _countTxt->setMy(90);
    _countTxt->setMx(205);
    addChild(_countTxt);
    flatten();
}

void SoulListRender::applyData()
{
    const base::Value& r = _data;
    const double s = Constants::uiScale();
    if (auto atlas = r.isObject() ? r.get("atlas").asObject<engine::textures::TextureAtlas>() : nullptr) {
        _atlas = std::move(atlas);
    }
    createUI();
    cellPictures::release(_cell);
    cellPictures::release(_qualityIcon);
    cellPictures::release(_btn);

    _nameTxt->setText(field(r, "name") + " 魂魄");
    _countTxt->setText(field(r, "count"));
    if (integer(r, "has") == 1) {
        _stateTxt->setText("已招募");
    } else if (integer(r, "leftCount") == 0) {
        _stateTxt->setText("");
        _btn = pageButton(_atlas, "btn_zhaomu", "btn_zhaomu1");
        const double bgWidth = _bg ? _bg->width() : 0, bgHeight = _bg ? _bg->height() : 0;
        _btn->setX(bgWidth - _btn->width() - 25 * s);
        _btn->setY(std::int32_t(bgHeight - _btn->height()) / 2);
        addChild(_btn);
    } else {
        _stateTxt->setText("加" + field(r, "leftCount") + "可招募");
    }

    _cell = base::make<RoleHeadCell>(integer(r, "role_id"), integer(r, "poolid"), true);
    _cell->setMx(40);
    _cell->setMy(20);
    addChild(_cell);
    if ((_qualityIcon = cellPictures::icon("icon_apt_" + field(r, "quality"), false))) {
        _qualityIcon->setScale(s);
        _qualityIcon->setMx(_nameTxt->mx() + 60);
        _qualityIcon->setMy(54);
        addChild(_qualityIcon);
    }
    flatten();
}

void SoulListRender::onTouch(engine::events::TouchEvent* event)
{
    if (!event || !_btn || !within(event->target(), _btn.get())) return;
    if (integer(_data, "has") != 0 || integer(_data, "leftCount") != 0) return;
    if (auto* data = dataCenter(); data && data->roleData)
        data->roleData->requestSoulRecruit(integer(_data, "soul_id"));
}

void SoulListRender::dispose()
{
    cellPictures::release(_bg);
    cellPictures::release(_cell);
    cellPictures::release(_nameTxt);
    cellPictures::release(_stateTxt);
    cellPictures::release(_countTxt);
    cellPictures::release(_qualityIcon);
    cellPictures::release(_btn);
    _data = nullptr;
    _atlas.reset();
    RecordRow::dispose();
}

} // namespace qz::ui::components::listRender
