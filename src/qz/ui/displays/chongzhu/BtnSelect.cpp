/*
 * Looks up a pair of texture names for the toggle's name, then stacks the default skin, the
 * optional label and the selected skin as children. Selecting changes only the top skin's
 * visibility and may call the owner's handler. inRow does the wiring and placing that list pages
 * share, and leaves the toggle unselected, so the page has to select one itself.
 */
#include "qz/ui/displays/chongzhu/BtnSelect.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace qz::ui::displays::chongzhu {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

constexpr BtnSelect::Skins kCommon{"btn_select", "btn_selected"};

// Names with skins of their own whatever the label argument.
struct NamedSkins {
    std::string_view name;
    BtnSelect::Skins skins;
};
// Searched from the top by exact name. A further row needs the 12 raised, or the code does not
// compile.
constexpr std::array<NamedSkins, 12> kNamed{{
    {"武器", {"btn_wuqi", "btn_wuqi2"}},
    {"防具", {"btn_fangju", "btn_fangju2"}},
    {"饰品", {"btn_shipin", "btn_shipin2"}},
    {"所有", kCommon},
    {"S级", kCommon},
    {"A级", kCommon},
    {"B级", kCommon},
    {"宝箱", kCommon},
    {"拉面", kCommon},
    {"传承卷", kCommon},
    {"精铁", kCommon},
    {"许愿星", kCommon},
}};
// Any other name.
constexpr BtnSelect::Skins kOtherWithoutLabel{"btn_all", "btn_all2"};

constexpr std::uint32_t kLabelColor = 0x5C442A;

std::shared_ptr<engine::display::Image> skin(std::string_view texture,
                                             const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                             bool touchable)
{
    // The default skin is made touchable and the selected one is not, so the overlay does not take
    // the touches meant for the skin beneath it.
    auto image = QZUtil::getImage(texture, atlas, touchable);
    image->setScale(Constants::uiScale());
    return image;
}

} // namespace

BtnSelect::Skins BtnSelect::skinsOf(std::string_view name, bool showLabel)
{
    // The table wins over showLabel: "武器" gets "btn_wuqi" with or without a label. Only a name
    // that is not listed reaches the choice on the last line.
    const auto* named = std::find_if(kNamed.begin(), kNamed.end(), [&](const NamedSkins& n) { return n.name == name; });
    if (named != kNamed.end()) return named->skins;
    return showLabel ? kCommon : kOtherWithoutLabel;
}

std::shared_ptr<BtnSelect> BtnSelect::inRow(engine::display::DisplayObjectContainer& page, std::size_t i,
                                            std::string name,
                                            const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                            bool showLabel, double y, Handler selected,
                                            const engine::events::EventDispatcher::Listener& touched)
{
    const double s = qz::common::Constants::uiScale();
    auto toggle = base::make<BtnSelect>(std::move(name), atlas, showLabel);
    // Set before the toggle joins the page, so the handler is in place for the page's first
    // setIsSelect(true).
    toggle->selectedHandler = std::move(selected);
    toggle->addEventListener(engine::events::TouchEvent::TOUCH, touched);
    // The third toggle, i = 2, stands at 30 + 300 = 330 units, times the scale. The pitch is
    // fixed, so a wide label can run into the next toggle.
    toggle->setX((30 + 150 * double(i)) * s);
    toggle->setY(y * s);
    page.addChild(toggle);
    return toggle;
}

BtnSelect::BtnSelect(std::string name, const std::shared_ptr<engine::textures::TextureAtlas>& atlas, bool showLabel)
    : _name(std::move(name))
{
    // Reads _name because the parameter name has already been moved from.
    const Skins skins = skinsOf(_name, showLabel);
    _defaultSkin = skin(skins.defaultSkin, atlas, true);
    addChild(_defaultSkin);

    if (showLabel) {
        const std::int32_t size = fonts::FontSize::NORMAL();
        // The width comes first, since the height is measured for text laid out in that width.
        const double w = QZUtil::getTextWidth(_name, size, false);
        const double h = QZUtil::getTextHeight(w, _name, size, false);
        _descTf = base::make<engine::text::TextField>(std::int32_t(w), std::int32_t(h), _name, "Verdana", size,
                                                      kLabelColor, false);
        _descTf->setX(_defaultSkin->x() + _defaultSkin->width());
        // Centred on the skin in whole pixels; a label taller than the skin goes above it.
        _descTf->setY(base::toInt32(_defaultSkin->y() + _defaultSkin->height() - h) >> 1);
        addChild(_descTf);
    }

    _selectedSkin = skin(skins.selectedSkin, atlas, false);
    // Added last so that it lies over the skin and the label; a child added after it would cover
    // it.
    addChild(_selectedSkin);
    _selectedSkin->setVisible(false);
}

void BtnSelect::setIsSelect(bool value)
{
    _isSelect = value;
    if (_selectedSkin) _selectedSkin->setVisible(value);
    // Called after the flag and the skin have changed, so a handler that asks isSelect() gets the
    // new state. Deselecting is silent, which lets a page clear the other toggles without being
    // called back.
    if (value && selectedHandler) selectedHandler(_name);
}

void BtnSelect::dispose()
{
    // The parts go before the base's dispose. The label is null here for a toggle built without
    // one.
    components::cellPictures::release(_defaultSkin);
    components::cellPictures::release(_descTf);
    components::cellPictures::release(_selectedSkin);
    Sprite::dispose();
}

} // namespace qz::ui::displays::chongzhu
