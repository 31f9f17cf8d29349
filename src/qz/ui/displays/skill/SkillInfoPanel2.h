#pragma once
// The skill fragment pop-up ("残卷信息"): the skill detail panel of the skill at level 1 without
// seal slots, with one fragment cell (CanJuanBookCell2 of "ui_icon_canjuan_2") per fragment kind of
// the skill under the picture frame, each with the number held, and the comprehend button turned
// into the merge button: "text_hecheng" when every kind is held (the number of held entries with a
// positive count equals `canjuanType`), else disabled with "text_hecheng_down". Up to four kinds
// lie in one row with equal gaps, five and more in rows of three 98 s apart; the buttons end 108 s
// below the top of the last cell.
//
// The merge closes the panel, shows the busy indicator and asks the fragment manager to merge
// (module 6 action 5); a merge the manager refuses, one being under way, hides the indicator again
// (traced).
//
//   Screens::popUp("SkillInfoPanel2", base::Value::array({skill, 0, "残卷信息", entry}));
//
// Made by name with [skill, index, title, fragment entry {skillId, canjuanType, canjuans: [{id,
// count}]}]. An entry without `canjuanType` gives no cells; the cells stop at nine kinds, the
// most a fragment id can tell apart (traced).
#include "qz/ui/displays/skill/SkillInfoPanel.h"

namespace qz::ui::displays::qiyu {
class CanJuanBookCell2;
}

namespace qz::ui::displays::skill {

class SkillInfoPanel2 : public SkillInfoPanel {
public:
    // The most fragment kinds shown: a fragment id tells its kind by one digit.
    static constexpr std::int32_t kMostKinds = 9;

    explicit SkillInfoPanel2(SkillPtr skill = nullptr, std::int32_t index = 0, std::string title = {},
                             base::Value data = nullptr);

    // Made by name: [skill, index, title, data].
    void construct(const base::Value& args) override;

    // The cell data of kind `kind` (from 1) of a fragment entry: {count, id, skillId, fruitType}.
    static base::Value cellData(const base::Value& entry, std::int32_t kind);
    // The number of held fragment entries (a positive count).
    static std::int32_t heldKinds(const base::Value& entry);

    void onHeChengHandler(engine::events::Event* event);

    const base::Value& fragments() const { return _data; }
    const std::vector<std::shared_ptr<qiyu::CanJuanBookCell2>>& cells() const { return cells_; }
    // Whether the merge button merges.
    bool canMerge() const { return canMerge_; }

    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    base::Value _data;
    AtlasPtr _atlasCanjuanIcon;
    std::vector<std::shared_ptr<qiyu::CanJuanBookCell2>> cells_;
    bool canMerge_ = false;
};

} // namespace qz::ui::displays::skill
