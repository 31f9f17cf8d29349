#pragma once
// A skill-fragment page of the event hubs ("04", and "09" beside the contests): up to eight skills
// of which fragments are held, in two lines of four rows (SuiPianCell) under the page's title, over
// a background that covers the page. The hub makes one per page record of the fragment manager
// (CanJuanDataManager::getCanJuanList: {type "canjuan", pageid, skills: [{name, apt, skillId,
// count, canjuans, canjuanType, color}]}) and drives it by the hub cell contract:
//
// - Built when the hub wants the display and the atlases "ui_canjuan2" and "ui_icon_canjuan_2" are
//   in, whichever comes second; stripped (rows disposed, the record kept) far from the page shown.
// - setData (the hub's "CanjuanSkill", whatever the key): the first row of that `skill_id` shows the
//   reply; a reply for a skill not on the page, or while the rows do not exist, changes nothing.
// - updateData (the hub's rebuild): the page is rebuilt from the new record at once, also far from
//   the page shown.
//
// Layout, in units of the screen's scale: the title at G + 5 from the top, G = (page height − top
// bars − title height − 610) × 0.25 (0 when negative); the rows from 5 below the title and G, each
// at left + (i mod 4) × 150, the lines G + 300 apart, left-aligned on a block of 560 centred on the
// stage.
//
// Opened alone (not a page of a list), the page takes the stage width and the hub's page height and
// builds when it reaches the stage. Its texture pool (the rows' skill pictures) is given back at
// dispose.
//
// Ownership: owns its rows while built, and its record.
#include "base/Point.h"
#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/qiyu/HubCell.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
class SkillIcon;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu {

// One skill of a fragment page: the skill's icon, the fragment kinds held out of its set
// ("2/4"), the finished books held on a badge (none while 0), the name plate with the first four
// characters of the name, and one button: snatch while the set is incomplete, merge once it is.
//
// - Snatch: nothing while a merge is under way; otherwise the skill is handed over to the owners
//   page (the hand-over "selectSkillId") and the page switches to "0401".
// - Merge: the busy indicator, then the fragment manager's merge (6/5 {skill_id}).
// - A tap on the icon (an end less than 10 stage pixels sideways from its start; moves are not
//   looked at) opens the skill's fragment pop-up "残卷信息" (SkillInfoPanel2 at level 1), modal.
// - A reply (updateView) shows its kinds and books; a complete set turns the button into a merge
//   button, while an incomplete one leaves the button as it is (a merge button stays until the
//   page is built again).
//
// A fragment counts when held (`count` above 0) and its number, the third character of its id, is
// at most the set's size `canjuanType`. Entries and fragments are read as plain objects or records.
class SuiPianCell : public engine::display::Sprite {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    SuiPianCell(AtlasPtr atlas, base::Value entry, std::int32_t poolId, AtlasPtr iconAtlas);
    ~SuiPianCell() override;

    // Shows a reply for this row's skill (a CanjuanSkill or its fields).
    void updateView(const base::Value& skill);
    // The fragment kinds held of the set.
    std::int32_t getCanJuanCount() const;
    // The skill picture arrived: the icon is flattened.
    void updateHeader();

    void onTouch(engine::events::Event* event);
    void onHeChengHandler(engine::events::Event* event);
    void onQiangDuoHandler(engine::events::Event* event);

    const base::Value& data() const { return _data; }
    // Whether the button merges (else it snatches).
    bool merges() const { return merges_; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    const std::shared_ptr<components::SkillIcon>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& countField() const { return _countField; }
    const std::shared_ptr<engine::text::TextField>& skillCountField() const { return _skillCountField; }
    const std::shared_ptr<engine::display::Image>& countBg() const { return _countBg; }
    const std::shared_ptr<engine::display::Image>& nameSkin() const { return _nameSkin; }
    const std::shared_ptr<engine::text::TextField>& nameField() const { return nameField_; }

    void dispose() override;

    // The touch followed on the icon, -1 when none.
    std::int32_t touchPointID = -1;

private:
    void drawButton();
    void drawSkillCountIcon();
    void dropSkillCount();
    double canjuanType() const;

    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<components::SkillIcon> _cell;
    std::shared_ptr<engine::text::TextField> _countField;
    std::shared_ptr<engine::text::TextField> _skillCountField;
    std::shared_ptr<engine::display::Image> _countBg;
    std::shared_ptr<engine::display::Image> _nameSkin;
    std::shared_ptr<engine::text::TextField> nameField_;
    base::Value _data;
    AtlasPtr _atlas;
    AtlasPtr _iconAtlas;
    std::optional<base::Point> _touchBeginPoint;
    bool merges_ = false;
};

class CanJuanCell2 : public HubCell, public data::FireCellCalls, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_canjuan2";
    static constexpr const char* ICON_ATLAS = "ui_icon_canjuan_2";
    // The rows of one line.
    static constexpr std::int32_t kPerLine = 4;

    explicit CanJuanCell2(base::Value record = nullptr);
    ~CanJuanCell2() override;

    // Made by name: [record].
    void construct(const base::Value& args) override;
    // A reply for one skill ("CanjuanSkill"); the key is not looked at.
    void setData(std::string_view key, const base::Value& data) override;
    // The fragment pages ask for nothing as they come into view.
    void requestOpen() override {}
    // The hub's new record for this page: rebuilt from it at once. Null changes nothing.
    void updateData(const base::Value& record) override;
    // The texture pool's pictures are in: every row's icon is flattened.
    void imageLoaded();

    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;

    const base::Value& data() const { return _data; }
    // The rows in page order; none while the display is dropped.
    const std::optional<std::vector<std::shared_ptr<SuiPianCell>>>& cells() const { return _cells; }
    const std::shared_ptr<engine::display::Image>& background() const { return bg_; }
    const std::shared_ptr<engine::display::Image>& title() const { return title_; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void drawView();

    base::Value _data;
    std::optional<std::vector<std::shared_ptr<SuiPianCell>>> _cells;
    std::shared_ptr<engine::display::Image> bg_;
    std::shared_ptr<engine::display::Image> title_;
};

} // namespace qz::ui::displays::qiyu
