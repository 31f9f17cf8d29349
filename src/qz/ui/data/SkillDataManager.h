#pragma once
// The skills' data manager (DataCenter::skillData): sends the skill module's bag, level-up and
// level-up chance requests and the team module's skill change, merges the server's single skill,
// seal and seal-fragment changes into the stored skill bag ("SkillBagData", the one copy, read
// afresh by every handler) and, for worn items, into the team record ("teamRes", stored without
// delivery), and holds the selection state the skill screens hand to each other.
//
// Its list builders join the bag with the "Skill" table and the "tuoBen" section of "TuoBen" into
// the rows of the skill, seal and seal-fragment lists; every call builds new rows. The skill
// selection and level-up lists follow the skill entry (4) of the list settings (ListRank).
#include "qz/game/dataCenter/managers/ISkillDataManager.h"

#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kit::data {
class ListCollection;
}
namespace qz::net::data::player {
class SkillBagData;
}
namespace qz::skills::effects {
class EffectSet;
}

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class SkillDataManager final : public base::Object, public managers::ISkillDataManager {
public:
    using Bag = managers::Rec<managers::player::SkillBagData>;
    using Skill = managers::Rec<managers::player::SkillData>;
    using List = std::shared_ptr<kit::data::ListCollection>;

    // The skill slot of a member the team screen chose for changing; -1 for none.
    std::int32_t selectSkillPos = -1;
    // The skill whose slot the selection page "0205" fills; that list leaves it out.
    Skill selectSkill;
    // The row (the skill rows' shape) of the skill levelled on the comprehension page.
    base::Value selectThinkSkill = nullptr;
    // The last level-up's skill; the screens put null back when a new comprehension starts.
    Skill thinkResultSkill;
    // Where the comprehension page returns: the skill page "0103", or the team page "02".
    std::string thinkFromPage = "0103";
    // The skill page's last tab: 0 skills, 1 seals, 2 seal fragments.
    std::int32_t skillPageSelectIndex = 0;

    // Requests.
    void requestOpenBag() override;
    void requestLevelUp(std::int32_t teamMember, std::int32_t memberPos, const std::optional<std::string>& uid,
                        const base::Value& consumes);
    void requestLevelUpProb(std::int32_t teamMember, std::int32_t memberPos, const std::optional<std::string>& uid,
                            const base::Value& consumes);
    void requestChangeSkill(std::int32_t teamMember, std::int32_t skillPos, const std::optional<std::string>& uid);

    // Replies.
    void onSkillInfo(const Skill& skill) override;
    void onLevelUp(const Skill& skill) override;
    void onLevelUpProb(const managers::Rec<managers::player::ProbData>& prob) override;
    void onCanjuanNumChange(std::int32_t num) override;
    void updateTaBenData(const managers::Rec<managers::player::ItemData>& seal) override;
    void updateSuiPianData(const managers::Rec<managers::player::SimpleItemData>& fragment) override;

    // The scroll fragments counted by the server's last push.
    std::int32_t getCanjuanNum() const { return _canjuan_num; }
    // Puts a levelled skill back into the bag (every entry of its uid) and refreshes selectThinkSkill.
    void updateLevelUpSkill(const Skill& skill);
    // The comprehension effect's load and end. Nothing plays one, so "SkillLevelUpData" goes out
    // only when a screen calls the end itself.
    void effectloadok();
    void oneEffectStopHandler(std::int32_t index);

    base::Value tanbenToBeSoldIds() const override { return tanbenToBeSoldIds_; }
    void setTanbenToBeSoldIds(base::Value ids) { tanbenToBeSoldIds_ = std::move(ids); }

    // List builders (the atlas goes into seal rows, the pool id into every row).
    List getSkillBagListData(const Bag& bag, const base::Value& atlas, std::int32_t poolid);
    List getSkillSelectListData(const Bag& bag, const base::Value& atlas, std::int32_t poolid, bool useRank,
                                bool descending);
    List getSkillLevelUpListData(const std::optional<std::string>& uid, const Bag& bag, std::int32_t poolid,
                                 bool reverse);
    // Grade -1: every seal; 0-2: grade "A"-"C"; anything else: none.
    List getTaBenBagListData(const Bag& bag, const base::Value& atlas, std::int32_t poolid, std::int32_t grade);
    List getTabenBagListDataByID(const Bag& bag, const base::Value& atlas, std::int32_t poolid, std::int32_t itemId);
    base::Value getTabenBagListDataByID(const base::Value& bag, std::int32_t poolid, std::int32_t itemId) override;
    List getTaBenBagListDataBySkillID(const Bag& bag, const base::Value& atlas, std::int32_t poolid,
                                      std::int32_t skillId);
    // Ordered by the grade letter ("A" first), then by name and slot: the seal picker's list.
    List getUnequipedTaBenBagListDataBySkillID(const Bag& bag, const base::Value& atlas, std::int32_t poolid,
                                               std::int32_t skillId);
    List getTaBenSuiPianBagListData(const Bag& bag, const base::Value& atlas, std::int32_t poolid, std::int32_t grade);

    // Look-ups in the stored bag (false or null without one).
    // {skillType, skillTypeName} of an attribute code; "" and "" for an unknown one.
    static base::Value getSkillProperty(const std::string& type);
    bool isBuffSkill(std::int32_t id) const;
    bool isSkillGot(std::int32_t itemid, std::int32_t level) const;
    bool isTaBenGot(std::int32_t itemid) const;
    Skill getSkillData(std::int32_t itemid, std::int32_t level, std::int32_t teamMember) const override;
    Skill getSkillDataWidthMinLossForPlayer(std::int32_t itemid, std::int32_t level, std::int32_t teamMember) override;

private:
    // A skill row; null when the skill has no "Skill" record.
    base::Value skillRow(const Skill& skill, std::int32_t poolid, bool bagRow) const;
    // The seal rows of the entries `keep` accepts, sorted (with `byGradeLetter` the grade as a
    // letter, "A" first, else as the numeric key that leaves letters in name order).
    template <class Keep>
    List sealRows(const Bag& bag, const base::Value& atlas, std::int32_t poolid, Keep keep, bool byGradeLetter = false);

    std::int32_t _canjuan_num = 0;
    std::shared_ptr<skills::effects::EffectSet> _effectSet;
    base::Value tanbenToBeSoldIds_ = base::Value::array();
};

} // namespace qz::ui::data
