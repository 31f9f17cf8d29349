/*
 * Takes the entry list once in initialize and starts the row drawing with its size; rows are then
 * made one index at a time in drawRow, and drawn settles the layers and the height at the end.
 */
#include "qz/ui/displays/setting/HelpPage.h"

#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"

#include <utility>

namespace qz::ui::displays::setting {

HelpPage::HelpPage(std::shared_ptr<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas)) {}

HelpPage::~HelpPage() = default;

void HelpPage::initialize()
{
    RowByFrameContainer::initialize();
    scrollerProperties()->set("horizontalScrollPolicy", "off");
    _items = HelpItemRender::GetHelpItemDatas();
    startDrawing(std::int32_t(_items.size()));
}

void HelpPage::drawRow(std::int32_t index)
{
    auto row = base::make<HelpItemRender>(_items[std::size_t(index)], _atlas);
    // The place comes from this row's own height, so the rows line up only while they share one:
    // index 4 with height 60 and a gap of 3 lands at 4 * 63 = 252.
    row->setY(index * (row->renderHeight() + qz::common::QZUtil::numberDPITransPC(3)));
    addElement(row);
}

void HelpPage::drawn()
{
    unTouchableAllLayer();
    flattenAllLayersExcept({HelpItemRender::LAYER_TEXT});
    setHeight(qz::common::Constants::MainBoardHeight - y() - 1);
}

void HelpPage::dispose()
{
    _items.clear();
    _atlas.reset();
    RowByFrameContainer::dispose();
}

} // namespace qz::ui::displays::setting
