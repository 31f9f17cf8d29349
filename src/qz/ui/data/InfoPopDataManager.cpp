/*
 * Sends the stamina query and turns its answer into a modal pop-up, with the weak hold pop_
 * deciding whether a new answer may open one.
 */
#include "qz/ui/data/InfoPopDataManager.h"

#include "engine/textures/TextureAtlas.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"

namespace qz::ui::data {

void InfoPopDataManager::requestTiliRecoverQuery()
{
    if (const auto client = ManagerSupport::client("requestTiliRecoverQuery")) {
        client->modPlayer()->requestTiliRecoverQuery();
    }
}

void InfoPopDataManager::onTiliRecoverRes(const managers::Rec<managers::player::TiliRecoverRes>& res)
{
    // pop_ is true only while its window is open, so an answer arriving meanwhile is dropped and
    // the open window is not refreshed.
    if (!res || pop_) return;
    const auto window =
        Screens::make("InfoPopWindow", base::Value::array({_atlas ? base::Value(_atlas) : base::Value(), res}));
    if (!window) return;
    // pop_ does not own the window; the local pointer keeps it alive until addPopUp has it.
    pop_.keep(window);
    common::QZPopUpManager::addPopUp(window, true);
}

} // namespace qz::ui::data
