#pragma once
// The talent pop-up of the awakening page: shown when the member's current gate is full (level
// 240), it names the talent that opening the gate gives ("恭喜队长获得技能：" and its name) over
// its description, and its confirm button asks the server to open the gate for the member shown
// (38/3 for TeamDataManager::selectPlayerId), then closes without waiting for the reply.
//
//   QZPopUpManager::addPopUp(base::make<TelantPopWindow>(""), true);   // TrainPage's open button
//
// The talent is the one of the shared BaMenManager's practice state (the page that stored last):
// entry `step` of "defaultActiveTalents" names a record of "talent". Without state, id or record
// the name and description are empty (traced) and the confirm still sends.
//
// The close button and the back key (the pop-up joins the back-key queue when made, and leaves it
// when disposed) close it without a request. 548 units high, the standard width.
//
// Ownership: owns its children and its texture-pool entry; the atlases are the atlas manager's.
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::displays::qiyu::bamen {
class BaMenManager;
}

namespace qz::ui::displays::team {

class TelantPopWindow : public components::QZPopupWindow, public common::IReturnable, public data::MadeWithArguments {
public:
    static constexpr const char* ABOUT_ATLAS = "ui_about";
    static constexpr const char* POP_ATLAS = "ui3_xiulian_pop";
    static constexpr const char* HEADING = "恭喜队长获得技能：";

    explicit TelantPopWindow(std::string title = "");
    ~TelantPopWindow() override;

    // Made by name: [title], or none.
    void construct(const base::Value& args) override;

    const std::shared_ptr<engine::display::Image>& contentBackground() const { return _contentBG; }
    const std::shared_ptr<engine::text::TextField>& titleText() const { return _titleText; }
    const std::shared_ptr<engine::text::TextField>& contentText() const { return _contentText; }
    const std::shared_ptr<components::QZButton>& confirmButton() const { return _btnCanwu; }
    std::int32_t poolId() const { return _poolid; }

    // A single ended touch of the confirm button sends the practice and closes.
    void touchEventHandle(engine::events::Event* event);
    // The back key: closes.
    void returnToLastPnl() override;
    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    std::string _title;
    std::int32_t _poolid = 0;
    std::shared_ptr<qiyu::bamen::BaMenManager> _handle;
    std::shared_ptr<engine::textures::TextureAtlas> _thisAtlas;
    std::shared_ptr<engine::textures::TextureAtlas> _popAtlas;
    std::shared_ptr<engine::display::Image> _contentBG;
    std::shared_ptr<engine::text::TextField> _titleText;
    std::shared_ptr<engine::text::TextField> _contentText;
    std::shared_ptr<components::QZButton> _btnCanwu;
};

} // namespace qz::ui::displays::team
