#pragma once
// A list of callbacks for the loop's subscribers (frame handlers, poll hooks).
//
// Held as an immutable snapshot replaced on change: a callback added while the list is being
// called is not called in that pass, one removed may still be. A callback equal to one already
// listed is not added twice. Callbacks whose object is gone are dropped when adding and by
// `sweep`, which the owner calls after each pass.
#include "base/Callback.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <class Sig>
class CallbackList {
public:
    using Item = base::Callback<Sig>;
    using Snapshot = std::shared_ptr<const std::vector<Item>>;

    // False when it was already listed (or is empty).
    bool add(Item item)
    {
        if (!item) return false;
        auto next = std::make_shared<std::vector<Item>>();
        if (items_) {
            if (std::find(items_->begin(), items_->end(), item) != items_->end()) return false;
            next->reserve(items_->size() + 1);
            for (const Item& i : *items_) {
                if (i.alive()) next->push_back(i);
            }
        }
        next->push_back(std::move(item));
        items_ = std::move(next);
        return true;
    }

    bool remove(const Item& item)
    {
        if (!items_ || std::find(items_->begin(), items_->end(), item) == items_->end()) return false;
        auto next = std::make_shared<std::vector<Item>>();
        for (const Item& i : *items_) {
            if (!(i == item)) next->push_back(i);
        }
        items_ = next->empty() ? nullptr : std::move(next);
        return true;
    }

    void sweep()
    {
        if (!items_ || std::all_of(items_->begin(), items_->end(), [](const Item& i) { return i.alive(); })) return;
        auto next = std::make_shared<std::vector<Item>>();
        for (const Item& i : *items_) {
            if (i.alive()) next->push_back(i);
        }
        items_ = next->empty() ? nullptr : std::move(next);
    }

    // The list as it is now; null when empty.
    Snapshot snapshot() const { return items_; }
    bool empty() const { return !items_; }

private:
    Snapshot items_;
};

} // namespace platform
