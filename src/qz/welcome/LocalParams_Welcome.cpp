#include "qz/welcome/LocalParams_Welcome.h"

#include "base/Ecma.h"
#include "qz/common/CredentialLink.h"
#include "qz/common/LocalFileStore.h"
#include "qz/common/Services.h"

namespace qz::welcome {

namespace {
bool isPassword(std::string_view key)
{
    return key == LocalParams_Welcome::PARAM_PASSWORD;
}
} // namespace

LocalParams_Welcome& LocalParams_Welcome::getInstance()
{
    return common::Services::get<LocalParams_Welcome>();
}

LocalParams_Welcome::LocalParams_Welcome()
{
    common::Services::admit<LocalParams_Welcome>("Please Use LocalParams.getInstance() instead!");
    readFrom();
}

LocalParams_Welcome::~LocalParams_Welcome() = default;

void LocalParams_Welcome::readFrom()
{
    store_ = common::LocalFileStore::open(FILE_NAME, [this] { return objInited(); });
    // A password left in the file by an older client moves to the protected storage.
    if (store_->has(PARAM_PASSWORD)) {
        const base::Value old = store_->get(PARAM_PASSWORD);
        if (!common::CredentialLink::current().getItem(PARAM_PASSWORD) && !old.isNullish())
            common::CredentialLink::current().setItem(PARAM_PASSWORD, old.toString());
        store_->remove(PARAM_PASSWORD);
    }
}

void LocalParams_Welcome::writeTo()
{
    store_->flush();
}

base::Value LocalParams_Welcome::objInited() const
{
    return base::Value::object({{PARAM_FINISH_MOVE_QZZIP, 0}});
}

std::int32_t LocalParams_Welcome::readInt(std::string_view key)
{
    if (isPassword(key)) {
        const auto text = common::CredentialLink::current().getItem(key);
        return text ? base::Value(*text).toInt() : -1;
    }
    if (!store_->has(key)) return -1;
    return store_->get(key).toInt();
}

std::optional<std::string> LocalParams_Welcome::readString(std::string_view key)
{
    if (isPassword(key)) return common::CredentialLink::current().getItem(key);
    if (!store_->has(key)) return std::nullopt;
    return store_->get(key).toString();
}

void LocalParams_Welcome::writeInt(std::string_view key, std::int32_t value, bool flush)
{
    if (isPassword(key)) {
        common::CredentialLink::current().setItem(key, base::numberToString(value));
        return;
    }
    store_->set(key, base::Value(value), flush);
}

void LocalParams_Welcome::writeString(std::string_view key, std::string_view value, bool flush)
{
    if (isPassword(key)) {
        common::CredentialLink::current().setItem(key, value);
        return;
    }
    store_->set(key, base::Value(value), flush);
}

} // namespace qz::welcome
