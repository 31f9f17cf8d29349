/*
 * Turns a list of ranking entries into a column of text and icon lines while the panel is being
 * constructed. drawUI measures each piece of text, places it after the one before and records the
 * line's four objects in _disArr; lines reads the texts back out of the same array, and
 * removeDisplay empties its slots. The array must therefore keep its groups of four in the order
 * name, icon, level, damage.
 */
#include "qz/ui/displays/qiyu/kouye/DamageRankPanel.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/displays/qiyu/kouye/PaiHangData.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::qiyu::kouye {

namespace {

using engine::text::TextField;
using qz::common::Constants;
using qz::common::QZUtil;

constexpr std::uint32_t kYellow = 0xFFFF66;

std::shared_ptr<TextField> lineText(std::int32_t width, std::int32_t height, const char* hAlign,
                                    const std::string& text)
{
    auto field = base::make<TextField>(width, height, "", "Verdana", fonts::FontSize::NORMAL(), kYellow, false);
    field->setHAlign(hAlign);
    field->setVAlign("center");
    field->setText(text);
    return field;
}

// The shared icon atlas, or its name until the interface root has loaded it.
QZUtil::AtlasArg icons()
{
    const auto& atlas = qz::common::GameUIAtlases::inst().atlas_icon;
    return atlas ? QZUtil::AtlasArg(atlas) : QZUtil::AtlasArg(std::string("ui_icon"));
}

} // namespace

DamageRankPanel::DamageRankPanel(std::optional<Entries> data) : _dgData(std::move(data))
{
    drawUI();
}

DamageRankPanel::~DamageRankPanel() = default;

std::vector<std::string> DamageRankPanel::lines() const
{
    std::vector<std::string> out;
    const auto text = [](const std::shared_ptr<engine::display::DisplayObject>& part) {
        const auto* field = dynamic_cast<const TextField*>(part.get());
        return field ? field->text() : std::string();
    };
    // Steps by whole groups of four and leaves out slot i + 1, the icon. A null first slot marks a
    // removed line, which is skipped.
    for (std::size_t i = 0; i + 3 < _disArr.size(); i += 4)
        if (_disArr[i]) out.push_back(text(_disArr[i]) + " " + text(_disArr[i + 2]) + " " + text(_disArr[i + 3]));
    return out;
}

void DamageRankPanel::drawUI()
{
    // Without a vector nothing is touched, not even what is already drawn.
    if (!_dgData) return;
    removeDisplay();
    const double W = Constants::StageWidth, s = Constants::uiScale();
    const std::int32_t size = std::int32_t(fonts::FontSize::NORMAL());
    // Counts the lines drawn, not the entries, so a null entry leaves no gap: for A, null, B the
    // lines are 0 and 1. It is also the number of icons placed so far, and so the child index at
    // which the next icon goes in, above the other icons and below the texts.
    std::int32_t line = 0;
    for (const auto& entry : *_dgData) {
        if (!entry) continue;
        const std::string T = std::to_string(entry->index) + "." + entry->playerName.value_or("");
        const auto h = std::int32_t(QZUtil::getTextHeight(W, T, size, false));
        const double top = double(line) * h;

        auto name = lineText(std::int32_t(QZUtil::getTextWidth(T, size, false)), h, "center", T);
        name->setY(top);
        addChild(name);

        auto icon = QZUtil::getImage("icon_level", icons(), false);
        icon->setScale(s);
        icon->setX(name->x() + name->width() + 50 * s);
        icon->setY(top + 5 * s);
        // The icons go below every text, in line order: the flattened panel then draws all icons
        // from their atlas at once and all texts together, not two textures a line.
        addChildAt(icon, line);

        const std::string L = std::to_string(entry->level);
        auto level = lineText(std::int32_t(QZUtil::getTextWidth(L, size, false)), h, "left", L);
        level->setX(icon->x() + icon->width() + 5 * s);
        level->setY(top);
        addChild(level);

        const std::string D = std::to_string(entry->hurt);
        auto damage = lineText(std::int32_t(QZUtil::getTextWidth(D, size, false)), h, "left", D);
        damage->setX(level->x() + level->width() + 50 * s);
        damage->setY(top);
        addChild(damage);

        _disArr.insert(_disArr.end(), {name, icon, level, damage});
        ++line;
    }
    flatten();
}

void DamageRankPanel::removeDisplay()
{
    // The slot is null before the object is removed, and the slots themselves stay, so lines drawn
    // later are appended behind them.
    for (auto& part : _disArr)
        if (part) std::exchange(part, nullptr)->removeFromParent(true);
}

void DamageRankPanel::dispose()
{
    removeDisplay();
    Sprite::dispose();
}

} // namespace qz::ui::displays::qiyu::kouye
