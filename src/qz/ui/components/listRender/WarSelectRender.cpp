/*
 * Draws the chapter tabs of the campaign strip and the rows of the mind-art list. A tab is rebuilt
 * whole by applyData, while setIsSelected swaps just its image and title colour; a tap sets the
 * index on the owning list. A mind-art row keeps its layout from initialize and has applyData
 * change the pictures and texts, so initialize must have run before a record is applied. Its
 * button hands the record to the mind-art manager and then changes page.
 */
#include "qz/ui/components/listRender/WarSelectRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IWarDataManager.h"
#include "qz/game/dataCenter/managers/IXinFaDataManager.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

// --- WarSelectRender ------------------------------------------------------------------------

WarSelectRender::WarSelectRender() : RecordRow(true) {}

std::int32_t WarSelectRender::state() const
{
    return integer(_data, "state");
}

// Also sizes the title and gives the scroll step in onTouch, so the fallback of 200 units keeps
// both usable without a tab image.
double WarSelectRender::width() const
{
    return _bg ? _bg->width() : 200 * Constants::uiScale();
}

void WarSelectRender::makeReachableTab()
{
    // applyData does not reset `_isSelected`, so a rebuilt tab is drawn by the last selection set
    // on the row.
    _bg = cellPictures::fromAtlas(_atlas, _isSelected ? "qz_ui_btn_warskin2" : "qz_ui_btn_warskin1", true);
    if (!_bg) return;
    _bg->setScale(Constants::uiScale());
    // Index 0 matters when setIsSelected replaces the image: the title is already a child then and
    // would be covered by an image added on top.
    addChildAt(_bg, 0);
}

void WarSelectRender::colourTitle()
{
    if (!_txt) return;
    const auto s = state();
    // States 1 and 2 take the bright colour when selected and brown otherwise; any other state is
    // dark grey whatever the selection.
    _txt->setColor(s == 1 || s == 2 ? (_isSelected ? 0xFFF600 : 0x613305) : 0x252525);
}

void WarSelectRender::applyData()
{
    // Removes and disposes all children, so the two pointers below are merely dropped. It must
    // come before the new image and title are added.
    removeChildren(0, -1, true);
    _bg.reset();
    _txt.reset();
    if (auto atlas = _data.isObject() ? _data.get("atlas").asObject<engine::textures::TextureAtlas>() : nullptr) {
        _atlas = std::move(atlas);
    }
    if (!_atlas) _atlas = qz::ui::common::ScreenAtlases::of("WarPage");

    if (state() == 3) {
        if ((_bg = cellPictures::fromAtlas(_atlas, "qz_ui_btn_warskin3", false))) {
            _bg->setScale(Constants::uiScale());
            addChild(_bg);
        }
    } else {
        makeReachableTab();
    }
    // Without its tab image the title keeps a tab's room.
    _txt = rowText({std::int32_t(width()), std::int32_t(_bg ? _bg->height() : 60 * Constants::uiScale()),
                    double(FontSize::H2()), "center", "center", 0, true},
                   field(_data, "title"));
    addChild(_txt);
    colourTitle();
    flatten();
}

void WarSelectRender::setIsSelected(bool value)
{
    // The same value is skipped only while an image exists; without one the call tries again to
    // make it. For a locked tab even `_isSelected` stays as it was.
    if ((value == _isSelected && _bg) || state() == 3) return;
    _isSelected = value;
    cellPictures::release(_bg);
    makeReachableTab();
    colourTitle();
    flatten();
}

void WarSelectRender::onTouch(engine::events::TouchEvent* event)
{
    // Returns before stopPropagation, so a touch on a locked tab still travels on to the parents.
    if (state() == 3) return;
    if (event) event->stopPropagation();
    if (auto* data = dataCenter(); data && data->warData) {
        // Both choices are cleared before the list's index changes, so code that reacts to the new
        // index does not find a mission of the old chapter.
        data->warData->setSelectMission(-1);
        data->warData->setSelectExtendMission(-1);
    }
    if (const auto list = ownerList()) {
        list->setSelectedIndex(_index);
        // Takes all tabs to be as wide as this one. With width 200, index 4 scrolls to 3 * 200 =
        // 600, the left edge of tab 3; indexes 0 and 1 stay at 0, where index 0 would otherwise
        // give -200.
        list->setHorizontalScrollPosition(_index >= 2 ? (_index - 1) * width() : 0);
    }
}

void WarSelectRender::dispose()
{
    cellPictures::release(_bg);
    cellPictures::release(_txt);
    // Gives up this tab's share of the atlas without disposing it, as other holders may still draw
    // from it.
    _atlas.reset();
    RecordRow::dispose();
}

// --- XinFaListRender ------------------------------------------------------------------------

namespace {

cellPictures::AtlasPtr xinFaAtlas()
{
    return qz::ui::common::ScreenAtlases::of("XinFaWindow");
}

cellPictures::ImagePtr xinFa(std::string_view name)
{
    return cellPictures::fromAtlas(xinFaAtlas(), name, false);
}

} // namespace

XinFaListRender::XinFaListRender() : RecordRow(true) {}

double XinFaListRender::height() const
{
    return _bg ? _bg->height() : 150 * Constants::uiScale();
}

void XinFaListRender::initialize()
{
    RecordRow::initialize();
    const double u = Constants::uiScale();
    if (!_bg) {
        if (auto bg = xinFa("list_bg")) {
            // The height scales with the interface, but the width is stretched to the stage, so
            // positions taken from the right edge use the plate's real width.
            bg->setScaleY(u);
            bg->setWidth(Constants::StageWidth);
            addChildAt(bg, 0);
            _bg = bg;
        }
    }
    const double bgWidth = _bg ? _bg->width() : 0;
    const double bgHeight = _bg ? _bg->height() : 0;
    if (!_cell) {
        _cell = base::make<QZCell>();
        _cell->setMx(55);
        // Centres a box 108 units high: with a plate 150 high and u 1, 42 >> 1 gives y 21. The
        // cast applies before the shift, so the result is a whole number.
        _cell->setY(std::int32_t(bgHeight - 108 * u) >> 1);
        addChild(_cell);
    }
    if (const auto atlas = xinFaAtlas()) {
        addStaticImageMXY(atlas, "label_now", 176, 67, u, u);
        addStaticImageMXY(atlas, "label_level", 176, 102, u, u);
        addStaticImageMXY(atlas, "label_soul", 290, 102, u, u);
    }
    const struct {
        // A reference to the member pointer, so the assignment in the loop fills `_levelTxt`,
        // `_soulTxt` and `_nowTxt` themselves.
        std::shared_ptr<engine::text::TextField>& field;
        double mx, my;
    } texts[] = {{_levelTxt, 232, 102}, {_soulTxt, 350, 102}, {_nowTxt, 284, 67}};
    for (const auto& t : texts) {
        if (t.field) continue;
        t.field = rowText({std::int32_t(100 * u), std::int32_t(40 * u), double(FontSize::getFontSizeFromPC(5)), "left",
                           "top", 0x552C10, true},
                          "0");
        t.field->setMx(t.mx);
        t.field->setMy(t.my);
        addChild(t.field);
    }
    if (!_upgradeBtn) {
        _upgradeBtn = base::make<QZButton>();
        if (auto up = xinFa("btn_levelup")) _upgradeBtn->setDefaultSkin(up);
        if (auto down = xinFa("btn_levelup_down")) _upgradeBtn->setDownSkin(down);
        _upgradeBtn->addEventListener(engine::events::TouchEvent::TOUCH,
                                      Listener(this, &XinFaListRender::touchEventHandle));
        addChild(_upgradeBtn);
        _upgradeBtn->setX(bgWidth - _upgradeBtn->width() - 30 * u);
        _upgradeBtn->setY(std::int32_t(bgHeight - 100 * u) >> 1);
    }
    flatten();
}

void XinFaListRender::applyData()
{
    const base::Value& r = _data;
    // Leaves before anything is released, so the row goes on showing the previous record's
    // pictures and texts.
    if (field(r, "type") == "-1") return;
    const double u = Constants::uiScale();
    const std::string type = field(r, "type");

    // The cell shows this record's layers only.
    _cell->removeChildren(0, -1, true);
    auto layers = std::make_shared<QZCell::Layers>();
    if (auto bg = xinFa("imagetype_bg")) layers->bg = bg;
    // The kind is part of the picture names: type 2 asks for "imagetype_2", "jue_2" and "icon_2".
    // A picture that is not found leaves its layer or image out.
    if (auto icon = xinFa("imagetype_" + type)) {
        icon->setScale(u);
        layers->icon = icon;
    }
    _cell->setData(layers);

    cellPictures::release(_nameIcon);
    cellPictures::release(_typeIcon);
    if ((_nameIcon = xinFa("jue_" + type))) {
        _nameIcon->setScale(u);
        _nameIcon->setMx(176);
        _nameIcon->setMy(23);
        addChild(_nameIcon);
    }
    if ((_typeIcon = xinFa("icon_" + type))) {
        _typeIcon->setScale(u);
        _typeIcon->setMx(243);
        _typeIcon->setMy(64);
        addChild(_typeIcon);
    }
    _levelTxt->setText(field(r, "level"));
    // Shown as held against needed: soul 30 and soulMax 100 give "30/100".
    _soulTxt->setText(field(r, "soul") + "/" + field(r, "soulMax"));
    _nowTxt->setText(field(r, "value"));
    flatten();
}

void XinFaListRender::onTouch(engine::events::TouchEvent* event)
{
    // The touch target may be a part inside the button, hence the test for lying within it and not
    // for equality.
    if (!event || !_upgradeBtn || !within(event->target(), _upgradeBtn.get())) return;
    if (auto* data = dataCenter(); data && data->xinFaData) data->xinFaData->setSelectXinFa(_data);
    // Changes the row's own record, and adds no `atlas` key where there was none. The record is
    // stored before swapPage so that the new page can find it.
    if (_data.isObject() && _data.has("atlas")) _data.set("atlas", nullptr);
    swapPage("01010401");
}

// Releases the row's own pieces before the base class finishes; the caption images from
// addStaticImageMXY are not held in a member here.
void XinFaListRender::dispose()
{
    cellPictures::release(_bg);
    cellPictures::release(_cell);
    cellPictures::release(_nameIcon);
    cellPictures::release(_typeIcon);
    cellPictures::release(_upgradeBtn);
    cellPictures::release(_levelTxt);
    cellPictures::release(_soulTxt);
    cellPictures::release(_nowTxt);
    RecordRow::dispose();
}

} // namespace qz::ui::components::listRender
