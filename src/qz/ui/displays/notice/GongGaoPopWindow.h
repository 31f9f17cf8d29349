#pragma once
// The announcement board: a modal pop-up with its close button, the stage's height less 65 design
// units, titled as made ("公 告" from the system page and the daily sign-in), over the list of
// today's announcements (GongGaoList, on "ui_bag") at design (35, 100), the window's width less 70
// design units wide. The board reads the notice data manager's list once, as it is built, and
// sends nothing. The close button and the back key close it; closing disposes it.
//
//   Screens::popUp("GongGaoPopWindow", base::Value::array({"公 告"}));   // made by name: [title]
//
// Ownership: owns its list; a texture pool of its own and its place in the back-key queue last
// from its construction to its dispose.
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::notice {

class GongGaoList;

class GongGaoPopWindow : public components::QZPopupWindow, public common::IReturnable, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_bag";

    explicit GongGaoPopWindow(std::string title = {});
    ~GongGaoPopWindow() override;

    // Made by name: [title]; a title that is no text is none.
    void construct(const base::Value& args) override;

    const std::string& title() const { return _title; }
    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<GongGaoList>& list() const { return _content; }

    void returnToLastPnl() override;
    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    void faceLoadComplete();

    std::string _title;
    std::int32_t _poolid = 0;
    std::shared_ptr<engine::textures::TextureAtlas> _thisAtlas;
    std::shared_ptr<GongGaoList> _content;
};

} // namespace qz::ui::displays::notice
