#pragma once
// A chapter's story dialogue: the lines of its "QuestTalk" record (properties 0, 1, 2, ...), one at
// a time over the dialogue box at the bottom of the screen, with the portrait and name of whoever
// speaks. A line of face 0 is the leader's (the first member of "teamRes"); every other line is the
// one other speaker's, the first non-zero face among lines 0 to 49 (its name: role 10000000 + the
// face mod 52000000). Each ended touch shows the next line; past the last the view closes and the
// next queued pop-up opens. It covers the stage. Made by name with [talkId]: the campaign page's
// story cell opens it, the campaign data manager queues it at the front.
//
// Decided: without a team record the notice "角色数据错误" is shown and the leader's lines show no
// portrait and the name ":"; a role id without a record gives no portrait and an empty name.
#include "base/Value.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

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
namespace kit::core {
class KitControl;
}
namespace qz::common::image {
class ResTextureImageBase;
}

namespace qz::ui::displays::war {

class JuQingView : public UIWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_juqing";
    // The lines scanned for the other speaker.
    static constexpr std::int32_t SCAN_LINES = 50;

    JuQingView();
    explicit JuQingView(std::int32_t talkId);
    ~JuQingView() override;

    // Made by name: [talkId].
    void construct(const base::Value& args) override;

    // The role id of a speaker's face: 10000000 + (face mod 52000000).
    static std::int32_t roleIdOfFace(std::int32_t face);

    double width() const override;
    double height() const override;

    // Shows line `index`, or closes the view (and shows the next queued pop-up) when there is none.
    virtual void showDialog(std::int32_t index);

    std::int32_t talkId() const { return _talkId; }
    std::int32_t talkIndex() const { return _talkIndex; }
    const std::string& myName() const { return _myName; }
    const std::string& npcName() const { return _npcName; }
    const std::shared_ptr<qz::common::image::ResTextureImageBase>& myFace() const { return _myFace; }
    const std::shared_ptr<qz::common::image::ResTextureImageBase>& npcFace() const { return _npcFace; }
    const std::shared_ptr<engine::text::TextField>& dialog() const { return _dialog; }
    const std::shared_ptr<engine::text::TextField>& nameText() const { return _nameTxt; }
    const std::shared_ptr<engine::display::Image>& cloud() const { return _cloud; }
    const std::shared_ptr<kit::core::KitControl>& roleClip() const { return _roleClip; }

    void touchEventHandle(engine::events::Event* event);
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;
    // The pool's callback: the portraits stand on the box, the leader's at the left edge.
    virtual void imgFlatten();

private:
    void readTalk();
    bool hasLine(std::int32_t index) const;

    std::int32_t _talkId = 0;
    std::int32_t _poolid = -1;
    std::int32_t _talkIndex = 0;
    base::Value _data;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<qz::common::image::ResTextureImageBase> _myFace;
    std::shared_ptr<qz::common::image::ResTextureImageBase> _npcFace;
    std::string _myName;
    std::string _npcName;
    std::shared_ptr<engine::text::TextField> _dialog;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::display::Image> _cloud;
    std::shared_ptr<kit::core::KitControl> _roleClip;
    std::shared_ptr<engine::display::Image> _box;
};

} // namespace qz::ui::displays::war
