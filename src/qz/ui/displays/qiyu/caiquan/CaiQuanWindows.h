#pragma once
// Finger-guessing's three pop-ups, each modal and closed by the back key like its close button
// (each joins the back-key queue when built and leaves it at dispose).
//
// CaiQuanPopWindow (atlas "ui_caiquan_pop"): the opponent "sulwen" with her speech bubble, and
// the rock, scissors and paper buttons, which write 1, 0 and 2 to the data manager's
// `lastCaiQuan`. A throw takes the piece staked for the chosen pair (`caiQuanItemIndex`) by
// CaiQuanDataManager::getItemUid: with none the notice "物品不存在" and the pop-up stays; else the
// busy indicator, the pairs copied (cacheCaiQuanData), the pop-up closed and 29/2 {itemPos, uid}
// sent (uid "" for money). A touch less than 3000 ms after an accepted one is ignored.
//
// CaiQuanResultWindow(isWin, poolId) ("ui_caiquan_pop"): the opponent's remark and what the throw
// gained (a draw or a win: `toId`, lastResult × `toCount`, "txt_get2") or lost (`fromId`,
// `fromCount`, "txt_lose"), read from the copy of the pairs made at the throw; the coin picture
// "icon_yinbi" below the item cell on a gain of money. OK closes it. Its item picture loads into the
// finger-guessing cell's pool (the cell flattens it).
//
// CaiQuanFailedTipWindow(type): "item" ("道具不足", its action leading to the campaign "03") or
// "yuanbao" ("购买失败", the store "06"); any other type shows no title or text and its action only
// closes it. Drawn on the frame's atlas alone.
//
// Made by name too: CaiQuanResultWindow with [isWin, poolId], CaiQuanFailedTipWindow with [type].
//
// Ownership: each owns its widgets.
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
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
namespace qz::ui::components {
class QZButton;
class QZCell;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu::caiquan {

// What the throw pop-up and the result window share: the frame with its close button, the
// stage's width, 670 units high, the atlas "ui_caiquan_pop", the opponent with a speech bubble.
class CaiQuanBubbleWindow : public components::QZPopupWindow, public common::IReturnable {
public:
    static constexpr const char* ATLAS = "ui_caiquan_pop";

    void returnToLastPnl() override;
    void dispose() override;

    const std::vector<std::shared_ptr<engine::display::DisplayObject>>& widgets() const { return allWeidgets_; }
    const std::shared_ptr<engine::text::TextField>& speech() const { return speech_; }

protected:
    CaiQuanBubbleWindow();

    void initialize() override;
    // Queues the window for the back key, then the frame and configUI.
    void initUI() override;
    // The opponent, the bubble and `text` in it; kept in allWeidgets_ in the order picture, bubble,
    // text, tail.
    void addSpeaker(const std::string& text, double textWidth, double textHeight);
    std::shared_ptr<engine::display::DisplayObject> keep(std::shared_ptr<engine::display::DisplayObject> widget);
    std::shared_ptr<engine::textures::TextureAtlas> ownAtlas() const;

    std::vector<std::shared_ptr<engine::display::DisplayObject>> allWeidgets_;
    std::shared_ptr<engine::text::TextField> speech_;

private:
    bool queued_ = false;
};

class CaiQuanPopWindow : public CaiQuanBubbleWindow {
public:
    static constexpr double GUARD_MS = 3000;

    CaiQuanPopWindow();
    ~CaiQuanPopWindow() override;

    void onAction(engine::events::Event* event);
    void dispose() override;

    const std::shared_ptr<components::QZButton>& rock() const { return btnRock_; }
    const std::shared_ptr<components::QZButton>& scissors() const { return btnScissors_; }
    const std::shared_ptr<components::QZButton>& paper() const { return btnPaper_; }

protected:
    void configUI() override;

private:
    std::shared_ptr<components::QZButton> btnRock_;
    std::shared_ptr<components::QZButton> btnScissors_;
    std::shared_ptr<components::QZButton> btnPaper_;
    // The clock of the last accepted touch; none before the first.
    std::optional<std::int32_t> lastTouchTime_;
};

class CaiQuanResultWindow : public CaiQuanBubbleWindow, public data::MadeWithArguments {
public:
    static constexpr const char* WIN_TEXT = "哎呦，运气不错嘛。这些好处你就安心收下吧。";
    static constexpr const char* LOSE_TEXT = "愿赌服输，东西就归我咯。不过，我居然能赢，不会有什么坏事要发生吧。";

    CaiQuanResultWindow(bool isWin = false, std::int32_t poolId = -1);
    ~CaiQuanResultWindow() override;

    // [isWin, poolId]
    void construct(const base::Value& args) override;
    void flatten();
    void dispose() override;

    bool isWin() const { return isWin_; }
    const std::shared_ptr<engine::text::TextField>& itemName() const { return itemName_; }
    const std::shared_ptr<components::QZCell>& icon() const { return icon_; }
    const std::shared_ptr<engine::display::DisplayObject>& coin() const { return coin_; }
    const std::shared_ptr<engine::display::DisplayObject>& title() const { return title_; }
    const std::shared_ptr<components::QZButton>& okButton() const { return ok_; }

protected:
    void configUI() override;

private:
    bool isWin_;
    std::shared_ptr<engine::text::TextField> itemName_;
    std::int32_t poolid_;
    std::shared_ptr<components::QZCell> icon_;
    std::shared_ptr<engine::display::DisplayObject> coin_;
    std::shared_ptr<engine::display::DisplayObject> title_;
    std::shared_ptr<components::QZButton> ok_;
};

class CaiQuanFailedTipWindow : public components::QZPopupWindow,
                               public common::IReturnable,
                               public data::MadeWithArguments {
public:
    explicit CaiQuanFailedTipWindow(std::string type = "");
    ~CaiQuanFailedTipWindow() override;

    // [type]
    void construct(const base::Value& args) override;
    void onClose(engine::events::Event* event);
    void onAction(engine::events::Event* event);
    void returnToLastPnl() override;
    void dispose() override;

    const std::string& type() const { return type_; }
    const std::shared_ptr<engine::text::TextField>& text() const { return text_; }
    const std::shared_ptr<components::QZButton>& closeAction() const { return close_; }
    const std::shared_ptr<components::QZButton>& action() const { return action_; }

protected:
    void initUI() override;
    void configUI() override;

private:
    std::string type_;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> allWeidgets_;
    std::shared_ptr<engine::text::TextField> text_;
    std::shared_ptr<components::QZButton> close_;
    std::shared_ptr<components::QZButton> action_;
    bool queued_ = false;
};

} // namespace qz::ui::displays::qiyu::caiquan
