#pragma once
// The guild's applications ("0508", from the guild home's management button, which every member
// sees; built anew on every entry). Once its atlas is in it builds the title "txt_familyshenqing",
// the column headers "申请队伍", "等级", "竞技排名", the clouds and separator, the buttons reject
// all, by level and by arena rank, the list of FamilyShenQingRender rows and back, then asks for
// the applicants (34/25).
//
// - "familyGuanli": its `members` kept (none: an empty list) and shown by level, lowest first;
// - by arena rank / by level: the kept applicants again, best rank first / lowest level first;
//   sorting sends nothing;
// - reject all: for the leader or a deputy (FamilyDataManager::myRank 1 or 2) the list and the
//   kept applicants emptied at once, then 34/24; for any other post "你没有权限" and nothing else;
// - back: "0506".
//
// Ownership: owns its title, buttons and list.
#include "qz/ui/displays/UIWindow.h"
#include "qz/ui/displays/family/FamilyTable.h"

#include <memory>

namespace engine::events {
class Event;
}
namespace qz::ui::components {
class QZButton;
class QZTitlePanel;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::family {

class FamilyShenQingPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui2_family_shenqing";
    static constexpr const char* BACK_PAGE = "0506";
    static constexpr const char* NO_RIGHT = "你没有权限";

    FamilyShenQingPage();

    void onclick(engine::events::Event* event);

    const std::shared_ptr<components::QzList>& memberList() const { return _memberList; }
    const std::shared_ptr<components::QZButton>& jujueBtn() const { return _jujueBtn; }
    const std::shared_ptr<components::QZButton>& levelBtn() const { return _levelBtn; }
    const std::shared_ptr<components::QZButton>& jingjiBtn() const { return _jingjiBtn; }
    const std::shared_ptr<components::QZButton>& backBtn() const { return _backBtn; }
    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    // The applicants kept from the last delivery (an array).
    const base::Value& applicants() const { return _memberlist; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onApplicants(const base::Value& value);
    void show(const char* sortKey);

    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::shared_ptr<components::QZButton> _jujueBtn;
    std::shared_ptr<components::QZButton> _levelBtn;
    std::shared_ptr<components::QZButton> _jingjiBtn;
    std::shared_ptr<components::QzList> _memberList;
    std::shared_ptr<components::QZButton> _backBtn;
    base::Value _memberlist = base::Value::array();
};

// One application: the applicant's first five characters in orange, the level and the arena rank
// on "cellbg"; reject and approve for the leader and deputies only (myRank 1 or 2), sending 34/7 and
// 34/6 with the row's ids. The row stays: rows change only with the next "familyGuanli".
class FamilyShenQingRender : public FamilyRowRender {
public:
    // Characters of the name shown.
    static constexpr std::int32_t NAME_CHARS = 5;

    FamilyShenQingRender();

    double height() const override;
    void removeAllDis();
    void onTriggeredlistener(engine::events::Event* event);
    void dispose() override;

    const std::shared_ptr<components::QZButton>& jujueBtn() const { return _jujueBtn; }
    const std::shared_ptr<components::QZButton>& pizhunBtn() const { return _pizhunBtn; }

protected:
    void applyData() override;

private:
    std::shared_ptr<components::QZButton> _jujueBtn;
    std::shared_ptr<components::QZButton> _pizhunBtn;
};

} // namespace qz::ui::displays::family
