#pragma once
// The root of every class whose objects are shared, listened to or called back.
//
// Each object owns a lifetime token. Callbacks bound to the object keep the token (never the
// object), so they can tell when the object is gone, and a new object made at the same address
// has a new token and is never mistaken for the old one.
#include <memory>
#include <utility>

namespace base {

class Object;
class PropertyTable;

// Outlives its object while callbacks refer to it. `object` is cleared when the object dies.
struct LifetimeToken {
    Object* object = nullptr;
};

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() : token_(std::make_shared<LifetimeToken>(LifetimeToken{this})) {}
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { token_->object = nullptr; }

    const std::shared_ptr<LifetimeToken>& lifetimeToken() const { return token_; }

    // The named properties of this object's class (see PropertyTable), or null when it has none.
    // A class that registers properties overrides this to return its table.
    virtual const PropertyTable* propertyTable() const { return nullptr; }

    // A strong reference to this object, or null when it is not held by a shared_ptr (or is
    // being destroyed).
    template <class T = Object>
    std::shared_ptr<T> sharedAs()
    {
        auto self = weak_from_this().lock();
        return std::dynamic_pointer_cast<T>(self);
    }

private:
    std::shared_ptr<LifetimeToken> token_;
};

// Makes a shared object. Objects meant to be listened to or called back are made this way.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// Holds the object of a token alive for the length of a call.
// `alive` is false when the object is gone or being destroyed.
struct LifetimeHold {
    std::shared_ptr<Object> strong;
    bool alive = false;

    explicit LifetimeHold(const LifetimeToken* token)
    {
        if (!token || !token->object) return;
        std::weak_ptr<Object> weak = token->object->weak_from_this();
        const bool neverShared = !weak.owner_before(std::weak_ptr<Object>{}) &&
                                 !std::weak_ptr<Object>{}.owner_before(weak);
        if (neverShared) {
            alive = true; // not owned by a shared_ptr: its owner keeps it alive
            return;
        }
        strong = weak.lock();
        alive = strong != nullptr;
    }
};

} // namespace base
