/*
 * Reads and writes single keys of a shared JSON object, routing the password key to CredentialLink
 * instead. readFrom has to run before the other methods, because store_ is null until then and
 * only the password branches do without it. Reads try the store first and, when fillsMissing_ is
 * set, fall back to a freshly built defaults object.
 */
#include "qz/common/LocalParamStore.h"

#include "base/Ecma.h"
#include "qz/common/CredentialLink.h"
#include "qz/common/LocalFileStore.h"

namespace qz::common {

namespace {
bool isPassword(std::string_view key)
{
    return key == LocalParamStore::PARAM_PASSWORD;
}
} // namespace

LocalParamStore::LocalParamStore(Defaults defaults, bool fillsMissing)
    : defaults_(defaults), fillsMissing_(fillsMissing)
{
}

LocalParamStore::~LocalParamStore() = default;

void LocalParamStore::readFrom()
{
    store_ = LocalFileStore::open(FILE_NAME, defaults_);
    // A password left in the file by an older client moves to the protected storage.
    if (store_->has(PARAM_PASSWORD)) {
        const base::Value old = store_->get(PARAM_PASSWORD);
        // An entry already in the protected storage wins over the one from the file, and a null
        // entry is not copied. The file's entry is removed in either case.
        if (!CredentialLink::current().getItem(PARAM_PASSWORD) && !old.isNullish())
            CredentialLink::current().setItem(PARAM_PASSWORD, old.toString());
        store_->remove(PARAM_PASSWORD);
    }
}

void LocalParamStore::writeTo()
{
    store_->flush();
}

std::optional<std::string> LocalParamStore::readString(std::string_view key)
{
    if (isPassword(key)) return CredentialLink::current().getItem(key);
    if (store_->has(key)) return store_->get(key).toString();
    if (!fillsMissing_) return std::nullopt;
    const base::Value defaults = objInited();
    if (!defaults.has(key)) return std::nullopt;
    const std::string value = defaults.get(key).toString();
    // Flushing here means that a read can write the file; later reads then find the key in store_.
    writeString(key, value, true);
    return value;
}

std::int32_t LocalParamStore::readInt(std::string_view key)
{
    if (isPassword(key)) {
        const auto text = CredentialLink::current().getItem(key);
        return text ? base::Value(*text).toInt() : -1;
    }
    if (store_->has(key)) return store_->get(key).toInt();
    // A caller cannot tell this -1 from a stored -1.
    if (!fillsMissing_) return -1;
    const base::Value defaults = objInited();
    if (!defaults.has(key)) return -1;
    const std::int32_t value = defaults.get(key).toInt();
    writeInt(key, value, true);
    return value;
}

void LocalParamStore::writeString(std::string_view key, std::string_view value, bool flush)
{
    if (isPassword(key)) {
        CredentialLink::current().setItem(key, value);
        return;
    }
    store_->set(key, base::Value(value), flush);
}

void LocalParamStore::writeInt(std::string_view key, std::int32_t value, bool flush)
{
    if (isPassword(key)) {
        CredentialLink::current().setItem(key, base::numberToString(value));
        return;
    }
    store_->set(key, base::Value(value), flush);
}

} // namespace qz::common
