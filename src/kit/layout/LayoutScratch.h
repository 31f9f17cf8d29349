#pragma once
// The list of items that one layout pass placed, borrowed from a list shared by every pass of one
// layout class so that a pass allocates nothing once the list has grown. The list is empty when
// borrowed and emptied when given back, also when the pass ends with an error. A pass that starts
// while another of the same class is running (a "change" listener laying out at once) gets a
// list of its own instead of disturbing the running one.
#include <vector>

namespace engine::display {
class DisplayObject;
}

namespace kit::layout {

class LayoutScratch {
public:
    using List = std::vector<engine::display::DisplayObject*>;
    struct Shared {
        List items;
        bool busy = false;
    };

    explicit LayoutScratch(Shared& shared) : mShared(shared.busy ? nullptr : &shared)
    {
        if (mShared) {
            mShared->busy = true;
            mShared->items.clear();
        }
    }
    ~LayoutScratch()
    {
        if (mShared) {
            mShared->items.clear();
            mShared->busy = false;
        }
    }
    LayoutScratch(const LayoutScratch&) = delete;
    LayoutScratch& operator=(const LayoutScratch&) = delete;

    List& items() { return mShared ? mShared->items : mOwn; }

private:
    Shared* mShared;
    List mOwn;
};

} // namespace kit::layout
