#pragma once
// "任命" + the member's full name: the appointment pop-up a member row's appoint button opens
// (modal). Deputy leader, elite and ordinary member each send the post change for the member
// (34/13 with post 2, 3 or 4; also for the post the member holds) and close the window; its close
// button and the frame's close only close. The reply goes to the member list ("familyMemberRes"),
// not here; the window checks no post, which is the server's to judge. Made by name with
// [name, server_id, player_id].
//
// Ownership: owns its buttons; the frame atlas goes back with the window.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::events {
class Event;
}

namespace qz::ui::displays::family {

class FamilyRenMingPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui2_family_renmingpop";
    static constexpr const char* TITLE = "任命";

    explicit FamilyRenMingPopWindow(std::string name = {}, std::int32_t serverId = 0, std::int32_t playerId = 0);

    // Made by name: [name, server_id, player_id].
    void construct(const base::Value& args) override;

    void onClick(engine::events::Event* event);
    void closeWindow() override;

    const std::string& mingcheng() const { return _mingcheng; }
    std::int32_t sid() const { return _sid; }
    std::int32_t pid() const { return _pid; }
    const std::shared_ptr<components::QZButton>& fzzBtn() const { return _fzzBtn; }
    const std::shared_ptr<components::QZButton>& jyBtn() const { return _jyBtn; }
    const std::shared_ptr<components::QZButton>& cyBtn() const { return _cyBtn; }
    const std::shared_ptr<components::QZButton>& quitBtn() const { return _quitBtn; }

protected:
    void initialize() override;
    void configUI() override;

private:
    std::string _mingcheng;
    std::int32_t _sid;
    std::int32_t _pid;
    std::shared_ptr<components::QZButton> _fzzBtn;
    std::shared_ptr<components::QZButton> _jyBtn;
    std::shared_ptr<components::QZButton> _cyBtn;
    std::shared_ptr<components::QZButton> _quitBtn;
    bool _closed = false;
};

} // namespace qz::ui::displays::family
