/*
 * Turns the notice manager's array into a column of cards, leaving the pacing to
 * RowByFrameContainer. The array is read once and its length starts the drawing; each drawn row
 * then makes one card and places it by the card before, so rows must come in ascending order. The
 * finishing step settles the layers and the final height.
 */
#include "qz/ui/displays/notice/GongGaoList.h"

#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/INoticeDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/notice/GongGaoItemRender.h"

#include <utility>

namespace qz::ui::displays::notice {

GongGaoList::GongGaoList(std::shared_ptr<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas)) {}

GongGaoList::~GongGaoList() = default;

void GongGaoList::initialize()
{
    RowByFrameContainer::initialize();
    scrollerProperties()->set("horizontalScrollPolicy", "off");
    const auto* centre = data::ManagerSupport::dataCenter();
    // A missing data centre or notice manager gives null, which the array test below treats like
    // an empty list.
    _items = centre && centre->noticeData ? centre->noticeData->gonggao() : base::Value(nullptr);
    if (_items.isArray() && _items.length() > 0) startDrawing(std::int32_t(_items.length()));
}

void GongGaoList::drawRow(std::int32_t index)
{
    // The list's own width caps the card, so it must be set before the rows are drawn.
    auto card = base::make<GongGaoItemRender>(_items.at(std::size_t(index)), _atlas, width());
    if (index > 0) {
        const auto before = std::dynamic_pointer_cast<GongGaoItemRender>(getElementAt(index - 1));
        if (before) card->setY(before->y() + before->renderHeight() + qz::common::QZUtil::numberDPITransPC(3));
    }
    addElement(card);
}

void GongGaoList::drawn()
{
    unTouchableAllLayer();
    flattenAllLayersExcept({GongGaoItemRender::LAYER_TEXT});
    // This replaces the provisional height the window gave the list.
    setHeight(qz::common::Constants::MainBoardHeight - y() - 15 * qz::common::Constants::RationScreenHeight);
}

void GongGaoList::dispose()
{
    _items = nullptr;
    _atlas.reset();
    RowByFrameContainer::dispose();
}

} // namespace qz::ui::displays::notice
