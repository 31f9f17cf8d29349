#pragma once
// A thanked tutoring's result ("高人指点结果"), opened modal by the events data manager with the 23/2
// reply (a ZhidianGainResult): the master's head (as on the tutoring page) beside the speech panel
// "textSkin" of "ui_zhidian_result" with the parting word, then one row per member of `expGains`
// in two columns (mx 40 for even positions, 340 for odd; a line per pair, HEADER_WIDTH + 20 units
// apart): head, name, "+" experience on the "exp" icon and the level before on the "level" icon,
// with the mark "point" and the level after when the member rose. It sends nothing; the close
// button closes it.
//
// A member the hero records lack shows its head, experience and level without a name (traced).
// Made by name with [res] (the record or its plain object). Its texture pool, taken when the
// content is built, is given back once, at close or dispose.
//
// Ownership: owns its head cells and rows (children).
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::display {
class DisplayObject;
class Sprite;
} // namespace engine::display
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::huodong {
class RoleExp;
class ZhidianGainResult;
} // namespace qz::net::data::huodong
namespace qz::ui::components {
class RoleHeadCell;
}

namespace qz::ui::displays::qiyu {

class ZhiDianResultWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_zhidian_result";
    static constexpr const char* TITLE = "高人指点结果";
    static constexpr const char* PARTING = "无需客气，你的队友们大有长进，还要再接再厉。就此别过 ，以后有缘再见";

    ZhiDianResultWindow();
    explicit ZhiDianResultWindow(std::shared_ptr<net::data::huodong::ZhidianGainResult> res);
    ~ZhiDianResultWindow() override;

    // Made by name: [res].
    void construct(const base::Value& args) override;

    // Builds, adds and returns one member's row.
    std::shared_ptr<engine::display::Sprite> getMemberItem(
        const net::data::huodong::RoleExp& gain, const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
    // The pool's pictures have loaded: every head is flattened.
    void imgLoadComplete();

    void closeWindow() override;
    void dispose() override;

    std::int32_t poolId() const { return _poolId; }
    const std::vector<std::shared_ptr<engine::display::Sprite>>& rows() const { return rows_; }
    const std::vector<std::shared_ptr<components::RoleHeadCell>>& cells() const { return _cells; }

protected:
    void initialize() override;
    void configUI() override;

private:
    void releasePool();

    double HEADER_WIDTH;
    std::int32_t _poolId = -1;
    std::shared_ptr<net::data::huodong::ZhidianGainResult> _data;
    std::vector<std::shared_ptr<components::RoleHeadCell>> _cells;
    std::vector<std::shared_ptr<engine::display::Sprite>> rows_;
};

} // namespace qz::ui::displays::qiyu
