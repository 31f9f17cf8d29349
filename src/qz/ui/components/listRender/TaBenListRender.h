#pragma once
// The rows of the skill page's seal tabs ("SkillPage"):
//
// - TaBenListRender, one whole seal: its icon, skill and seal names, grade, description and
//   exchange value, and either a check box that picks it for exchange or, when it is attached to a
//   skill (`skillPos` not -1), the attached mark. The pick lives in three places kept in step by
//   setIsselected: the row, the record's `itemSelected` (so that a rebuilt row shows it again) and
//   the skill manager's tanbenToBeSoldIds (the uid, once).
// - TaBenSuiPianListRender, one kind of seal fragment: icon, names, grade, count and either the
//   merge button (enough held) or what is missing. The merge sends the whole seal's id (the
//   fragment's item id + 14000000), module 6, action 17, with the busy indicator shown.
//
// Grades by letter, "A" to "D": images "icon_apt_1" to "icon_apt_4"; exchange values 1250, 500,
// 50, 0; fragments needed 10, 10, 5, 1. Another letter shows no grade image, the value 0 and
// neither the merge button nor a shortfall.
//
// The texts and background are built once; the icon, grade image, mark or check box, value label,
// button and shortfall text are made anew for each record, disposing the ones they replace.
#include "qz/ui/components/listRender/RowParts.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::components {
class LeafCheckBox;
class QZButton;
class QZIconLabel;
class TaBenIcon;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

// A seal grade by its letter ("A" to "D"): its image of the shared icon atlas, its exchange value
// and the fragments a whole seal takes; another letter has no image, the value "0" and needs none.
struct SealGrade {
    const char* letter;
    const char* image;
    const char* value;
    std::int32_t needed;
};
const SealGrade& sealGrade(std::string_view letter);

// The parts the seal rows build once, and the icon and grade image they share.
class TaBenRowBase : public QzListRender {
public:
    double height() const override;
    void dispose() override;

    const std::shared_ptr<TaBenIcon>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& tabenSkillName() const { return _tabenSkillName; }
    const std::shared_ptr<engine::text::TextField>& tabenName() const { return _tabenName; }
    const std::shared_ptr<engine::text::TextField>& descTxt() const { return _descTxt; }
    const std::shared_ptr<engine::display::Image>& aptIcon() const { return _aptIcon; }

protected:
    // Where a row kind differs: the description's width and my, the seal icon's my, the skill
    // name's colour, and whether the row lies on the skill page's plate (else it adds its own).
    struct Look {
        double descWidth;
        double descMy = 125;
        double iconMy = 60;
        std::uint32_t skillNameColor = 0x5C442A;
        bool pagePlate = true;
    };
    explicit TaBenRowBase(const Look& look);
    void initialize() override;
    // The icon and the grade image of the record, replacing the old ones.
    void showSeal(bool isFragment);

    std::shared_ptr<engine::display::DisplayObject> _bg;
    std::shared_ptr<TaBenIcon> _cell;
    std::shared_ptr<engine::text::TextField> _tabenSkillName;
    std::shared_ptr<engine::text::TextField> _tabenName;
    std::shared_ptr<engine::text::TextField> _aptTxt;
    std::shared_ptr<engine::display::Image> _aptIcon;
    std::shared_ptr<engine::text::TextField> _descTxt;

private:
    Look look_;
};

class TaBenListRender : public TaBenRowBase {
public:
    TaBenListRender();

    bool isselected() const { return _isSelected; }
    void setIsselected(bool value);
    void dispose() override;

    const std::shared_ptr<LeafCheckBox>& check() const { return _check; }
    const std::shared_ptr<engine::display::Image>& keyingDone() const { return _keyingDone; }
    const std::shared_ptr<QZIconLabel>& priceIcon() const { return _priceIcon; }

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    std::shared_ptr<engine::display::Image> _keyingDone;
    std::shared_ptr<LeafCheckBox> _check;
    std::shared_ptr<QZIconLabel> _priceIcon;
    bool _isSelected = false;
};

class TaBenSuiPianListRender : public TaBenRowBase {
public:
    TaBenSuiPianListRender();

    // The merge button's "triggered".
    void onHeChengHandler(engine::events::Event* event);
    void dispose() override;

    const std::shared_ptr<QZButton>& mergeBtn() const { return _mergeBtn; }
    const std::shared_ptr<engine::text::TextField>& quantityTxt() const { return _quantityTxt; }

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    std::shared_ptr<QZButton> _mergeBtn;
    std::shared_ptr<engine::text::TextField> _quantityTxt;
};

} // namespace qz::ui::components::listRender
