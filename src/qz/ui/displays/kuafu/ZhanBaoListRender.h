#pragma once
// One row of the cross-server battle reports (ZhanBaoView): the challenger against the defender,
// each with the name ("[N区]" + name for a server number N = sid mod 1000 other than 0, cut to 10
// characters), level, rank and one head (the first of its `faces`, an array or a text "id,id"; a
// computer-controlled side, `sid` 0, a plain face on "head_bg", else the hero head of
// 10000000 + face mod 1000000), "vs" between them and "win" on the winner's head: the challenger
// when its rank is the smaller, else the defender; the defender when the challenger's rank is 0;
// the challenger when the defender's is 0. The watch button asks for the report (13/23
// {reportId}) under the busy indicator. Its pictures come from the arena page's atlas
// (ScreenAtlases "PkPage").
//
// Each record rebuilds the whole row; the same record again changes nothing.
#include "qz/ui/components/listRender/RowParts.h"

#include <memory>
#include <string>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::kuafu {

class ZhanBaoListRender : public components::listRender::RecordRow {
public:
    // The characters of a name label shown.
    static constexpr std::int32_t NAME_CHARS = 10;

    ZhanBaoListRender();

    // A side's label: "[N区]" + name for N = sid mod 1000 other than 0, else the name; cut to
    // `chars` characters.
    static std::string nameLabel(const base::Value& side, std::int32_t chars);
    // The first face id of `faces` (an array, or a text of ids joined by ","); 0 without one.
    static std::int32_t firstFace(const base::Value& faces);
    // Whether the challenger won: by the ranks as the row reads them.
    static bool challengerWon(double rank1, double rank2);

    double height() const override;
    void onTrigger(engine::events::Event* event);
    void dispose() override;

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& name1() const { return _name1; }
    const std::shared_ptr<engine::text::TextField>& name2() const { return _name2; }
    const std::shared_ptr<engine::display::DisplayObject>& cell1() const { return _cell_1; }
    const std::shared_ptr<engine::display::DisplayObject>& cell2() const { return _cell_2; }
    const std::shared_ptr<engine::text::TextField>& rank1() const { return _rank1; }
    const std::shared_ptr<engine::text::TextField>& rank2() const { return _rank2; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    const std::shared_ptr<engine::display::Image>& winImg() const { return _winImg; }

protected:
    void applyData() override;

private:
    void clear();

    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _name1;
    std::shared_ptr<engine::text::TextField> _name2;
    std::shared_ptr<components::QZIconLabel> _level1;
    std::shared_ptr<components::QZIconLabel> _level2;
    std::shared_ptr<engine::display::DisplayObject> _cell_1;
    std::shared_ptr<engine::display::DisplayObject> _cell_2;
    std::shared_ptr<engine::text::TextField> _rank1;
    std::shared_ptr<engine::text::TextField> _rank2;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<engine::display::Image> _vsImg;
    std::shared_ptr<engine::display::Image> _winImg;
};

} // namespace qz::ui::displays::kuafu
