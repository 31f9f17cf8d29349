#pragma once
// The dice treasure hunt's gains window "获得宝物" (frame with a close button, atlas
// "ui_tanbao_second"), opened by the board page on a gains reply after it stored the counts in
// tanbaoData: one TanBaoGainRender per row of TanBaoManager::getGainsData (gold and silver amounts
// received, the times each ninjutsu and material grade, the wish star and the seclusion item were
// gained), in a vertically scrolled list 650 u high. The rows' pictures load through the window's
// texture pool; the list flattens once they have.
//
// Ownership: owns the list and the pool, released by closeWindow.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/components/QzListRender.h"

#include <cstdint>
#include <memory>

namespace base {
class Object;
}
namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QzList;
}

namespace qz::ui::displays::qiyu::tanbao {

class TanBaoGainwidow : public components::QZPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_tanbao_second";

    TanBaoGainwidow();
    ~TanBaoGainwidow() override;

    void closeWindow() override;
    void faceLoadComplete();

    const std::shared_ptr<components::QzList>& list() const { return _list; }
    std::int32_t poolid() const { return _poolid; }

protected:
    void initialize() override;
    void configUI() override;

private:
    std::shared_ptr<components::QzList> _list;
    std::int32_t _poolid = -1;
    std::shared_ptr<base::Object> pool_;
};

// One row: gold or silver with its amount, or a ninjutsu, material or item picture on the icon
// plate with its name and the times gained. A row shown again for another record clears itself
// first.
class TanBaoGainRender : public components::QzListRender {
public:
    TanBaoGainRender();
    ~TanBaoGainRender() override;

    double width() const override;
    double height() const override;
    void removeAll();
    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& nameLabel() const { return _nameLabel; }
    const std::shared_ptr<engine::text::TextField>& contLabel() const { return _contLabel; }
    const std::shared_ptr<engine::display::DisplayObject>& yinbiCell() const { return _yinbiCell; }
    const std::shared_ptr<engine::display::DisplayObject>& yuanbaoCell() const { return _yuanbaoCell; }
    const std::shared_ptr<engine::display::Image>& skillCell() const { return _skillCell; }
    const std::shared_ptr<engine::display::DisplayObject>& riIcon() const { return _riIcon; }
    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }

protected:
    void applyData() override;

private:
    std::shared_ptr<engine::display::DisplayObject> _yinbiCell;
    std::shared_ptr<engine::display::DisplayObject> _yuanbaoCell;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::Image> _frontImg;
    std::shared_ptr<engine::display::Image> _skillCell;
    std::shared_ptr<engine::display::DisplayObject> _riIcon;
    std::shared_ptr<engine::text::TextField> _nameLabel;
    std::shared_ptr<engine::text::TextField> _contLabel;
    const void* shown_ = nullptr;
};

} // namespace qz::ui::displays::qiyu::tanbao
