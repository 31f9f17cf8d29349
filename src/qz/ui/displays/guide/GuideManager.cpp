#include "qz/ui/displays/guide/GuideManager.h"

#include "base/Ecma.h"
#include "qz/common/Debug.h"
#include "qz/common/Services.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/displays/guide/GuideStore.h"

#include <optional>
#include <string_view>

namespace qz::ui::displays::guide {

namespace {

constexpr std::string_view kGuideKey = "guideInfo";

std::vector<std::string> split(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', from)) {
        parts.emplace_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

// "guideInfo" of the "config" of the stored user data, as text; "" when there is none.
std::string storedGuideText()
{
    const auto handle = common::Services::find<game::handlers::GameHandle>();
    if (!handle || !handle->data()) return {};
    const base::Value user = handle->data()->getDataByType(game::dataCenter::ClientDataType::USER_DATA);
    if (!user.has("config")) return {};
    const base::Value config = user["config"];
    if (!config.has(kGuideKey)) return {};
    const base::Value text = config[kGuideKey];
    return text.isNullish() ? std::string() : text.toString();
}

} // namespace

GuideManager& GuideManager::getInstance()
{
    return common::Services::get<GuideManager>();
}

GuideManager::GuideManager()
{
    common::Services::admit<GuideManager>("please use GuideManager.getInstance() instead!");
}

void GuideManager::onUserData(const base::Value&)
{
    if (!_isInit) {
        init();
        return;
    }
    const std::optional<std::string> text = GuideStore::current().getValueForKey(kGuideKey);
    if (text && !text->empty()) _guideInfo = split(*text);
}

void GuideManager::init()
{
    const std::string text = storedGuideText();
    if (!text.empty()) {
        _guideInfo = split(text);
    } else {
        _guideInfo.assign(kSteps, "0");
        saveGuideInfo();
    }
    _isInit = true;
}

bool GuideManager::isFinished() const
{
    return _isInit && !_guideInfo.empty() && base::looseEquals(base::Value(_guideInfo.back()), base::Value(1));
}

bool GuideManager::isNeedGuide(std::int32_t step) const
{
    if (!_isInit) return false;
    const auto flag = [&](std::int32_t i) -> std::optional<std::int32_t> {
        if (i < 0 || std::size_t(i) >= _guideInfo.size()) return std::nullopt;
        return base::Value(_guideInfo[std::size_t(i)]).toInt();
    };
    if (step <= 0) return flag(step) == 0;
    return flag(step) == 0 && flag(step - 1) == 1;
}

void GuideManager::showGuide(std::int32_t step, double x, double y, base::Callback<void()> onFinish, double circleScale,
                             std::int32_t arrowDirection, double npcX, double npcY, bool laterText)
{
    hideGuide();
    _shown = Shown{step, x, y, circleScale, arrowDirection, npcX, npcY, laterText};
    _onFinish = std::move(onFinish);
    qz::common::Debug::qzTrace("GuideManager showGuide index = " + std::to_string(step), 1);
}

void GuideManager::finishOneGuide(std::int32_t step)
{
    if (step >= 0 && std::size_t(step) < _guideInfo.size()) _guideInfo[std::size_t(step)] = "1";
    saveGuideInfo();
    hideGuide();
    auto action = std::move(_onFinish);
    _onFinish = nullptr;
    if (action && action.alive()) action();
}

void GuideManager::saveGuideInfo()
{
    std::string text;
    for (std::size_t i = 0; i < _guideInfo.size(); ++i) {
        if (i) text += ',';
        text += _guideInfo[i];
    }
    GuideStore& store = GuideStore::current();
    store.setKeyValue(kGuideKey, text);
    store.sendToServer();
}

} // namespace qz::ui::displays::guide
