#pragma once
// One fight of a quick battle: "第N次", the gains line ("队伍", "+" experience, "+" silver), the
// members' experience ("队员经验", then "NAME +EXP" lines in pairs meeting at the centre), and the
// item found by chance ("意外获得：" and quantity + "个" + name), when there is one. Rows are
// StageWidth wide and 300 units high and take no taps; new data rebuilds the row from nothing.
// The row is a plain record of WarDataManager::getSuZhanResultInfo: exp, yinbi, itemid, quantity,
// index and duiYuanExp ({role, exp} each).
//
// Decided: a name without a record in the game data is "".
#include "qz/ui/components/QzListRender.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZIconLabel;
}

namespace qz::ui::displays::suzhan {

// A fight's result as the row reads it.
struct SuZhanResultInfo {
    struct RoleExpGain {
        std::int32_t role = 0;
        std::int32_t exp = 0;
    };
    std::int32_t exp = 0;
    std::int32_t yinbi = 0;
    std::int32_t itemid = 0;
    std::int32_t quantity = 0;
    std::int32_t index = 0;
    std::vector<RoleExpGain> duiYuanExp;

    static SuZhanResultInfo from(const base::Value& row);
};

class SuZhanListRender : public components::QzListRender {
public:
    SuZhanListRender();
    ~SuZhanListRender() override;

    double width() const override;
    double height() const override;

    // The name shown for an item found, by its kind.
    static std::string getItemNameByItemId(std::int32_t itemId);
    // The hero's name in the hero manager's records.
    static std::string getRoleNameByRoleId(std::int32_t roleId);

    const std::shared_ptr<engine::text::TextField>& titleText() const { return _titleTf; }
    const std::shared_ptr<engine::text::TextField>& teamText() const { return _duiWuTf; }
    const std::shared_ptr<components::QZIconLabel>& expLabel() const { return _expIconLabel; }
    const std::shared_ptr<components::QZIconLabel>& silverLabel() const { return _yinBiIconLabel; }
    const std::shared_ptr<engine::text::TextField>& membersText() const { return _duiYuanExpTf; }
    const std::shared_ptr<engine::text::TextField>& foundLabel() const { return _yiWaiHuoDeTf; }
    const std::shared_ptr<engine::text::TextField>& foundItem() const { return _yiWaiItem; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& memberLines() const { return _duiYuanVec; }

    void dispose() override;

protected:
    void applyData() override;

private:
    void removeAllDisplay();

    std::shared_ptr<engine::text::TextField> _titleTf;
    std::shared_ptr<engine::text::TextField> _duiWuTf;
    std::shared_ptr<components::QZIconLabel> _expIconLabel;
    std::shared_ptr<components::QZIconLabel> _yinBiIconLabel;
    std::shared_ptr<engine::text::TextField> _duiYuanExpTf;
    std::shared_ptr<engine::text::TextField> _yiWaiHuoDeTf;
    std::shared_ptr<engine::text::TextField> _yiWaiItem;
    std::vector<std::shared_ptr<engine::text::TextField>> _duiYuanVec;
    SuZhanResultInfo _szData;
};

} // namespace qz::ui::displays::suzhan
