#pragma once
// The page registry: each page code with the registrations of its page classes, in the order they
// were made, which is the order in which a switch fetches the pages, stacks them and gives them
// their window kind. The interface root owns it and fills it once at start-up (UiTypeTable);
// page switches read a code's list.
//
// A code's first registration makes its list; a later one is appended unless the list already
// holds a registration of the same class, so a code never lists a class twice and registering a
// row again changes nothing.
#include "qz/ui/data/UiTypeData.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qz::ui::data {

class UiTypeRegistry {
public:
    using ScreenClass = UiTypeData::ScreenClass;

    // Registers `cla` under `code` with `options` (see above). A null class is refused
    // (base::ArgumentError): a switch could make nothing of it.
    void registerUiType(std::string_view code, ScreenClass cla, const UiTypeOptions& options = {});

    // The registrations of `code` in order, or null for a code that has none.
    const std::vector<UiTypeData>* find(std::string_view code) const;
    // The codes that have registrations, in order of their first one.
    const std::vector<std::string>& codes() const { return codes_; }
    // The number of registrations of every code together.
    std::size_t size() const { return size_; }

private:
    std::map<std::string, std::vector<UiTypeData>, std::less<>> lists_;
    std::vector<std::string> codes_;
    std::size_t size_ = 0;
};

} // namespace qz::ui::data
