#pragma once
// The guild home, shown by the guild page in its scroll container and built once, at
// construction, from the open reply: name and level, member count and experience against the
// level's row of "Banghui"/"levelup", the notice (the leader alone taps it open for editing), two
// rows of feature buttons and the latest events (at most 14, sentences and ages in two columns,
// line k of both belonging to the same event). Building it records the player's post
// (FamilyDataManager::myRank) and the guild id (DataCenter::familyId).
//
// Buttons: donation "0511", finger-guessing "0512", applications "0508", members "0510", ranking
// "0509"; the challenge "0513" is shown only with SwitchConfig::openFamilyChuangGuan, and the
// spoils open "0516" only with it (else, like the war, the notice "暂未开放敬请期待"); chat sets the
// chat data's chatIndex to 1 (the guild tab) and opens "0110". Every member may press all of them.
//
// Ownership: owns its pictures, texts and buttons; holds the page's atlas.
#include "engine/display/Sprite.h"

#include <memory>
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
namespace engine::textures {
class TextureAtlas;
}
namespace kit::display {
class Scale9Image;
}
namespace qz::net::data::banghui {
class BanghuiOpenInfo;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::family {

class FamilyContent : public engine::display::Sprite {
public:
    static constexpr const char* DEFAULT_NOTICE = "族长看起来很懒，什么公告也没有发！";
    // The most events the feed shows.
    static constexpr std::size_t MAX_EVENTS = 14;

    FamilyContent(std::shared_ptr<engine::textures::TextureAtlas> atlas,
                  std::shared_ptr<net::data::banghui::BanghuiOpenInfo> data);

    // The notice after an accepted change: FamilyDataManager::curNotice.
    void updateNotice();

    void onClickNoticeHandler(engine::events::Event* event);
    void onTriggeredListener(engine::events::Event* event);

    const std::shared_ptr<engine::text::TextField>& familyLevelTf() const { return _familyLevelTf; }
    const std::shared_ptr<engine::text::TextField>& familyNameTf() const { return _familyNameTf; }
    const std::shared_ptr<engine::text::TextField>& familyRenShuTf() const { return _familyRenShuTf; }
    const std::shared_ptr<engine::text::TextField>& familyExpTf() const { return _familyExpTf; }
    const std::shared_ptr<engine::text::TextField>& familyNoticeTf() const { return _familyNoticeTf; }
    const std::shared_ptr<engine::display::Image>& familyNoticeBg() const { return _familyNoticeBg; }
    const std::shared_ptr<engine::text::TextField>& familyDynamicInfo() const { return _familyDynamicInfo; }
    const std::shared_ptr<engine::text::TextField>& familyDynamicTime() const { return _familyDynamicTime; }
    const std::shared_ptr<components::QZButton>& zhanzhengBtn() const { return _zhanzhengBtn; }
    const std::shared_ptr<components::QZButton>& jiansheBtn() const { return _jiansheBtn; }
    const std::shared_ptr<components::QZButton>& caiquanBtn() const { return _caiquanBtn; }
    const std::shared_ptr<components::QZButton>& chuangGuanBtn() const { return _chuangGuanBtn; }
    const std::shared_ptr<components::QZButton>& guanliBtn() const { return _guanliBtn; }
    const std::shared_ptr<components::QZButton>& chengyuanBtn() const { return _chengyuanBtn; }
    const std::shared_ptr<components::QZButton>& liaotianBtn() const { return _liaotianBtn; }
    const std::shared_ptr<components::QZButton>& paihangBtn() const { return _paihangBtn; }
    const std::shared_ptr<components::QZButton>& zhanlipinBtn() const { return _zhanlipinBtn; }

    void dispose() override;

private:
    void initUI();
    std::shared_ptr<engine::display::Image> image(const char* name);
    std::shared_ptr<engine::text::TextField> text(double width, double height, const std::string& value);
    std::shared_ptr<components::QZButton> button(const char* name);

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<net::data::banghui::BanghuiOpenInfo> _data;
    std::shared_ptr<engine::display::Image> _familyNameBg;
    std::shared_ptr<engine::display::Image> _familyLevelBg;
    std::shared_ptr<engine::text::TextField> _familyLevelTf;
    std::shared_ptr<engine::text::TextField> _familyNameTf;
    std::shared_ptr<engine::display::Image> _familyInfoBg;
    std::shared_ptr<engine::display::Image> _familyNoticeBg;
    std::shared_ptr<engine::text::TextField> _familyRenShuTf;
    std::shared_ptr<engine::text::TextField> _familyExpTf;
    std::shared_ptr<engine::text::TextField> _familyNoticeTf;
    std::shared_ptr<components::QZButton> _zhanzhengBtn;
    std::shared_ptr<components::QZButton> _jiansheBtn;
    std::shared_ptr<components::QZButton> _caiquanBtn;
    std::shared_ptr<components::QZButton> _chuangGuanBtn;
    std::shared_ptr<engine::display::Image> _guanLiBg;
    std::shared_ptr<components::QZButton> _guanliBtn;
    std::shared_ptr<components::QZButton> _chengyuanBtn;
    std::shared_ptr<components::QZButton> _liaotianBtn;
    std::shared_ptr<components::QZButton> _paihangBtn;
    std::shared_ptr<components::QZButton> _zhanlipinBtn;
    std::shared_ptr<engine::display::Image> _familyDynamicTitle;
    std::shared_ptr<engine::text::TextField> _familyDynamicInfo;
    // The age column beside the sentences.
    std::shared_ptr<engine::text::TextField> _familyDynamicTime;
};

} // namespace qz::ui::displays::family
