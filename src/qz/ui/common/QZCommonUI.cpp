#include "qz/ui/common/QZCommonUI.h"

#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/Radio.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"

#include <locale>
#include <regex>
#include <string>

namespace qz::ui::common {

namespace {

using components::QZButton;
using components::QZKitControl;
using qz::common::Constants;
using qz::common::QZUtil;

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
bool isLower(char32_t c)
{
    return c >= U'a' && c <= U'z';
}
bool isUpper(char32_t c)
{
    return c >= U'A' && c <= U'Z';
}

// The mail expression as the account forms wrote it: unanchored, with its stray "(w+" kept. Word
// characters are ASCII in the classic locale, and every other character of the pattern is ASCII,
// so matching the UTF-8 bytes finds what matching the text's code units would.
const std::regex& mailExpression()
{
    static const std::regex expression = [] {
        std::regex re;
        re.imbue(std::locale::classic());
        re.assign(R"(\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+(w+([.-]\w+))*)", std::regex::ECMAScript);
        return re;
    }();
    return expression;
}

} // namespace

std::shared_ptr<engine::display::Sprite> QZCommonUI::getNumberImage(
    std::int32_t value, const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view prefix)
{
    const double s = Constants::uiScale();
    auto row = base::make<engine::display::Sprite>();
    double x = 0;
    for (const char c : std::to_string(value)) {
        const std::string name = std::string(prefix) + c;
        const auto image = QZUtil::getImage(name, atlas); // a missing digit shows its stand-in
        image->setScale(s);
        image->setX(x);
        row->addChild(image);
        x += image->width() + 3 * s;
    }
    return row;
}

std::shared_ptr<QZButton> QZCommonUI::getButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                std::string_view upSkin, std::string_view downSkin,
                                                std::string_view upIcon, std::string_view downIcon)
{
    auto button = base::make<QZButton>();
    button->setDefaultSkin(QZUtil::getImage(upSkin, atlas));
    if (!downSkin.empty()) button->setDownSkin(QZUtil::getImage(downSkin, atlas));
    if (!upIcon.empty()) {
        button->setDefaultIcon(QZUtil::getImage(upIcon, atlas));
        // Named after its caption, so that a player's steps can find it ("text_cancel").
        button->setName(std::string(upIcon));
    }
    if (!downIcon.empty()) button->setDownIcon(QZUtil::getImage(downIcon, atlas));
    return button;
}

std::shared_ptr<QZKitControl> QZCommonUI::getItemCell(std::string_view name)
{
    const double s = Constants::uiScale();
    const auto& icons = GameUI::atlas_icon();
    auto cell = base::make<QZKitControl>();
    const auto frame = cell->addStaticImageMXY(icons, "head_5", 0, 0, s, s);
    const auto plate = cell->addStaticImageMXY(icons, "icon_item", 2, 2, s, s);
    const auto picture = cell->addStaticImageMXY(icons, name, 2, 2, s, s);
    for (const auto& image : {frame, plate, picture}) cell->addChild(image);
    return cell;
}

std::shared_ptr<QZKitControl> QZCommonUI::getYuanBaoCell()
{
    return getItemCell("yuanbao");
}
std::shared_ptr<QZKitControl> QZCommonUI::getYuanBaoCellLittle()
{
    return getItemCell("yuanbao_l");
}
std::shared_ptr<QZKitControl> QZCommonUI::getYuanBaoCellBig()
{
    return getItemCell("yuanbao_b");
}
std::shared_ptr<QZKitControl> QZCommonUI::getYuanBaoCellLarge()
{
    return getItemCell("yuanbao_la");
}
std::shared_ptr<QZKitControl> QZCommonUI::getYinBiCell()
{
    return getItemCell("yinbi");
}
std::shared_ptr<QZKitControl> QZCommonUI::getYinBiCellSmall()
{
    return getItemCell("yinbi_s");
}
std::shared_ptr<QZKitControl> QZCommonUI::getYinBiCellBig()
{
    return getItemCell("yinbi_b");
}

std::shared_ptr<kit::controls::Radio> QZCommonUI::getQZRadio(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    const double s = Constants::uiScale();
    auto radio = base::make<kit::controls::Radio>();
    radio->setIconPosition(kit::controls::Button::ICON_POSITION_MANUAL);

    auto area = base::make<engine::display::Image>(qz::common::Assets::BlackTexture());
    area->setScaleX(25);
    area->setScaleY(8);
    area->setAlpha(0);
    area->setTouchable(true);
    radio->setDefaultSkin(area);
    radio->setDefaultSelectedSkin(area);

    auto normal = QZUtil::getImage("radio_normal", atlas);
    normal->setScale(s);
    radio->setDefaultIcon(normal);
    auto selected = QZUtil::getImage("radio_selected", atlas);
    selected->setScale(s);
    radio->setDefaultSelectedIcon(selected);
    return radio;
}

bool QZCommonUI::validateMobile(std::string_view text)
{
    if (!text.empty() && text.front() == '0') text.remove_prefix(1);
    if (text.size() != 11 || text[0] != '1') return false;
    if (text[1] != '3' && text[1] != '5' && text[1] != '8') return false;
    for (std::size_t i = 2; i < text.size(); ++i) {
        if (!isDigit(char32_t(text[i]))) return false;
    }
    return true;
}

bool QZCommonUI::validateMail(std::string_view text)
{
    if (base::utf16::length(text) > kMailMaxLength) return false;
    return std::regex_search(text.begin(), text.end(), mailExpression());
}

std::uint32_t QZCommonUI::getPasswordCounter(std::string_view password)
{
    if (password.empty()) return 0;
    std::int32_t units = 0, digits = 0, others = 0;
    bool lower = false, upper = false;
    for (std::size_t pos = 0; pos < password.size();) {
        const char32_t c = base::utf16::decodeUtf8At(password, pos);
        const std::int32_t width = c > 0xFFFF ? 2 : 1; // a pair of code units, each another character
        units += width;
        if (isDigit(c)) {
            ++digits;
        } else if (isLower(c)) {
            lower = true;
        } else if (isUpper(c)) {
            upper = true;
        } else if (c != U'_') {
            others += width;
        }
    }
    const bool letters = lower || upper;
    std::uint32_t score = units < 5 ? 5 : units < 8 ? 10 : 25;
    score += !letters ? 0 : lower && upper ? 20 : 10;
    score += digits == 0 ? 0 : digits <= 2 ? 10 : 20;
    score += others == 0 ? 0 : others == 1 ? 10 : 25;
    if (digits > 0 && letters) score += others == 0 ? 2 : lower && upper ? 5 : 3;
    return score;
}

} // namespace qz::ui::common
