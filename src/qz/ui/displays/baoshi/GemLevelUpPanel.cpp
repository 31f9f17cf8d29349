#include "qz/ui/displays/baoshi/GemLevelUpPanel.h"

#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::baoshi {

using qz::common::Constants;

GemLevelUpPanel::GemLevelUpPanel(std::shared_ptr<engine::textures::TextureAtlas>)
{
    const double s = Constants::uiScale();
    label_ = base::make<engine::text::TextField>(std::int32_t(Constants::StageWidth - 60 * s), std::int32_t(60 * s),
                                                 "GemLevelUpPanel", "Verdana", fonts::FontSize::NORMAL(), 0x000000);
    label_->setHAlign("center");
    label_->setTouchable(false);
    addChild(label_);
}

GemLevelUpPanel::~GemLevelUpPanel() = default;

void GemLevelUpPanel::showList(const base::Value& bag)
{
    data::recordScreenCall("GemLevelUpPanel", "showList", bag);
}

void GemLevelUpPanel::dispose()
{
    if (label_) label_->removeFromParent(true);
    label_.reset();
    Sprite::dispose();
}

} // namespace qz::ui::displays::baoshi
