/*
 * Fills the member picker for the ring, places its buttons and handles OK. The rows depend on the
 * team manager's sub-team flag, read anew for each fill. OK sends the sign-up when a member is
 * selected, then marks the hub and swaps the page without waiting for an answer.
 */
#include "qz/ui/displays/qiyu/leitai/LeitaiRoleSelectPage.h"

#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/ShellLink.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/LeiTaiProcessor.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/TeamDataManager.h"

#include <cmath>

namespace qz::ui::displays::qiyu::leitai {

namespace {

using qz::common::Constants;

// A missing team manager counts as no sub-team, so memberRows() then passes true as its first
// argument.
bool subTeam()
{
    const auto* team = data::manager<data::TeamDataManager>();
    return team && team->isSubTeam;
}

} // namespace

LeitaiRoleSelectPage::LeitaiRoleSelectPage() = default;

LeitaiRoleSelectPage::~LeitaiRoleSelectPage() = default;

void LeitaiRoleSelectPage::placeButtons()
{
    const double s = Constants::uiScale();
    _okBtn->setX(Constants::StageWidth - _okBtn->width() - 10 * s);
    _okBtn->setMy(60);
    const double gap = 20 * s;
    _rankBtn->setX(std::floor((Constants::StageWidth - _rankBtn->width() - gap - _selectBtn->width()) / 2));
    // Centres the two buttons and their gap as one block, floored to a whole number. With a stage
    // of 640, buttons of 150 and a gap of 20, order stands at (640 - 150 - 20 - 150) / 2 = 160 and
    // filter at 160 + 150 + 20 = 330, leaving 160 on both sides.
    _rankBtn->setMy(140);
    _selectBtn->setX(_rankBtn->x() + _rankBtn->width() + gap);
    _selectBtn->setY(_rankBtn->y());
}

std::shared_ptr<kit::data::ListCollection> LeitaiRoleSelectPage::memberRows(
    const std::shared_ptr<net::data::player::RoleBagData>& bag, const base::Value& atlas, bool descending)
{
    auto* roles = data::manager<data::RoleDataManger>();
    return roles ? roles->getRoleInLeitaiData(!subTeam(), bag, atlas, poolId(), true, descending, 0, false) : nullptr;
}

void LeitaiRoleSelectPage::confirm(const base::Value& row)
{
    // With no row selected nothing is sent, as there is no role_id to send, but the page is still
    // left below.
    if (!row.isNullish()) {
        if (const auto client = data::ManagerSupport::client("requestJoinWar")) {
            const auto& shell = qz::common::ShellLink::current();
            client->modLeiTai()->requestJoinWar(shell.gameServerId(), shell.accountSession(),
                                                row.get("role_id").toInt());
        }
    }
    // Set before the swap, so the mark is in place by the time page "09" is brought up.
    if (auto* hub = data::manager<data::QiYuDataManager>()) hub->showFirePageType = "leitaiZhanIndex";
    data::ManagerSupport::swapPage("09");
}

} // namespace qz::ui::displays::qiyu::leitai
