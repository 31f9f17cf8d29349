#pragma once
// The mail page (page "0107", built anew at every opening, under the top bar TitleInfoUI): four
// tabs (all, battle notices, friend mail, system mail) over one list of mail rows
// (MailItemRender2). Every tab looks at the first 30 places of the stored list only (MAX_ITEM), so
// a type tab may show fewer rows while later mails of its types exist.
//
// The list is the stored "MailData" record itself, not a copy: the rows' and the prize reply's
// status changes are made on it, and the mails the mail listener pushes to its front (not
// delivered to the page) show at the next tab pick or opening. The page asks 15/1 only while the
// store holds no list, under the busy indicator until the reply. Mails are never marked read or
// deleted.
//
// "MailSystemPrize" marks the first system mail among the first 30 with the reply's serverid and
// playerid as claimed (status 2), rebuilds the list on tab 0 or 3, and shows what was gained in
// LiBaoInfoWindow ("bag"): yuanbao as item -1, silver as -2, then the items in order; an empty
// prize opens nothing.
//
// Every list update scrolls the list to the top a second later, on the page's own timer, which
// dispose cancels.
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>

namespace engine::textures {
class TextureAtlas;
}
namespace kit::data {
class ListCollection;
}
namespace qz::net::data::mail {
class MailList;
class PrizeRes;
} // namespace qz::net::data::mail
namespace qz::ui::components {
class QZTitlePanel;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::mail {

class MailPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_mail";
    static constexpr std::int32_t MAX_ITEM = 30;
    // The delay of the scroll back to the top after a list update.
    static constexpr std::int32_t LIST_POSITION_DELAY_MS = 1000;

    explicit MailPage(std::int32_t type = NORMAL);
    ~MailPage() override;

    void showSystemBuChangPrize(const std::shared_ptr<net::data::mail::PrizeRes>& data);
    void updateList(std::shared_ptr<kit::data::ListCollection> collection);
    void callSetListPosition();
    std::shared_ptr<kit::data::ListCollection> getTotalListData() const;
    std::shared_ptr<kit::data::ListCollection> getBattleListData() const;
    std::shared_ptr<kit::data::ListCollection> getFriendListData() const;
    std::shared_ptr<kit::data::ListCollection> getSystemListData() const;
    void tabBar_changeHandler();

    const std::shared_ptr<net::data::mail::MailList>& mailList() const { return _mailList; }
    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onMailData(const base::Value& data);
    void onPrize(const base::Value& data);
    // The rows of the first MAX_ITEM mails whose type passes `test`.
    std::shared_ptr<kit::data::ListCollection> rows(bool (*test)(std::int32_t type)) const;

    std::shared_ptr<net::data::mail::MailList> _mailList;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::shared_ptr<components::QzList> _list;
    std::uint32_t positionTimer_ = 0;
};

} // namespace qz::ui::displays::mail
