#pragma once
// A class reference: what is handed around as a class (the engine's root class, page and pop-up
// classes, list renderers, skill animations, embedded data): a factory with a type identity, a
// name and an instance test. `Base` is what its instances are seen as.
//
//   auto rows = base::Class<IListItemRenderer>::of<MailRender>();   // the class MailRender
//   rows.newInstance();                      // a new MailRender, made with base::make
//   rows.isInstance(*renderer);              // a MailRender or a subclass of it
//   rows.name();                             // "MailRender"
//
// `of<T>()` is the same class (equal, same hash) wherever it is asked for. A class made with its
// own factory and test has an identity of its own, kept by its copies: a screen's placeholder
// registered under the name of the screen it stands in for, or a root made from the run's
// settings. A default-made reference is no class (false; it makes nothing and recognises nothing).
#include "base/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace base {

// The unqualified name of a C++ class ("DemoScene" for app::DemoScene).
std::string classNameOf(const std::type_info& type);

template <class Base>
class Class {
public:
    using Make = std::function<std::shared_ptr<Base>()>;
    using Test = std::function<bool(const Base&)>;

    Class() = default;
    Class(std::nullptr_t) {}
    // A class of its own identity: `make` makes an instance, `isInstance` recognises one.
    Class(std::string name, Make make, Test isInstance)
        : info_(std::make_shared<const Info>(Info{std::move(name), std::move(make), std::move(isInstance)}))
    {
    }

    // The class T: instances made by base::make<T>(), T and its subclasses recognised.
    template <class T>
    static const Class& of()
    {
        static_assert(std::is_base_of_v<Base, T>, "a class's instances are seen as its Base");
        static const Class type(classNameOf(typeid(T)), [] { return std::shared_ptr<Base>(base::make<T>()); },
                                &isA<T>);
        return type;
    }

    // The class T with instances made by `make` (which must make T's): an identity of its own.
    template <class T>
    static Class madeBy(std::string name, Make make)
    {
        static_assert(std::is_base_of_v<Base, T>, "a class's instances are seen as its Base");
        return Class(std::move(name), std::move(make), &isA<T>);
    }

    explicit operator bool() const { return info_ != nullptr; }
    // The class's name; empty for no class.
    const std::string& name() const
    {
        static const std::string none;
        return info_ ? info_->name : none;
    }
    // A new instance; null for no class.
    std::shared_ptr<Base> newInstance() const { return info_ && info_->make ? info_->make() : nullptr; }
    // Whether `object` is an instance of this class; false for null and for no class.
    bool isInstance(const Base* object) const { return object && info_ && info_->test && info_->test(*object); }
    bool isInstance(const Base& object) const { return isInstance(&object); }

    friend bool operator==(const Class& a, const Class& b) { return a.info_ == b.info_; }
    std::size_t hash() const { return std::hash<const void*>()(info_.get()); }

private:
    template <class T>
    static bool isA(const Base& object)
    {
        if constexpr (std::is_same_v<T, Base>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&object) != nullptr;
        }
    }

    struct Info {
        std::string name;
        Make make;
        Test test;
    };
    std::shared_ptr<const Info> info_;
};

} // namespace base

template <class Base>
struct std::hash<base::Class<Base>> {
    std::size_t operator()(const base::Class<Base>& c) const { return c.hash(); }
};
