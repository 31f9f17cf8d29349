/*
 * Holds one set of player flags in the services registry and reads, changes and sends it through
 * static methods. The login's value replaces the set, later writes change it in place, and sending
 * passes on the whole set rather than a single change. A small adapter gives the guide the same
 * set through its own store interface, so guide progress and one-time tips travel in one save.
 */
#include "qz/ui/common/DataPersistenceServer.h"

#include "qz/common/Debug.h"
#include "qz/common/Services.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/ui/displays/guide/GuideStore.h"

#include <memory>

namespace qz::ui::common {

namespace {

// The class-wide set, kept by the services registry.
struct Flags {
    base::Value data_ = base::Value::object();
};

base::Value& flags()
{
    return qz::common::Services::get<Flags>().data_;
}

class FlagsGuideStore final : public displays::guide::GuideStore {
public:
    std::optional<std::string> getValueForKey(std::string_view key) override
    {
        return DataPersistenceServer::getValueForKey(key);
    }
    void setKeyValue(std::string_view key, const std::string& value) override
    {
        DataPersistenceServer::setKeyValue(key, value);
    }
    void sendToServer() override { DataPersistenceServer::sendToServer(); }
};

} // namespace

void DataPersistenceServer::onInit(const base::Value& config)
{
    flags() = config;
}

void DataPersistenceServer::setKeyValue(std::string_view key, const std::string& value)
{
    // The const reference does not stop the write below: a Value refers to a shared object, so the
    // login's own object changes too.
    const base::Value& set = flags();
    if (set.isNullish()) return;
    if (!set.isObject()) {
        qz::common::Debug::qzTrace("DataPersistenceServer: the flags are not an object, " + std::string(key) +
                                   " is not kept");
        return;
    }
    set.set(key, value);
}

std::optional<std::string> DataPersistenceServer::getValueForKey(std::string_view key)
{
    const base::Value& set = flags();
    // An inert store answers with an empty text, not none, so a caller that takes none to mean
    // "not set yet" does not show its tip.
    if (set.isNullish()) return std::string();
    if (!set.isObject() || !set.has(key)) return std::nullopt;
    const base::Value value = set[key];
    // A key that is present with a null value reads the same as an absent key.
    if (value.isNullish()) return std::nullopt;
    return value.toString();
}

void DataPersistenceServer::sendToServer()
{
    const auto& client = game::GameClient::inst().client();
    if (!client) {
        qz::common::Debug::qzTrace("DataPersistenceServer: no game server to send the flags to");
        return;
    }
    client->modPlayer()->requestUserDataSave(flags());
}

const base::Value& DataPersistenceServer::data()
{
    return flags();
}

void DataPersistenceServer::install()
{
    displays::guide::GuideStore::install(std::make_shared<FlagsGuideStore>());
}

} // namespace qz::ui::common
