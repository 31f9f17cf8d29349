#pragma once
// The client's data centre, reached as GameHandle::getInstance().data() and made by the handle's
// init. So far it holds the keyed store: the last value delivered or saved under each data key,
// which screens read when they are built. The player record, the feature data managers and the
// game configuration join it later.
//
// Values are base::Values: records as native handles, lists and objects as shared Values. A key
// never stored reads as undefined; a key stored with null reads as null.
#include "base/Value.h"
#include "platform/EventDispatcher.h"
#include "qz/game/dataCenter/DataKeyMap.h"

#include <memory>
#include <string_view>

namespace qz::game::handlers {
class GameHandle;
}

namespace qz::game::dataCenter {

class DataCenter : public platform::EventDispatcher {
public:
    DataCenter();
    ~DataCenter() override;

    // Keeps the handle and binds the data keys to their screen classes through it, taking each class
    // from the screen directory by name (a name it does not hold throws base::Error and binds
    // nothing). Called once by GameHandle::init. The table is in ClientDataBindings.cpp.
    void initClientData(handlers::GameHandle& handle);
    // Starts the download of the game configuration. Called once by GameHandle::init. (Nothing yet:
    // the configuration's reader joins the data centre with the player record.)
    void loadGameConfig();

    // Stores `data` under `key`, replacing what was there, without delivering it.
    void saveClintData(std::string_view key, base::Value data);
    // What was last stored under `key`; undefined when nothing was.
    base::Value getDataByType(std::string_view key) const;
    // Empties the keyed store (on logout); nothing else is touched.
    void clearClintData();

    // The handle given to initClientData, or null.
    std::shared_ptr<handlers::GameHandle> handle() const { return _handle.lock(); }

private:
    std::weak_ptr<handlers::GameHandle> _handle;
    DataKeyMap<base::Value> _dataDict;
};

} // namespace qz::game::dataCenter
