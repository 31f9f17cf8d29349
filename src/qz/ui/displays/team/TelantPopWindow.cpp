#include "qz/ui/displays/team/TelantPopWindow.h"

#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/TrainProcessor.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/TeamDataManager.h"

namespace qz::ui::displays::team {

TelantPopWindow::TelantPopWindow(std::string title) : LeastPopWindow("TelantPopWindow", std::move(title), {}) {}

void TelantPopWindow::construct(const base::Value& args)
{
    reset(textIn(args.at(0)), {}, {}, true);
}

void TelantPopWindow::onOk()
{
    if (auto* client = data::ManagerSupport::client("TelantPopWindow.requestPractice"))
        client->modTrain()->requestPractice(data::TeamDataManager::selectPlayerId);
    LeastPopWindow::onOk();
}

} // namespace qz::ui::displays::team
