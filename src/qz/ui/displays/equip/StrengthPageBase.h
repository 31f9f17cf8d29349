#pragma once
// What the strengthening page "02010201" and its result page "02010202" share: the figures of the
// piece in EquipDataManager::selectEquip (StrengthFigures) and the parts both build alike (the
// title bar "txt_equip_strength", the picture panel with its level dot, attribute and refine
// badge, one value panel of two rows with arrows, the price, and the three buttons).
//
// Figures, with n = the row's `level`, L = its `advanceLevel`, the "ZhuangBei" record Z of its
// `equip_id`: `base` is the piece's attribute at strength 1 (EquipRules::attribute), `gain` what
// one strength level adds at L (the step from strength 1 to 2), the advance rows it read kept as
// `advanceDat`/`advanceDat2`; cost(level) is the "ZhuangBei_strength" price of `level` times
// STRENGTH_MULTI[apt][kind], with its decimals, NaN without a price, a grade 0-4 or a kind 0-2.
//
// Buttons: exit "btn_1"/"btn_1_down"/"txt_exit"; the two strengthen buttons "btn_2",
// "btn_2_down", "btn_disabled", each with its icon and disabled icon; all 180 s wide, the middle
// one centred 30 s below the picture panel, the others 10 s either side. `disable` shows the
// disabled skin and icon and takes the touches away for good (the enabled icon is disposed).
//
// Ownership: owns its parts; dispose removes and disposes every one that is set.
#include "base/Value.h"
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
namespace qz::ui::data {
class EquipDataManager;
}
namespace qz::ui::components {
class EquipBodyCell;
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::equip {

struct StrengthFigures {
    bool piece = false; // a row with a "ZhuangBei" record
    double level = 0, apt = 0, advanceLevel = 0, attr = 0, jingLianLevel = 0;
    double base = 0, gain = 0;
    bool firstGrade = false; // the table's grade 1: no advance rows
    base::Value advanceDat = nullptr, advanceDat2 = nullptr;
    base::Value row = nullptr;

    static StrengthFigures of(const base::Value& row);
    // The price of strengthening from `level`, with its decimals; NaN when there is none.
    double cost(double level) const;
    // The attribute after one more level as the build shows it (refine part included).
    double builtPreview() const;
    // The same as a refresh shows it: one level's gain on the current value (grade 1: the table's
    // value at the next level), no refine part.
    double refreshedPreview() const;
};

// The equipment manager (null when none is installed) and its selectEquip (null then).
data::EquipDataManager* equips();
base::Value selectedPiece();
// 3 x the player's level; 0 without a player.
std::int32_t strengthCap();
// The player's silver against the integer part of `cost` (a cost that is no number asks none).
bool affordable(double cost);
// A number as its text, decimals kept; "" for one that is no number.
std::string numberText(double value);
// The integer part as text ("0" for one that is no number).
std::string integerText(double value);

class StrengthPageBase : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_equip_strength";
    static constexpr const char* PANEL_ATLAS = "ui_infopanel";

    const std::shared_ptr<components::QZButton>& closeBtn() const { return btn_close; }
    const std::shared_ptr<components::QZButton>& strengthBtn() const { return btn_strength; }
    const std::shared_ptr<components::QZButton>& autoBtn() const { return btn_strengthAuto; }
    const std::shared_ptr<engine::text::TextField>& levelTxt() const { return level; }
    const std::shared_ptr<components::QZIconLabel>& attrLabel() const { return lb_attr; }
    const std::shared_ptr<engine::display::Image>& jinglianIcon() const { return _jinglianIcon; }
    const std::shared_ptr<components::QZIconLabel>& priceLabel() const { return price; }
    const std::shared_ptr<engine::text::TextField>& attrLeft() const { return panel_.attrLeft; }
    const std::shared_ptr<engine::text::TextField>& attrRight() const { return panel_.attrRight; }
    const std::shared_ptr<engine::text::TextField>& lvLeft() const { return panel_.lvLeft; }
    const std::shared_ptr<engine::text::TextField>& lvRight() const { return panel_.lvRight; }
    const base::Value& advanceDat() const { return _advanceDat; }
    const base::Value& advanceDat2() const { return _advanceDat2; }

    void dispose() override;

protected:
    explicit StrengthPageBase(std::int32_t type);

    void initialize() override;

    // The value panel's parts, relative to its background.
    struct Panel {
        std::shared_ptr<engine::display::Image> bg, titleBg, title, icon, pointUp, labelLevel, pointDown;
        std::shared_ptr<engine::text::TextField> attrLeft, attrRight, lvLeft, lvRight;
    };

    // The title bar, the picture panel and its parts for the row (nothing of the piece without
    // one).
    void buildPicturePanel(const StrengthFigures& figures);
    // A value panel: background `bgName` at the right, `height` high, at `y`; its title strip and
    // `titleName`; the kind's icon `iconDown` below the top; the two rows of values. `rightWidth`
    // 0 gives the right attribute text the scaled size.
    Panel buildPanel(const char* bgName, double height, double y, const char* titleName, double iconDown,
                     const std::string& attrType, bool scaledRight);
    // The cost caption under the panel's level row and the price `down` below it.
    void buildPrice(const Panel& panel, double down);
    // The three buttons; the strengthen button with `strengthIcon`/`strengthDisabled`.
    void buildButtons(const char* strengthIcon, const char* strengthDisabled);
    // Without a piece: the buttons with exit alone shown and listening (the others hidden and
    // disabled).
    void buildExitOnly(const char* strengthIcon, const char* strengthDisabled);
    // Disabled look and no touches, for the rest of the visit.
    void disable(const std::shared_ptr<components::QZButton>& button);
    bool isDisabled(const std::shared_ptr<components::QZButton>& button) const;
    // "touch" with touchEventHandle.
    void listen(const std::shared_ptr<components::QZButton>& button);
    void unlisten(const std::shared_ptr<components::QZButton>& button);
    void touchEventHandle(engine::events::Event* event);
    virtual void onButton(const components::QZButton* target) = 0;

    // The busy indicator and 5/2 for the row's piece; false (traced) without a row.
    bool sendStrength();
    // The piece's three ids, as the automatic run's order.
    static base::Value orderOf(const base::Value& row);
    // The centre of the button on the stage for its guide step; false when nothing was shown.
    bool showGuideOn(std::int32_t step, const std::shared_ptr<components::QZButton>& target);
    virtual void onFinishGuide() = 0;
    void releasePanel(Panel& panel);

    std::shared_ptr<components::EquipBodyCell> _equipImg;
    std::shared_ptr<components::QZButton> btn_close, btn_strength, btn_strengthAuto;
    std::shared_ptr<engine::display::Image> blackPoint, info_bg, label_need, _jinglianIcon;
    std::shared_ptr<engine::text::TextField> level;
    std::shared_ptr<components::QZIconLabel> lb_attr, price;
    // The preview panel (the lower one on the result page).
    Panel panel_;
    base::Value _advanceDat = nullptr, _advanceDat2 = nullptr;

private:
    std::string strengthOff_;
};

} // namespace qz::ui::displays::equip
