#pragma once
// "家族信息": one guild as a detail reply (BanghuiDetail) describes it, opened modal by the
// join-guild and ranking pages for every "familyDetail" delivery (open). The information box with
// the level on its badge, the name, "人数：" count "/" the member cap of the guild's level (0 for a
// level the table lacks; a count above the cap shown as it is) and the notice; the leader's
// line-up and close buttons under it; the member box with the columns "成员", "职务", "队长级别",
// "竞技排名" over the member list (FamilyInfoRender rows, every second row on a strip).
//
// Line-up: for a leader server id of 0 the notice "该队伍无法查看阵容" and nothing sent, else 9/5
// for the leader; both buttons then close the window, so close only closes. The window takes no
// further data. Made by name with [detail] (the record, or its fields as an object).
//
// Ownership: owns its pictures, buttons and list; the frame atlas goes back with the window.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/family/FamilyTable.h"

#include <memory>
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
namespace qz::net::data::banghui {
class BanghuiDetail;
}
namespace qz::ui::components {
class QzList;
}

namespace qz::ui::displays::family {

class FamilyInfoPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui2_family_infopop";
    static constexpr const char* TITLE = "家族信息";

    FamilyInfoPopWindow();
    explicit FamilyInfoPopWindow(std::shared_ptr<net::data::banghui::BanghuiDetail> detail);
    ~FamilyInfoPopWindow() override;

    // A window for the delivery (the record or its fields), shown modal; an unreadable delivery
    // opens nothing (traced).
    static void open(const base::Value& detail);

    // Made by name: [detail].
    void construct(const base::Value& args) override;

    void onTrdlistener(engine::events::Event* event);
    void closeWindow() override;

    const std::shared_ptr<net::data::banghui::BanghuiDetail>& detail() const { return _data; }
    const std::shared_ptr<components::QZButton>& duixingBtn() const { return _duixingBtn; }
    const std::shared_ptr<components::QZButton>& quitBtn() const { return _quitBtn; }
    const std::shared_ptr<components::QzList>& familyInfoList() const { return _familyInfoList; }
    // The level, the name, the count and the notice.
    const std::vector<std::shared_ptr<engine::text::TextField>>& texts() const { return _texts; }

protected:
    void initialize() override;
    void configUI() override;

private:
    std::shared_ptr<engine::text::TextField> text(double width, double height, const std::string& value,
                                                  std::uint32_t colour, bool bold, const char* hAlign);

    std::shared_ptr<net::data::banghui::BanghuiDetail> _data;
    std::shared_ptr<engine::display::Image> _infoBg;
    std::shared_ptr<engine::display::Image> _levelbg;
    std::shared_ptr<engine::display::Image> _noticebg;
    std::shared_ptr<engine::display::Image> _memberbg;
    std::shared_ptr<components::QZButton> _duixingBtn;
    std::shared_ptr<components::QZButton> _quitBtn;
    std::shared_ptr<components::QzList> _familyInfoList;
    std::vector<std::shared_ptr<engine::text::TextField>> _texts;
    bool _closed = false;
};

// A member row of the information pop-up (FamilyDataManager::getFamilyInfoList): the name's first
// four characters, the post, the level and the arena rank, black and centred in the member columns;
// the strip "cell_bg" under odd rows only, though it sets every row's height. Rows take no taps.
class FamilyInfoRender : public FamilyRowRender {
public:
    FamilyInfoRender();

    // Disposes the strip and the texts and forgets the row.
    void removeAllDis();
    void dispose() override;

    bool stripShown() const;

protected:
    void applyData() override;
};

} // namespace qz::ui::displays::family
