#pragma once
// A table keyed by data key (a text compared exactly) that is looked up with any string view, so
// that a delivery finds its entries without making a string.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qz::game::dataCenter {

struct DataKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

template <class V>
using DataKeyMap = std::unordered_map<std::string, V, DataKeyHash, std::equal_to<>>;

} // namespace qz::game::dataCenter
