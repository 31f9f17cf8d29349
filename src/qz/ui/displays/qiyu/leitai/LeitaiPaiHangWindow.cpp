/*
 * Supplies the fight-report window with its line, its rows and its row class, the first two read
 * from the ring's manager at the time of each call and not stored here.
 */
#include "qz/ui/displays/qiyu/leitai/LeitaiPaiHangWindow.h"

#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiManager.h"
#include "qz/ui/displays/qiyu/leitai/PaiHangListRender.h"

namespace qz::ui::displays::qiyu::leitai {

LeitaiPaiHangWindow::LeitaiPaiHangWindow() : RingListWindow({"title_sczk", 0, 100, 82, true}) {}

LeitaiPaiHangWindow::~LeitaiPaiHangWindow() = default;

std::string LeitaiPaiHangWindow::infoText() const
{
    const auto* ring = data::manager<LeitaiManager>();
    return ring ? ring->getPaiHangInfo() : std::string();
}

std::shared_ptr<kit::data::ListCollection> LeitaiPaiHangWindow::rows(const AtlasPtr& page,
                                                                     const AtlasPtr& numbers) const
{
    const auto* ring = data::manager<LeitaiManager>();
    // Without a manager the result is null, not an empty collection; a manager that has no reply
    // yet gives an empty one.
    return ring ? ring->getPaiHangListData(base::Value(page), base::Value(numbers)) : nullptr;
}

components::QzList::RendererClass LeitaiPaiHangWindow::rowClass() const
{
    // Passes the row type itself, so the list can make its own rows.
    return components::QzList::RendererClass::of<PaiHangListRender>();
}

} // namespace qz::ui::displays::qiyu::leitai
