#pragma once
// The rows of the friends and foes page's list (EnYuanPage): a team's name and level on the plate
// "friend_item_cellSkin" of the page's atlas, and for each list its own button.
//
//   EnYuanItemRenderer      followed teams  no button        tap: AttentionInfoWindow
//   FriendItemRenderer      friends         message          tap: FriendInfoWindow
//   EnemyItemRenderer       foes            kind + challenge tap: EnemyInfoWindow
//   AddFriendItemRenderer   search results  invite           tap: nothing
//
// A row's record is one FriendInfo. Every record rebuilds the whole row (clear() and a fresh
// build), so nothing of the previous one survives, a used invite button's hiding included; a null
// record leaves the row as it was. The row is flattened once built and again after the only later
// change it draws, the invite button's hiding.
//
// Taps: the plate follows its own touches: a touch that ends less than 10 stage pixels sideways of
// where it began opens the row's pop-up, however far it moved up or down; one that ends further
// keeps its beginning until the next touch begins. A button never opens the pop-up; it acts on
// the touch phase "ended" wherever the finger was lifted.
//
// The foes' kinds: type 3 (an event foe) "奇遇仇人" with the counter-attack button, whose fight
// (13/3) returns to this page ("0109"); type 2 (an arena foe) "竞技仇人", whose button goes to the
// arena page "05"; any other type an empty label and a button without skins that does nothing.
//
// Ownership: the row's pictures and texts are its children; the page's atlas and the icon atlas
// are only borrowed.
#include "qz/ui/components/QzListRender.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "base/Point.h"

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
class TouchEvent;
} // namespace engine::events
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::player {
class FriendInfo;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::friend_ {

class EnYuanItemRenderer : public components::QzListRender {
public:
    // The horizontal distance under which an ended touch is a tap, in stage pixels.
    static constexpr double TAP_SLOP = 10;
    // The row's height before its first record, in design units times the row's scale.
    static constexpr double DEFAULT_HEIGHT = 110;

    // The name's font size (before QZUtil::getFontDPI) for a channel flag: 7 for the flags 4 and
    // 504, else 5 on the iOS channels and 7 elsewhere.
    static std::int32_t nameFontSize(std::int32_t platformFlag, bool iosPlatform);

    EnYuanItemRenderer();
    ~EnYuanItemRenderer() override;

    double height() const override;

    virtual void createUI();
    void onTouchHandler(engine::events::Event* event);
    virtual void clear();

    const std::shared_ptr<net::data::player::FriendInfo>& friendData() const { return _friendData; }
    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& tfName() const { return _tfName; }
    const std::shared_ptr<engine::text::TextField>& tfLevel() const { return _tfLevel; }
    const std::shared_ptr<engine::display::Image>& levelIcon() const { return _levelIcon; }
    // The row's button (none for a followed team's row).
    virtual std::shared_ptr<components::QZButton> button() const { return nullptr; }

    void dispose() override;

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

    // A button of the atlas's skins (none for an empty name) placed at the plate's right, added
    // to the row; the caller listens to its touches.
    std::shared_ptr<components::QZButton> makeButton(const char* upSkin, const char* downSkin);
    // Removes the part from the row with disposal and clears it.
    template <class T>
    void drop(std::shared_ptr<T>& part);

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _tfName;
    std::shared_ptr<engine::text::TextField> _tfLevel;
    std::shared_ptr<engine::display::Image> _levelIcon;
    std::shared_ptr<net::data::player::FriendInfo> _friendData;
    bool _flatten = true;
    std::optional<base::Point> _touchBeginPoint;
};

class AddFriendItemRenderer : public EnYuanItemRenderer {
public:
    void createUI() override;
    void clear() override;
    void touchHandler(engine::events::Event* event);
    std::shared_ptr<components::QZButton> button() const override { return _inviteBtn; }

protected:
    void onTouch(engine::events::TouchEvent* event) override;

private:
    std::shared_ptr<components::QZButton> _inviteBtn;
};

class FriendItemRenderer : public EnYuanItemRenderer {
public:
    void createUI() override;
    void clear() override;
    void clickMsgHandler(engine::events::Event* event);
    std::shared_ptr<components::QZButton> button() const override { return _msgBtn; }

protected:
    void onTouch(engine::events::TouchEvent* event) override;

private:
    std::shared_ptr<components::QZButton> _msgBtn;
};

class EnemyItemRenderer : public EnYuanItemRenderer {
public:
    static constexpr const char* EVENT_FOE = "奇遇仇人";
    static constexpr const char* ARENA_FOE = "竞技仇人";

    void createUI() override;
    void clear() override;
    void touchPkBtnHandler(engine::events::Event* event);
    std::shared_ptr<components::QZButton> button() const override { return _pkBtn; }
    const std::shared_ptr<engine::text::TextField>& textType() const { return _textType; }

protected:
    void onTouch(engine::events::TouchEvent* event) override;

private:
    std::shared_ptr<engine::text::TextField> _textType;
    std::shared_ptr<components::QZButton> _pkBtn;
};

} // namespace qz::ui::displays::friend_
