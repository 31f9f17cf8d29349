#pragma once
// A callable with identity, the runtime's function reference.
//
// Made from an object and a member function, a callback's identity is (the object's lifetime
// token, the member): it equals any other made from the same pair, so removing a listener with a
// freshly made callback works. It does not keep its object alive; calling it holds the object
// alive for the length of the call, and once the object is gone it does nothing and returns a
// default value. `Callback(owner, lambda)` shares the owner's token; a bare lambda equals only its
// own copies. Listeners may take fewer parameters than the signature offers (trailing arguments
// are dropped); `paramCount()` tells how many the target takes.
#include "base/Object.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace base {

template <class Sig>
class Callback;

namespace callback_detail {

// What a callback is bound to, besides its object: the member, function or lambda.
struct Key {
    const std::type_info* type = nullptr;
    std::array<unsigned char, 24> bytes{};

    bool operator==(const Key& o) const
    {
        return (type == o.type || (type && o.type && *type == *o.type)) && bytes == o.bytes;
    }
};

template <class P>
Key keyOf(const P& p)
{
    static_assert(sizeof(P) <= sizeof(Key::bytes), "pointer too large for a callback key");
    Key k;
    k.type = &typeid(P);
    std::memcpy(k.bytes.data(), &p, sizeof(P));
    return k;
}

Key uniqueKey(const std::type_info& type);
void traceDeadCall(const std::type_info& signature);

// How many of the leading arguments `F` can be called with, trying the most first; -1 if none.
template <class F, class Tuple, std::size_t N = std::tuple_size_v<Tuple>>
constexpr int prefixArity()
{
    constexpr bool ok = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::is_invocable_v<F, std::tuple_element_t<I, Tuple>...>;
    }(std::make_index_sequence<N>{});
    if constexpr (ok) {
        return int(N);
    } else if constexpr (N == 0) {
        return -1;
    } else {
        return prefixArity<F, Tuple, N - 1>();
    }
}

template <class R, std::size_t N, class F, class... Args>
R callPrefix(F&& f, Args&&... args)
{
    auto all = std::forward_as_tuple(std::forward<Args>(args)...);
    return [&]<std::size_t... I>(std::index_sequence<I...>) -> R {
        if constexpr (std::is_void_v<R>) {
            std::invoke(std::forward<F>(f), std::get<I>(std::move(all))...);
        } else {
            return static_cast<R>(std::invoke(std::forward<F>(f), std::get<I>(std::move(all))...));
        }
    }(std::make_index_sequence<N>{});
}

} // namespace callback_detail

// The type-erased part every callback shares, whatever its signature. Immutable once made.
class CallbackTarget {
public:
    CallbackTarget(std::shared_ptr<LifetimeToken> token, callback_detail::Key key, int paramCount,
                   const std::type_info& signature)
        : token_(std::move(token)), key_(key), paramCount_(paramCount), signature_(&signature)
    {
    }
    virtual ~CallbackTarget() = default;

    bool sameAs(const CallbackTarget& o) const { return token_ == o.token_ && key_ == o.key_; }
    std::size_t hash() const
    {
        std::size_t h = std::hash<const void*>{}(token_.get());
        for (unsigned char c : key_.bytes) h = h * 131 + c;
        return h;
    }
    // False once the bound object is gone. Unbound callbacks are always alive.
    bool alive() const { return !token_ || token_->object != nullptr; }
    int paramCount() const { return paramCount_; }
    const std::type_info& signature() const { return *signature_; }
    const LifetimeToken* token() const { return token_.get(); }

protected:
    void noteDeadCall() const
    {
#ifndef NDEBUG
        if (!tracedDead_.exchange(true)) callback_detail::traceDeadCall(*signature_);
#endif
    }

private:
    std::shared_ptr<LifetimeToken> token_;
    callback_detail::Key key_;
    int paramCount_;
    const std::type_info* signature_;
    mutable std::atomic<bool> tracedDead_{false};
};

template <class R, class... Args>
class Callback<R(Args...)> {
    using ArgTuple = std::tuple<Args...>;

    struct Target : CallbackTarget {
        using CallbackTarget::CallbackTarget;
        virtual R invoke(Args... args) const = 0;
    };

    static R deflt()
    {
        if constexpr (!std::is_void_v<R>) return R{};
    }

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    // An object and one of its member functions. The object must derive from base::Object.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Callback(T* object, M member)
    {
        static_assert(std::is_base_of_v<Object, T>, "callbacks bind to base::Object");
        using Bound = decltype(std::bind_front(member, object));
        constexpr int n = callback_detail::prefixArity<Bound, ArgTuple>();
        static_assert(n >= 0, "member cannot take the leading arguments of this callback");
        struct Member final : Target {
            T* obj;
            M fn;
            Member(T* o, M f, callback_detail::Key k)
                : Target(o->lifetimeToken(), k, n, typeid(R(Args...))), obj(o), fn(f)
            {
            }
            R invoke(Args... args) const override
            {
                LifetimeHold hold(this->token());
                if (!hold.alive) {
                    this->noteDeadCall();
                    return deflt();
                }
                return callback_detail::callPrefix<R, std::size_t(n)>(std::bind_front(fn, obj),
                                                                      std::forward<Args>(args)...);
            }
        };
        if (object) target_ = std::make_shared<Member>(object, member, callback_detail::keyOf(member));
    }

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Callback(const std::shared_ptr<T>& object, M member) : Callback(object.get(), member)
    {
    }

    // A lambda that works on `owner`: it shares the owner's token, so it does nothing once the
    // owner is gone, and it equals only its own copies.
    template <class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
    Callback(const Object* owner, F&& f)
    {
        makeLambda(owner ? owner->lifetimeToken() : nullptr, std::forward<F>(f));
    }
    template <class T, class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
    Callback(const std::shared_ptr<T>& owner, F&& f) : Callback(static_cast<const Object*>(owner.get()), std::forward<F>(f))
    {
    }

    // A free function: equal to every callback made from the same function.
    template <class FR, class... P>
    Callback(FR (*fn)(P...))
    {
        using Fn = FR (*)(P...);
        constexpr int n = callback_detail::prefixArity<Fn, ArgTuple>();
        static_assert(n >= 0, "function cannot take the leading arguments of this callback");
        struct Free final : Target {
            Fn fn;
            Free(Fn f, callback_detail::Key k) : Target(nullptr, k, n, typeid(R(Args...))), fn(f) {}
            R invoke(Args... args) const override
            {
                return callback_detail::callPrefix<R, std::size_t(n)>(fn, std::forward<Args>(args)...);
            }
        };
        if (fn) target_ = std::make_shared<Free>(fn, callback_detail::keyOf(fn));
    }

    // A bare lambda or function object: equal only to its own copies.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Callback> && !std::is_pointer_v<std::decay_t<F>> &&
                 !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                 std::is_class_v<std::decay_t<F>>)
    Callback(F&& f)
    {
        makeLambda(nullptr, std::forward<F>(f));
    }

    R operator()(Args... args) const
    {
        if (!target_) return deflt();
        return target_->invoke(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return target_ != nullptr; }
    bool alive() const { return target_ && target_->alive(); }
    int paramCount() const { return target_ ? target_->paramCount() : 0; }
    std::size_t hash() const { return target_ ? target_->hash() : 0; }

    friend bool operator==(const Callback& a, const Callback& b)
    {
        if (a.target_ == b.target_) return true;
        if (!a.target_ || !b.target_) return false;
        return a.target_->sameAs(*b.target_);
    }
    friend bool operator==(const Callback& a, std::nullptr_t) { return !a.target_; }

    // The signature-free view, for storing in a Value; read back with `fromTarget`.
    std::shared_ptr<const CallbackTarget> target() const { return target_; }
    // The callback a target was made as, or an empty one when the signature differs.
    static Callback fromTarget(const std::shared_ptr<const CallbackTarget>& t)
    {
        Callback c;
        if (t && t->signature() == typeid(R(Args...))) c.target_ = std::static_pointer_cast<const Target>(t);
        return c;
    }

private:
    template <class F>
    void makeLambda(std::shared_ptr<LifetimeToken> token, F&& f)
    {
        using Fn = std::decay_t<F>;
        constexpr int n = callback_detail::prefixArity<const Fn&, ArgTuple>();
        static_assert(n >= 0, "function cannot take the leading arguments of this callback");
        struct Lambda final : Target {
            Fn fn;
            Lambda(std::shared_ptr<LifetimeToken> t, Fn f)
                : Target(std::move(t), callback_detail::uniqueKey(typeid(Fn)), n, typeid(R(Args...))),
                  fn(std::move(f))
            {
            }
            R invoke(Args... args) const override
            {
                LifetimeHold hold(this->token());
                if (this->token() && !hold.alive) {
                    this->noteDeadCall();
                    return deflt();
                }
                return callback_detail::callPrefix<R, std::size_t(n)>(fn, std::forward<Args>(args)...);
            }
        };
        target_ = std::make_shared<Lambda>(std::move(token), Fn(std::forward<F>(f)));
    }

    std::shared_ptr<const Target> target_;
};

} // namespace base

template <class Sig>
struct std::hash<base::Callback<Sig>> {
    std::size_t operator()(const base::Callback<Sig>& c) const { return c.hash(); }
};
