#include "qz/game/dataCenter/DataCenter.h"

#include "qz/game/handlers/GameHandle.h"

#include <string>
#include <utility>

namespace qz::game::dataCenter {

DataCenter::DataCenter() = default;
DataCenter::~DataCenter() = default;

void DataCenter::loadGameConfig() {}

void DataCenter::saveClintData(std::string_view key, base::Value data)
{
    if (auto found = _dataDict.find(key); found != _dataDict.end()) {
        found->second = std::move(data);
        return;
    }
    _dataDict.emplace(std::string(key), std::move(data));
}

base::Value DataCenter::getDataByType(std::string_view key) const
{
    const auto found = _dataDict.find(key);
    if (found == _dataDict.end()) return base::Value();
    return found->second;
}

void DataCenter::clearClintData()
{
    // The old store goes whole, after the new one is in place: what its values' destructors
    // reach finds the store already empty.
    DataKeyMap<base::Value> old;
    old.swap(_dataDict);
}

} // namespace qz::game::dataCenter
