#include "qz/common/LocalParams.h"

#include "base/Ecma.h"
#include "qz/common/CredentialLink.h"
#include "qz/common/LocalFileStore.h"
#include "qz/common/Services.h"

namespace qz::common {

namespace {
bool isPassword(std::string_view key)
{
    return key == LocalParams::PARAM_PASSWORD;
}
} // namespace

LocalParams& LocalParams::getInstance()
{
    return Services::get<LocalParams>();
}

LocalParams::LocalParams()
{
    Services::admit<LocalParams>("Please Use LocalParams.getInstance() instead!");
    readFrom();
}

LocalParams::~LocalParams() = default;

void LocalParams::readFrom()
{
    store_ = LocalFileStore::open(FILE_NAME, [this] { return objInited(); });
    // A password left in the file by an older client moves to the protected storage.
    if (store_->has(PARAM_PASSWORD)) {
        const base::Value old = store_->get(PARAM_PASSWORD);
        if (!CredentialLink::current().getItem(PARAM_PASSWORD) && !old.isNullish())
            CredentialLink::current().setItem(PARAM_PASSWORD, old.toString());
        store_->remove(PARAM_PASSWORD);
    }
}

void LocalParams::writeTo()
{
    store_->flush();
}

base::Value LocalParams::objInited() const
{
    return base::Value::object({
        {PARAM_FINISH_MOVE_QZZIP, 0},
        {PARAM_BGM_MUTE, 0},
        {PARAM_BGM_VOLUMN, 100},
        {PARAM_BTN_SOUND_OPEN, 1},
        {PARAM_FIRSTLOGIN_SIGN, 0},
    });
}

std::optional<std::string> LocalParams::readString(std::string_view key)
{
    if (isPassword(key)) return CredentialLink::current().getItem(key);
    if (store_->has(key)) return store_->get(key).toString();
    const base::Value defaults = objInited();
    if (!defaults.has(key)) return std::nullopt;
    const std::string value = defaults.get(key).toString();
    writeString(key, value, true);
    return value;
}

std::int32_t LocalParams::readInt(std::string_view key)
{
    if (isPassword(key)) {
        auto text = CredentialLink::current().getItem(key);
        return text ? base::Value(*text).toInt() : -1;
    }
    if (store_->has(key)) return store_->get(key).toInt();
    const base::Value defaults = objInited();
    if (!defaults.has(key)) return -1;
    const std::int32_t value = defaults.get(key).toInt();
    writeInt(key, value, true);
    return value;
}

void LocalParams::writeString(std::string_view key, std::string_view value, bool flush)
{
    if (isPassword(key)) {
        CredentialLink::current().setItem(key, value);
        return;
    }
    store_->set(key, base::Value(value), flush);
}

void LocalParams::writeInt(std::string_view key, std::int32_t value, bool flush)
{
    if (isPassword(key)) {
        CredentialLink::current().setItem(key, base::numberToString(value));
        return;
    }
    store_->set(key, base::Value(value), flush);
}

} // namespace qz::common
