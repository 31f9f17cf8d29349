#include "tools/dattool/DatTableWriter.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"

#include <memory>
#include <set>

namespace tools::dattool {

std::string DatTableWriter::build(const base::Value& source)
{
    if (!source.isObject()) throw base::Error("dattool: the source must be a JSON object");
    const base::Value entries = source.get("entries");
    if (!entries.isObject()) throw base::Error("dattool: the source needs an object \"entries\"");

    bool all = false;
    std::set<std::string> packed;
    const base::Value compress = source.get("compress");
    if (compress.isString() && compress.asString() == "all") {
        all = true;
    } else if (compress.isArray()) {
        for (const auto& key : compress.elements()) {
            if (!key.isString()) throw base::Error("dattool: \"compress\" lists keys as strings");
            if (!entries.has(key.asString()))
                throw base::Error("dattool: \"compress\" names \"" + key.asString() + "\", which \"entries\" lacks");
            packed.insert(key.asString());
        }
    } else if (!compress.isUndefined() && !(compress.isString() && compress.asString() == "none")) {
        throw base::Error("dattool: \"compress\" is \"none\", \"all\" or a list of keys");
    }

    const base::Value table = base::Value::object();
    entries.forEachField([&](const std::string& key, const base::Value& entry) {
        if (!all && !packed.count(key)) {
            table.set(key, entry);
            return;
        }
        auto bytes = std::make_shared<base::ByteArray>();
        bytes->writeObject(entry);
        bytes->compress("zlib");
        bytes->setPosition(0);
        table.set(key, bytes);
    });

    base::ByteArray out;
    out.writeObject(table);
    return std::string(out.view());
}

std::string DatTableWriter::buildFromJson(std::string_view json)
{
    return build(base::Json::parse(json));
}

} // namespace tools::dattool
