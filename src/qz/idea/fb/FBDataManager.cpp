/*
 * Connects the client's dungeon module with the dungeon screens. Requests go out through fbModule;
 * the receive methods store a reply first and then switch pages, so the page can also read it from
 * here. A mission update edits the stored progress and delivers it again. getFBSubListData joins
 * that stored progress with a table record, so its fbId has to be the dungeon entered last.
 */
#include "qz/idea/fb/FBDataManager.h"

#include "engine/textures/TextureAtlas.h"
#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IWarDataManager.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/idea/fb/FBProcessor.h"
#include "qz/idea/fb/FBSubPage.h"
#include "qz/idea/fb/protocol/FBRecords.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"

#include <string>
#include <string_view>

namespace qz::idea::fb {

namespace {

using qz::common::Debug;
using ui::data::ManagerSupport;
using ui::data::Screens;

// Null when there is no client, in which case the request methods send nothing. The plain pointer
// does not keep the module alive, so callers use it at once.
FBProcessor* fbModule(std::string_view request)
{
    const auto client = ManagerSupport::client(request);
    return client ? client->fbProcessor().get() : nullptr;
}

// Switches to the page `code` and hands `data` to the page of class `className` that the switch
// put on the board, under the empty key. A page not on the board is not made.
void showOnPage(std::string_view code, std::string_view className, const base::Value& data)
{
    ManagerSupport::swapPage(code);
    const auto page = Screens::onStage(className);
    // A missing page, or one that is not a DataScreen, fails the cast and is handed nothing; the
    // record stays stored in the manager.
    if (auto* screen = dynamic_cast<game::handlers::DataScreen*>(page.get())) screen->setData("", data);
}

// The first chapter of a progress; null when there is none.
std::shared_ptr<protocol::FBSubChapter> firstChapter(const std::shared_ptr<protocol::FBSubData>& progress)
{
    return progress && !progress->chapters.empty() ? progress->chapters[0] : nullptr;
}

} // namespace

void FBDataManager::requestOpenFB()
{
    if (auto* module = fbModule("requestOpen")) module->requestOpen();
}

void FBDataManager::requestSubFB(std::int32_t fbId)
{
    if (auto* module = fbModule("requestQuery")) module->requestQuery(fbId);
}

void FBDataManager::resetSubFB(std::int32_t fbId)
{
    if (auto* module = fbModule("requestReset")) module->requestReset(fbId);
}

void FBDataManager::requestFight(std::int32_t fbId, std::int32_t missionId, std::int32_t stares)
{
    auto* data = ManagerSupport::dataCenter();
    // Without a player record the stamina is unknown, so neither the request nor the pop-up
    // follows.
    if (!data || !data->player) {
        Debug::qzTrace("FBDataManager.requestFight: no player record");
        return;
    }
    if (data->player->tili != 0) {
        // Three stars give a jump round of 0 and one star gives 2. With 0 stars the value set
        // earlier stays. It is set before the request is sent.
        if (stares > 0 && data->warData) data->warData->setJumpRound(3 - stares);
        if (auto* module = fbModule("requestFight")) module->requestFight(fbId, missionId);
        return;
    }
    tiliPop_.keep(ManagerSupport::openStaminaPopUp());
}

void FBDataManager::receiveFBResult(const managers::Rec<managers::fb::FBData>& data)
{
    // Stored before the switch because FBPage reads fbData while it builds itself; the setData
    // that follows returns early if the page's atlas is not loaded yet.
    fbData = data;
    showOnPage("9901", "FBPage", base::Value(data));
}

void FBDataManager::receiveSubFBResult(const managers::Rec<managers::fb::FBSubData>& data)
{
    fbSubData = data;
    // The page's id is set before the switch. A null reply still replaces the stored progress but
    // leaves that id as it was.
    if (data) FBSubPage::setFbId(data->id);
    showOnPage("9902", "FBSubPage", base::Value(data));
}

void FBDataManager::onUpdateMission(const managers::Rec<managers::fb::FBSubMission>& mission)
{
    if (!fbSubData) {
        Debug::qzTrace("FBDataManager.onUpdateMission: no dungeon entered");
        return;
    }
    if (const auto chapter = firstChapter(fbSubData); chapter && mission) {
        // Matches by mission number and copies the three counters into the record already held, so
        // whoever shares that record sees the change. A mission not in the chapter adds no entry.
        for (const auto& held : chapter->missions) {
            if (!held || held->mission != mission->mission) continue;
            held->challenge = mission->challenge;
            held->star = mission->star;
            held->refreshCount = mission->refreshCount;
            break;
        }
    }
    // Sent even when no entry matched, so receivers must accept an unchanged progress.
    ManagerSupport::deliver("FBSubData", base::Value(fbSubData));
}

std::vector<base::Value> FBDataManager::getFBSubListData(std::int32_t fbId,
                                                         const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                         std::int32_t poolid)
{
    const base::Value record = common::dat::DatTool::getDatObj("FB", fbId);
    // Only the id written into the rows is raised to at least 1; the table lookup uses fbId as
    // given.
    const std::int32_t chapter = fbId < 1 ? 1 : fbId;
    const auto progress = firstChapter(fbSubData);
    if (!progress || record.isNullish()) {
        Debug::qzTrace("FBDataManager.getFBSubListData: no progress or no record of dungeon " + std::to_string(fbId));
    }

    std::vector<base::Value> rows;
    // The header and the footer are added outside the test on progress and record, so the page
    // keeps its title row and its way back when there are no missions to list.
    rows.push_back(base::Value::object(
        {{"state", 1}, {"bg", "title"}, {"atlas", atlas}, {"title", ManagerSupport::property(record, "desc")}}));
    if (progress && !record.isNullish()) {
        // The missions cleared so far and the next one.
        std::size_t shown = 1;
        // Stars of 3, 2 and 0 give shown = 3: two cleared missions and the next. A null entry is
        // counted like a cleared one.
        for (const auto& held : progress->missions) {
            if (!held || held->star != 0) ++shown;
        }
        const base::Value missions = ManagerSupport::property(record, "missions");
        for (std::size_t i = 0; i < shown; ++i) {
            const base::Value entry = ManagerSupport::numberedEntry(missions, static_cast<double>(i));
            // When all missions are cleared, shown runs one past them; an index without a table
            // entry is passed over here instead of making an empty row.
            if (entry.isNullish()) continue;
            const auto index = static_cast<std::int32_t>(i);
            base::Value row = ManagerSupport::missionRow(entry, index, chapter, atlas, poolid);
            // The next mission may have no progress entry yet: with two entries, both cleared,
            // index 2 lies past the end and its row gets 0 for all three counters.
            const auto held = i < progress->missions.size() ? progress->missions[i] : nullptr;
            row.set("star", held ? held->star : 0);
            row.set("challengeTimes", held ? held->challenge : 0);
            row.set("refreshCount", held ? held->refreshCount : 0);
            rows.push_back(std::move(row));
        }
    }
    rows.push_back(base::Value::object(
        {{"state", 4}, {"bg", "txt_return"}, {"flag", "return"}, {"id", chapter}, {"atlas", atlas}}));
    return rows;
}

} // namespace qz::idea::fb
