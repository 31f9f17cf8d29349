/*
 * Supplies the shared list window with the ranking's title, line, rows and row renderer; it never
 * calls refill, so what it reads while building is what it keeps showing.
 */
#include "qz/ui/displays/qiyu/leitai/LeitaiTopPaiHangWindow.h"

#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiManager.h"
#include "qz/ui/displays/qiyu/leitai/TopPaiHangListRender.h"

namespace qz::ui::displays::qiyu::leitai {

// The line's box is 100 units high from 82 down, so it ends at 182, just where the base places the
// list. The final true makes the close remove the rebate pop-up as well.
LeitaiTopPaiHangWindow::LeitaiTopPaiHangWindow() : RingListWindow({"title_bd", 0, 100, 82, true}) {}

LeitaiTopPaiHangWindow::~LeitaiTopPaiHangWindow() = default;

std::string LeitaiTopPaiHangWindow::infoText() const
{
    const auto* ring = data::manager<LeitaiManager>();
    return ring ? ring->getTopPaiHangInfo() : std::string();
}

std::shared_ptr<kit::data::ListCollection> LeitaiTopPaiHangWindow::rows(const AtlasPtr& page,
                                                                        const AtlasPtr& numbers) const
{
    const auto* ring = data::manager<LeitaiManager>();
    return ring ? ring->getTopPaiHangListData(base::Value(page), base::Value(numbers)) : nullptr;
}

components::QzList::RendererClass LeitaiTopPaiHangWindow::rowClass() const
{
    return components::QzList::RendererClass::of<TopPaiHangListRender>();
}

} // namespace qz::ui::displays::qiyu::leitai
