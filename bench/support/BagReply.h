#pragma once
// A game server reply of about 100 KB as the benchmarks of the reply road use it: 36 messages of
// 12 bag items each, every item with nested records, a list and free-form flags.
#include "base/Json.h"
#include "base/Value.h"

#include <string>
#include <utility>

namespace benchdata {

inline base::Value bagItem(int i)
{
    return base::Value::object({
        {"id", 100000 + i},
        {"tid", 2000 + i % 37},
        {"name", i % 3 ? "\xE8\x8B\xA6\xE6\x97\xA0" : "scroll of the hidden leaf"},
        {"count", i % 99},
        {"quality", i % 5},
        {"rate", 0.125 * (i % 8)},
        {"expire", 1394010423.5 + i},
        {"attrs", base::Value::array({i % 7, i % 11, i % 13, -(i % 17)})},
        {"owner", base::Value::object({{"uid", 88000 + i}, {"nick", "ninja_" + std::to_string(i)}, {"lv", 1 + i % 80}})},
        {"flags", base::Value::object({{"bound", i % 2 == 0}, {"locked", false}, {"note", nullptr}})},
    });
}

// The reply as JSON text. `address(m)` gives message m's {mod, act}; `touch(item)` may change an
// item before it is listed.
template <class Address, class Touch>
std::string bagReply(Address address, Touch touch)
{
    const base::Value reply = base::Value::array();
    int next = 0;
    for (int m = 0; m < 36; ++m) {
        const base::Value items = base::Value::array();
        for (int k = 0; k < 12; ++k) {
            base::Value item = bagItem(next++);
            touch(item);
            items.push(item);
        }
        const std::pair<base::Value, base::Value> to = address(m);
        reply.push(base::Value::object({
            {"mod", to.first},
            {"act", to.second},
            {"data", base::Value::object({{"result", 1}, {"err_msg", ""}, {"items", items}, {"total", 12}})},
        }));
    }
    return *base::Json::stringify(reply);
}

} // namespace benchdata
