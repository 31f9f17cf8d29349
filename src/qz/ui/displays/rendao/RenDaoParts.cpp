#include "qz/ui/displays/rendao/RenDaoParts.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RegionStandIn.h"
#include "qz/common/RenDaoItem.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/displays/rendao/RenDaoInfoPopWindow.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::rendao {

std::shared_ptr<engine::text::TextField> itemText(double width, double height, const std::string& text,
                                                  std::int32_t size, std::uint32_t colour, const char* hAlign)
{
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), text, "Verdana", size,
                                                     colour, false);
    field->setHAlign(hAlign);
    field->setTouchable(false);
    return field;
}

std::shared_ptr<kit::layout::VerticalLayout> listLayout(const char* verticalAlign)
{
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setVerticalAlign(verticalAlign);
    layout->setHorizontalAlign("center");
    layout->setGap(qz::common::QZUtil::numberDPITransPC(2));
    return layout;
}

double truncatedHalf(double value)
{
    return std::isfinite(value) ? double(std::int32_t(value) >> 1) : 0;
}

std::shared_ptr<engine::display::Image> regionImage(std::string_view name,
                                                    const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                    std::string_view atlasName, bool touchable)
{
    if (atlas) return qz::common::QZUtil::getImage(name, atlas, touchable);
    auto image = base::make<engine::display::Image>(qz::common::RegionStandIn::missing(atlasName, name));
    image->setTouchable(touchable);
    return image;
}

std::vector<std::string> attributeKeys(const std::string& attType)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = attType.find(';', from);
        out.push_back(attType.substr(from, at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

std::int64_t attributeValue(const qz::common::RenDaoItem& item, std::size_t index)
{
    const std::int64_t steps = std::int64_t(item.level) - 1;
    if (item.spiritType == 0) return item.base + steps * item.addAttribute;
    const auto at = [index](const std::vector<std::int32_t>& list) {
        return index < list.size() ? std::int64_t(list[index]) : 0;
    };
    return at(item.bases) + steps * at(item.addAttributes);
}

std::string attributeText(const qz::common::RenDaoItem& item, std::size_t index)
{
    return "+" + std::to_string(attributeValue(item, index));
}

std::string whiteKey(const std::string& key)
{
    if (key == "attack" || key == "define" || key == "hp" || key == "mp") return key + "_white";
    return key;
}

void openInfo(std::shared_ptr<qz::common::RenDaoItem> item)
{
    qz::ui::common::QZPopUpManager::addPopUp(base::make<RenDaoInfoPopWindow>(std::move(item), "", nullptr), true);
}

void openLevelUp(std::shared_ptr<qz::common::RenDaoItem> item, const char* enterType)
{
    if (auto* rendao = data::manager<data::RenDaoManager>()) {
        rendao->enterType = enterType;
        rendao->chooseForLevelUp(std::move(item));
    }
    data::ManagerSupport::swapPage("0504");
}

} // namespace qz::ui::displays::rendao
