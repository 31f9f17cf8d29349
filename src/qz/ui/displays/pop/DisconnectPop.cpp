#include "qz/ui/displays/pop/DisconnectPop.h"

#include "qz/ui/common/QZPopUpManager.h"

namespace qz::ui::displays::pop {

DisconnectPop::DisconnectPop(std::int32_t errCode, const std::string& errMsg)
    : LeastPopWindow("DisconnectPop", "提示", argumentLines(errCode, errMsg))
{
}

void DisconnectPop::construct(const base::Value& args)
{
    setArguments(argumentLines(args.at(0).toInt(), textIn(args.at(1))));
}

std::vector<std::string> DisconnectPop::argumentLines(std::int32_t errCode, const std::string& errMsg)
{
    return {errCode == 0 ? std::string(LOST_CONNECTION) : errMsg, "error " + std::to_string(errCode)};
}

void DisconnectPop::configUI()
{
    common::QZPopUpManager::removePopUpExceptClassName(common::QZPopUpManager::PopUpClass::of<DisconnectPop>());
    LeastPopWindow::configUI();
}

} // namespace qz::ui::displays::pop
