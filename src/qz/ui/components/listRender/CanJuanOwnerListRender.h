#pragma once
// The rows of the scroll-fragment owner list ("CanjuanOwnerListView"):
//
// - an owner of the wanted fragment: the plate, name, "残卷:" and the fragment's number, level, up
//   to three heads (portraits of face ids for an owner without a server, `sid` 0, else hero heads
//   of the ids less 42000000) and the rob button, which robs the owner through the scroll-fragment
//   manager (the owner's name kept as DataCenter::curSelectPlayerNameCanquan, the opponent the
//   fight's result pop-up names), or, with no will (`yuanqi`) left, asks the arena module about
//   buying more and shows the busy indicator;
// - the last row (`isBtn`): one button that asks for another random set of owners of the skill the
//   manager keeps in selectSkillId.
//
// Each record rebuilds the whole row (every child disposed first); null keeps what is shown. Only
// the button takes taps. The page's atlas comes from ScreenAtlases ("CanjuanOwnerListView").
#include "qz/ui/components/listRender/RowParts.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class CanJuanOwnerListRender : public QzListRender {
public:
    CanJuanOwnerListRender();

    // The fragment's number shown for a `canjuan_id`: its digit of hundred-thousands, 1 for 0.
    static std::int32_t fragmentNumber(double canjuanId);

    double width() const override;
    double height() const override;
    void dispose() override;

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<QZIconLabel>& levelTxt() const { return _levelTxt; }
    const std::shared_ptr<QZButton>& btn() const { return _btn; }
    const std::shared_ptr<engine::text::TextField>& canjuanIdTxt() const { return _canjuanIdTxt; }

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    bool isButtonRow() const;
    void clear();

    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<QZIconLabel> _levelTxt;
    std::shared_ptr<QZButton> _btn;
    std::shared_ptr<engine::text::TextField> _canjuanIdTxt;
};

} // namespace qz::ui::components::listRender
