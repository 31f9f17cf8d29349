#pragma once
// What the substitute line-up's screens share: a part taken off its parent and disposed, and the
// text of a record's field ("" for none).
#include "base/Value.h"

#include <memory>
#include <string>

namespace qz::ui::displays::subTeam::parts {

template <class T>
void drop(std::shared_ptr<T>& part)
{
    if (!part) return;
    part->removeFromParent(true);
    part = nullptr;
}

inline std::string textOf(const base::Value& value)
{
    return value.isNullish() ? std::string() : value.toString();
}

} // namespace qz::ui::displays::subTeam::parts
