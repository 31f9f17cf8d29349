#pragma once
// Runs a function when the scope ends, also when it ends by an exception. Used to hand scratch
// lists and pooled objects back whatever a listener does.
#include <utility>

namespace engine::utils {

template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F f) : f_(std::move(f)) {}
    ~ScopeExit() { f_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F f_;
};

} // namespace engine::utils
