#include "qz/common/Services.h"

#include "base/Error.h"

#include <algorithm>
#include <vector>

namespace qz::common {

namespace {

struct Held {
    const void* key;
    std::shared_ptr<void> service;
    void (*forget)();
};

// What an orderly end left unreset when the statics are destroyed (exit() called from outside the
// program's own end: the display's library when its connection breaks). Never freed.
std::vector<Held>* keptAtExit = nullptr;

// At exit the statics made after the registry are already destroyed, and a service's destructor
// (a page disposing its clips, which sends events) may reach them: what is left is kept alive,
// reachable, for the process's end to reclaim, instead of being destroyed then.
struct Registry {
    std::vector<Held> held;
    ~Registry()
    {
        if (!held.empty()) keptAtExit = new std::vector<Held>(std::move(held));
    }
};

Registry& registry()
{
    static Registry r;
    return r;
}

// A destructor that keeps making services could keep a reset going for ever.
constexpr std::size_t kMaxResetSteps = 100000;

} // namespace

Services::Making::Making(bool& flag) : flag_(flag)
{
    flag_ = true;
}

Services::Making::~Making()
{
    flag_ = false;
}

void Services::reset()
{
    auto& held = registry().held;
    for (std::size_t steps = 0; !held.empty(); ++steps) {
        if (steps == kMaxResetSteps) refuse("services keep making each other while they are destroyed");
        // Out of the list before it dies: its destructor may reach other services, or make new ones.
        Held last = std::move(held.back());
        held.pop_back();
        last.forget();
        last.service.reset();
    }
}

std::size_t Services::count()
{
    return registry().held.size();
}

void Services::add(Key key, std::shared_ptr<void> service, Forget forget)
{
    registry().held.push_back(Held{key, std::move(service), forget});
}

void Services::drop(Key key)
{
    auto& held = registry().held;
    auto at = std::find_if(held.begin(), held.end(), [key](const Held& h) { return h.key == key; });
    if (at == held.end()) return;
    Held gone = std::move(*at);
    held.erase(at);
    gone.forget();
    gone.service.reset();
}

std::shared_ptr<void> Services::holder(Key key)
{
    for (const Held& h : registry().held) {
        if (h.key == key) return h.service;
    }
    return nullptr;
}

void Services::refuse(const char* message)
{
    throw base::Error(message);
}

} // namespace qz::common
