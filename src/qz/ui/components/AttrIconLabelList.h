#pragma once
// A column of four icon labels for a hero's attribute figures (life, attack, defence, mp), each
// able to show a change beside it: green with "+" when positive, red otherwise.
//
//   auto list = base::make<AttrIconLabelList>(base);   // any object with hp, atk, def, mp
//   list->setData(trainDelta);                          // a RoleAttr of changes
//
// The labels are made when the list first joins the stage, from the record given to the
// constructor; later base records come through refreshBasData (null is ignored), changes through
// setData (null is ignored). A change of 0 empties that change text.
//
// Ownership: owns its labels and change texts.
#include "base/Value.h"
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>

namespace engine::text {
class TextField;
}
namespace qz::net::data::player {
class RoleAttr;
}

namespace qz::ui::components {

class QZIconLabel;

class AttrIconLabelList : public kit::core::KitControl {
public:
    explicit AttrIconLabelList(base::Value data);

    void refreshBasData(const base::Value& data);
    void setData(const std::shared_ptr<const qz::net::data::player::RoleAttr>& attr);
    // A change text for `value`, placed at the label row `y` and added.
    std::shared_ptr<engine::text::TextField> getAttText(std::int32_t value, double y);

    const std::shared_ptr<QZIconLabel>& hpLabel() const { return _hp; }
    const std::shared_ptr<QZIconLabel>& attackLabel() const { return _attack; }
    const std::shared_ptr<QZIconLabel>& defineLabel() const { return _define; }
    const std::shared_ptr<QZIconLabel>& mpLabel() const { return _mp; }
    const std::shared_ptr<engine::text::TextField>& hpAdd() const { return _hpAdd; }
    const std::shared_ptr<engine::text::TextField>& atkAdd() const { return _atkAdd; }
    const std::shared_ptr<engine::text::TextField>& defAdd() const { return _defAdd; }
    const std::shared_ptr<engine::text::TextField>& mpAdd() const { return _mpAdd; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void showChange(const std::shared_ptr<QZIconLabel>& label, std::shared_ptr<engine::text::TextField>& add,
                    const char* field, std::int32_t change);

    std::shared_ptr<QZIconLabel> _attack;
    std::shared_ptr<QZIconLabel> _define;
    std::shared_ptr<QZIconLabel> _hp;
    std::shared_ptr<QZIconLabel> _mp;
    base::Value _data;
    std::shared_ptr<engine::text::TextField> _hpAdd, _mpAdd, _atkAdd, _defAdd;
};

} // namespace qz::ui::components
