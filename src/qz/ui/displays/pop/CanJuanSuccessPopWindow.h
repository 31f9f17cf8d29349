#pragma once
// The robbery that took a fragment ("获得忍术残卷", 800s high, with a close button), shown while the
// card flip is off: the congratulation naming the skill, the fragment icon (CanJuanBookCell, count
// 1), "NAME残卷之D", the skill's description, "获得数量:1" whatever the reply, and how many
// fragments merge into the skill. Made by name with [robRes] (a CanjuanRobRes) and queued by the
// fragment data manager.
//
// The skill is the "Skill" record of canjuan_id mod 100000 + 21000000 (missing: the names are
// empty); the fragment number D is the id's third digit, empty for an id of fewer than three.
// Every close forgets the remembered robbery target; the build clears canjuanResult.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::canjuan {
class CanjuanRobRes;
}
namespace qz::ui::displays::qiyu {
class CanJuanBookCell;
}

namespace qz::ui::displays::pop {

class CanJuanSuccessPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ICON_ATLAS = "ui_icon_canjuan_2";
    static constexpr const char* PANEL_ATLAS = "ui_popupwindow2";

    CanJuanSuccessPopWindow();
    explicit CanJuanSuccessPopWindow(std::shared_ptr<net::data::canjuan::CanjuanRobRes> robRes);
    ~CanJuanSuccessPopWindow() override;

    // Made by name: [robRes]; written in the ordered log as "CanJuanSuccessPopWindow.new ARGS".
    void construct(const base::Value& args) override;

    // The skill a fragment belongs to: canjuan_id mod 100000 + 21000000.
    static std::int32_t skillIdOf(std::int32_t canjuanId);
    // The fragment's number: the third character of the id's decimal text; "" when it has fewer.
    static std::string fragmentNumberOf(std::int32_t canjuanId);

    const std::shared_ptr<components::QZButton>& exitButton() const { return _btnExit; }
    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<qiyu::CanJuanBookCell>& canzhangCell() const { return _canzhangCell; }
    const std::shared_ptr<engine::text::TextField>& canjuanName() const { return _canjuanName; }
    const std::shared_ptr<engine::text::TextField>& skillDesc() const { return _skillDesc; }
    const std::shared_ptr<engine::text::TextField>& canjuanDesc() const { return _canjuanDesc; }
    const std::shared_ptr<engine::text::TextField>& canjuanCount() const { return _canjuanCount; }

    // Forgets the remembered robbery target, then closes.
    void closeWindow() override;
    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    void touchEventHandle(engine::events::Event* event);

    std::shared_ptr<components::QZButton> _btnExit;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<net::data::canjuan::CanjuanRobRes> _data;
    std::shared_ptr<qiyu::CanJuanBookCell> _canzhangCell;
    std::shared_ptr<engine::text::TextField> _canjuanName;
    std::shared_ptr<engine::text::TextField> _skillDesc;
    std::shared_ptr<engine::text::TextField> _canjuanDesc;
    std::shared_ptr<engine::text::TextField> _canjuanCount;
    std::shared_ptr<engine::textures::TextureAtlas> _iconAtlas;
};

} // namespace qz::ui::displays::pop
