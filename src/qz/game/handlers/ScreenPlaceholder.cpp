#include "qz/game/handlers/ScreenPlaceholder.h"

#include "engine/core/RenderSupport.h"
#include "engine/display/Quad.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "qz/common/Services.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"

#include <utility>

namespace qz::game::handlers {

namespace {

constexpr std::uint32_t kBoxColor = 0x2E3440;
constexpr std::uint32_t kEdgeColor = 0x88C0D0;
constexpr std::uint32_t kNameColor = 0xECEFF4;
constexpr double kEdge = 2;
constexpr double kNameSize = 16; // the built-in font at twice its size

struct Journal {
    std::deque<ScreenPlaceholder::Delivery> deliveries;
};

Journal& journalService()
{
    return common::Services::get<Journal>();
}

std::shared_ptr<engine::display::Quad> box(double x, double y, double width, double height, std::uint32_t color)
{
    auto quad = base::make<engine::display::Quad>(width, height, color);
    quad->setX(x);
    quad->setY(y);
    return quad;
}

} // namespace

const std::deque<ScreenPlaceholder::Delivery>& ScreenPlaceholder::journal()
{
    return journalService().deliveries;
}

ScreenPlaceholder::ScreenPlaceholder(std::string_view screenName) : screenName_(screenName)
{
    addChild(box(0, 0, WIDTH, HEIGHT, kBoxColor));
    addChild(box(0, 0, WIDTH, kEdge, kEdgeColor));
    addChild(box(0, HEIGHT - kEdge, WIDTH, kEdge, kEdgeColor));
    addChild(box(0, 0, kEdge, HEIGHT, kEdgeColor));
    addChild(box(WIDTH - kEdge, 0, kEdge, HEIGHT, kEdgeColor));
}

ScreenPlaceholder::~ScreenPlaceholder() = default;

bool ScreenPlaceholder::inStage() const
{
    return stage() != nullptr;
}

void ScreenPlaceholder::setData(std::string_view key, const base::Value& data)
{
    base::Value stored;
    if (const auto handle = common::Services::find<GameHandle>(); handle && handle->data())
        stored = handle->data()->getDataByType(key);
    auto& deliveries = journalService().deliveries;
    if (deliveries.size() == kJournalLength) deliveries.pop_front();
    deliveries.push_back(Delivery{screenName_, std::string(key), data, std::move(stored)});
}

void ScreenPlaceholder::render(engine::core::RenderSupport& support, double parentAlpha)
{
    if (!label_) {
        label_ = base::make<engine::text::TextField>(int(WIDTH - 4 * kEdge), int(HEIGHT - 4 * kEdge), screenName_,
                                                     engine::text::BitmapFont::MINI, kNameSize, kNameColor);
        label_->setX(2 * kEdge);
        label_->setY(2 * kEdge);
        label_->setTouchable(false);
        addChild(label_);
    }
    Sprite::render(support, parentAlpha);
}

} // namespace qz::game::handlers
