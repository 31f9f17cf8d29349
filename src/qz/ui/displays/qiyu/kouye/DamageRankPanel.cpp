#include "qz/ui/displays/qiyu/kouye/DamageRankPanel.h"

#include "qz/common/Constants.h"
#include "qz/game/handlers/PlaceholderPanel.h"
#include "qz/ui/displays/qiyu/kouye/PaiHangData.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu::kouye {

namespace {

using qz::common::Constants;

constexpr std::uint32_t kTint = 0x5E2A3A;

double unit()
{
    const double u = Constants::uiScale();
    return std::isfinite(u) && u > 0 ? u : 1;
}

} // namespace

DamageRankPanel::DamageRankPanel(std::vector<std::shared_ptr<PaiHangData>> entries) : _entries(std::move(entries))
{
    drawUI();
}

DamageRankPanel::~DamageRankPanel() = default;

std::vector<std::string> DamageRankPanel::labels() const
{
    std::vector<std::string> out;
    for (const auto& row : _rows)
        if (const auto* panel = dynamic_cast<const game::handlers::PlaceholderPanel*>(row.get()))
            out.push_back(panel->label());
    return out;
}

void DamageRankPanel::drawUI()
{
    removeDisplay();
    const double u = unit();
    const double width = std::floor(Constants::StageWidth - 40 * u), height = std::floor(kRowHeight * u);
    double y = 0;
    for (const auto& entry : _entries) {
        if (!entry) continue;
        auto panel = base::make<game::handlers::PlaceholderPanel>(width, height, kTint,
                                                                  "DamageRankPanel #" + std::to_string(entry->index) +
                                                                      " pid " + std::to_string(entry->playerid) + " s" +
                                                                      std::to_string(entry->serverid));
        panel->setY(y);
        y += height;
        addChild(panel);
        _rows.push_back(std::move(panel));
    }
}

void DamageRankPanel::removeDisplay()
{
    for (const auto& row : _rows) row->removeFromParent(true);
    _rows.clear();
}

void DamageRankPanel::dispose()
{
    removeDisplay();
    Sprite::dispose();
}

} // namespace qz::ui::displays::qiyu::kouye
