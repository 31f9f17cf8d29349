#pragma once
// The guild's entry page ("0506", beside the top bar TitleInfoUI2; behind SwitchConfig::openFamily
// and level 15 at the interface root). Built anew on every entry, it asks for the player's guild
// (34/1) once its atlas is loaded and shows nothing until "familyopen" answers: a `banghui_id` of 1
// or more builds the guild home (FamilyContent) in a scroll container over the page's background,
// anything below the create-or-join view (FamilyCreateOrJoinContent). A home arriving while the
// create-or-join view is shown goes over it. "familyChangeNoticeRes" with `value` 1 tells
// "修改公告成功" and shows FamilyDataManager::curNotice on the home; other values, or no home, do
// nothing.
//
// Ownership: owns its background, scroll container, home and create-or-join view.
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/displays/UIWindow.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace kit::controls {
class ScrollContainer;
}
namespace qz::net::data::banghui {
class BanghuiOpenInfo;
class BangRes;
} // namespace qz::net::data::banghui
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::family {

class FamilyContent;

// The view of a player without a guild: the explanation and two buttons, create (the creation
// pop-up, modal) and join ("0507").
class FamilyCreateOrJoinContent : public components::QZKitControl {
public:
    static constexpr const char* ATLAS = "ui2_create_join_family";

    const std::shared_ptr<engine::display::Image>& familybg() const { return _familybg; }
    const std::shared_ptr<engine::display::Image>& descimg() const { return _descimg; }
    const std::shared_ptr<components::QZButton>& createBtn() const { return _createBtn; }
    const std::shared_ptr<components::QZButton>& joinBtn() const { return _joinBtn; }

    void onTriggeredListener(engine::events::Event* event);
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::shared_ptr<engine::display::Image> _familybg;
    std::shared_ptr<engine::display::Image> _descimg;
    std::shared_ptr<components::QZButton> _createBtn;
    std::shared_ptr<components::QZButton> _joinBtn;
};

class FamilyPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui2_family_first_page";

    FamilyPage();

    void createOrJoinFamily();
    void enterMyFamily(const std::shared_ptr<net::data::banghui::BanghuiOpenInfo>& info);

    const std::shared_ptr<kit::controls::ScrollContainer>& container() const { return _container; }
    const std::shared_ptr<engine::display::Image>& familybg() const { return _familybg; }
    const std::shared_ptr<FamilyCreateOrJoinContent>& createOrJoin() const { return _createOrJoinFamily; }
    const std::shared_ptr<FamilyContent>& familyContent() const { return _familyContent; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    // Both take the record or its plain object (as a saved or scripted delivery gives it).
    void onFamilyOpen(const base::Value& value);
    void onChangeNoticeRes(const base::Value& value);

    std::shared_ptr<kit::controls::ScrollContainer> _container;
    std::shared_ptr<engine::display::Image> _familybg;
    std::shared_ptr<FamilyCreateOrJoinContent> _createOrJoinFamily;
    std::shared_ptr<FamilyContent> _familyContent;
};

} // namespace qz::ui::displays::family
