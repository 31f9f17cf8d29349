#pragma once
// The gate-climbing war's head start, the war cell's view of "xueZhanYesterdayBuffer" (a
// BattleYestodayBuff): yesterday's best stars in one fight and the bonus they buy, shown as sent (0
// included), and four buttons, one an attribute ("big_xue", "big_gong", "big_fang", "big_cha" of the
// host atlas on "prop_skin"), each sending 24/3 {type: "hp", "atk", "def" or "mp"} under the busy
// indicator; they stay enabled. The row is centred, 3 units apart. Its own atlas
// "ui_xuezhan_prop"; see XueZhanView.
#include "qz/ui/displays/qiyu/XueZhanView.h"

#include <array>
#include <memory>
#include <string_view>

namespace engine::events {
class Event;
}
namespace qz::net::data::battle {
class BattleYestodayBuff;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu {

class XueZhanSelectedPropCell_IOS : public XueZhanView {
public:
    static constexpr const char* ATLAS = "ui_xuezhan_prop";

    XueZhanSelectedPropCell_IOS();
    XueZhanSelectedPropCell_IOS(XueZhanAtlas atlas, std::shared_ptr<net::data::battle::BattleYestodayBuff> data);
    ~XueZhanSelectedPropCell_IOS() override;

    // A button of `upSkin` (and `downSkin` when named) of `atlas` whose icon is the picture `iconName`
    // of the host atlas.
    std::shared_ptr<components::QZButton> getButton(const XueZhanAtlas& atlas, std::string_view upSkin,
                                                    std::string_view downSkin, std::string_view iconName);

    void touchHpBtnHandler(engine::events::Event* event);
    void touchAtkBtnHandler(engine::events::Event* event);
    void touchDefendBtnHandler(engine::events::Event* event);
    void touchMpBtnHandler(engine::events::Event* event);
    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& titleField() const { return _titleField; }
    const std::shared_ptr<engine::text::TextField>& propField() const { return _propField; }
    // hp, atk, def, mp.
    std::array<std::shared_ptr<components::QZButton>, 4> buttons() const
    {
        return {_hpBtn, _atkBtn, _defendBtn, _mpBtn};
    }

protected:
    void takeRecord(const base::Value& record) override;
    void build() override;

private:
    static void choose(const char* type);

    std::shared_ptr<engine::text::TextField> _titleField;
    std::shared_ptr<engine::text::TextField> _propField;
    std::shared_ptr<components::QZButton> _hpBtn;
    std::shared_ptr<components::QZButton> _atkBtn;
    std::shared_ptr<components::QZButton> _defendBtn;
    std::shared_ptr<components::QZButton> _mpBtn;
    std::shared_ptr<net::data::battle::BattleYestodayBuff> _data;
};

} // namespace qz::ui::displays::qiyu
