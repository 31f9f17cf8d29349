/*
 * Gives the module listeners their common ways to log a reply, send it to the interface and reach
 * the data centre or interface root. deliver wraps a record and passes it to deliverData, which
 * hands it to the game handle; the handle is looked up anew on each call.
 */
#include "qz/game/mod/ModBase.h"

#include "base/Error.h"
#include "qz/common/Debug.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/BoundedValue.h"
#include "qz/net/data/ProtoObj.h"

#include <string>

namespace qz::game::mod {

void ModBase::trace(std::string_view text, const std::shared_ptr<net::data::ProtoObj>& record, int spaces)
{
    // The trace keeps a prefix of the text: the record is converted as far as that prefix reaches.
    const base::Value value =
        record ? net::data::boundedValue(*record, common::Debug::kMaxDataText + 1) : base::Value(nullptr);
    common::Debug::qzTrace(std::string(text) + common::Debug::dataText(value, spaces), common::Debug::NORMAL_LEVEL);
}

void ModBase::traceData(std::string_view text, const base::Value& data)
{
    common::Debug::qzTrace(std::string(text) + common::Debug::dataText(data, 0), common::Debug::NORMAL_LEVEL);
}

void ModBase::deliver(std::string_view key, const std::shared_ptr<net::data::ProtoObj>& record)
{
    // A missing record becomes a plain null value, not a value wrapping an empty pointer.
    deliverData(key, record ? base::Value(record) : base::Value(nullptr));
}

void ModBase::deliverData(std::string_view key, const base::Value& data)
{
    // The last argument is the delay; a listener that needs one calls sendDataToUI itself, as
    // ModArena does.
    handlers::GameHandle::getInstance().sendDataToUI(key, data, 0);
}

dataCenter::DataCenter& ModBase::data()
{
    const auto& data = handlers::GameHandle::getInstance().data();
    // Throwing here lets callers chain on the reference without a null check of their own.
    if (!data) throw base::Error("a reply arrived before the game handle made the data centre");
    return *data;
}

handlers::UiRoot& ModBase::ui()
{
    const auto& ui = handlers::GameHandle::getInstance().ui();
    if (!ui) throw base::Error("a reply arrived before the game handle made the interface root");
    return *ui;
}

} // namespace qz::game::mod
