#pragma once
// One row of the world boss's ranking window (KouYePaiHangWindow), drawn from one PaiHangData entry
// (or a plain object of its fields) in the form of its `type`:
//
// - "desc": a centred brown text on the last result, from the data centre's "kouYeLaiXiOpen":
//   "40级寇野，经过12分钟被青山击杀。伤害血量的前十名可获得礼包。" (minutes floored), or
//   "暂时没有排行，赶快去击杀寇野！" while nobody dealt the last hit;
// - "worldBossDesc": the same with the player's own result, from the world-boss manager's summary;
// - "content": a player's line on "rank_bg" (the stage less 60 units wide, 150 high): the place in
//   the battle-number font (index 1 and up) or the "last_kill" mark (index 0), the name after it
//   (25 units after a place, 5 after the mark), "伤害：" and the damage below, the level icon and the
//   level after the name, and the line-up button at the right end, which asks for the player's
//   line-up (9/5) or, for a player of server 0, shows "该队伍无法查看阵容".
//
// Either text row without its record stays empty and 150 units high. A "content" entry without its
// `atlas` draws its texts, level icon and place but no background, mark or button (traced). Any
// other type draws nothing. Every entry draws the row anew, the same one again included, and ends
// with flatten().
//
// The ring's ranking has a row of the same unqualified name: lists take this one by reference.
//
// Ownership: owns the parts it drew; removeDisplay disposes them (again: nothing more).
#include "qz/ui/components/QzListRender.h"

#include <memory>
#include <optional>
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
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu::kouye {

class PaiHangData;

class PaiHangListRender final : public components::QzListRender {
public:
    PaiHangListRender();
    ~PaiHangListRender() override;

    double width() const override;
    double height() const override;
    void dispose() override;

    // The line-up button's "triggered": only for the row's own button and entry.
    void showZhenRong(engine::events::Event* event);
    void removeDisplay();

    // The text of a "desc" row over the open information, and of a "worldBossDesc" row over the
    // summary, as plain objects or records; null without one.
    static std::optional<std::string> descText(const base::Value& openInfo);
    static std::optional<std::string> summaryText(const base::Value& summary);

    const std::shared_ptr<PaiHangData>& entry() const { return _phData; }
    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::display::Image>& rank() const { return _rank; }
    const std::shared_ptr<engine::text::TextField>& rank2() const { return _rank2; }
    const std::shared_ptr<engine::text::TextField>& name() const { return _name; }
    const std::shared_ptr<engine::text::TextField>& hurt() const { return _hurt; }
    const std::shared_ptr<engine::display::Image>& levelIcon() const { return _levelIcon; }
    const std::shared_ptr<engine::text::TextField>& levelLabel() const { return _levelLabel; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }

protected:
    void applyData() override;

private:
    void drawText(const std::string& text);
    void drawContent();

    std::shared_ptr<PaiHangData> _phData;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::Image> _rank;
    std::shared_ptr<engine::text::TextField> _rank2;
    std::shared_ptr<engine::text::TextField> _name;
    std::shared_ptr<engine::text::TextField> _hurt;
    std::shared_ptr<engine::display::Image> _levelIcon;
    std::shared_ptr<engine::text::TextField> _levelLabel;
    std::shared_ptr<components::QZButton> _btn;
};

} // namespace qz::ui::displays::qiyu::kouye
