#pragma once
// The stamina recovery query (DataCenter::infoPopData): a top bar hands it its "ui_title" atlas and
// asks (module 3, action 14, an empty request); the answer opens the player state pop-up,
// InfoPopWindow(atlas, answer), modally, unless one is open already.
//
// The pop-up counts only while it is open: one closed by any road (its own close button, or the
// disconnect pop-up closing every pop-up) is out of the way of the next answer. The manager keeps
// no copy of the answer; each tap asks again.
#include "qz/game/dataCenter/managers/IInfoPopDataManager.h"
#include "qz/ui/data/KeptPopUp.h"

#include "base/Object.h"

#include <memory>

namespace engine::display {
class DisplayObject;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class InfoPopDataManager final : public base::Object, public managers::IInfoPopDataManager {
public:
    // The atlas the pop-up is built with; the bar sets it right before it asks. Null until then.
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;

    // Sends the query: the player module's requestTiliRecoverQuery.
    void requestTiliRecoverQuery();
    // Opens InfoPopWindow(_atlas, res) as a modal pop-up unless one is open; a null answer is
    // ignored.
    void onTiliRecoverRes(const managers::Rec<managers::player::TiliRecoverRes>& res) override;

    // The pop-up while it is open; null otherwise.
    std::shared_ptr<engine::display::DisplayObject> pop() const { return pop_.open(); }

private:
    KeptPopUp<engine::display::DisplayObject> pop_;
};

} // namespace qz::ui::data
