/*
 * Keeps named values in two parallel vectors searched from the front, and reports writes to
 * listeners held in a list that is replaced, not edited. A write, a removal and a nested read that
 * creates a bag first change the vectors and fire last, so a listener finds the new state in
 * place. A child made by nested reports to its parent's subProxy_onChange, which fires again under
 * the child's stored name; a deep change thus climbs level by level to the top bag.
 */
#include "kit/core/PropertyProxy.h"

#include "base/PropertyTable.h"

#include <algorithm>

namespace kit::core {

PropertyProxy::PropertyProxy(ChangeCallback onChange)
{
    // An empty callback is left out, because the firing loop calls each entry without testing it.
    if (onChange) addOnChangeCallback(std::move(onChange));
}

PropertyProxy::~PropertyProxy() = default;

std::shared_ptr<PropertyProxy> PropertyProxy::fromObject(const base::Value& source, ChangeCallback onChange)
{
    auto bag = base::make<PropertyProxy>(std::move(onChange));
    if (const auto other = source.asObject<PropertyProxy>()) {
        const std::vector<std::string> names = other->names_; // a callback may change the source
        for (const std::string& name : names) bag->set(name, other->get(name));
    } else {
        // Fields of an object; elements and then named entries of an array; nothing otherwise.
        for (const std::string& key : source.keys()) bag->set(key, source.get(key));
    }
    return bag;
}

std::ptrdiff_t PropertyProxy::indexOf(std::string_view name) const
{
    const auto it = std::find(names_.begin(), names_.end(), name);
    return it == names_.end() ? -1 : it - names_.begin();
}

base::Value PropertyProxy::get(std::string_view name) const
{
    const std::ptrdiff_t i = indexOf(name);
    return i < 0 ? base::Value() : values_[std::size_t(i)];
}

void PropertyProxy::set(std::string_view name, base::Value value)
{
    // With names {a, b}, setting b overwrites values_[1], while setting c appends to both vectors
    // at index 2. A bag stored this way is an ordinary value: only nested links a child to its
    // parent.
    const std::ptrdiff_t i = indexOf(name);
    if (i < 0) {
        names_.emplace_back(name);
        values_.push_back(std::move(value));
    } else {
        values_[std::size_t(i)] = std::move(value);
    }
    fireOnChangeCallback(std::string(name));
}

bool PropertyProxy::has(std::string_view name) const
{
    return indexOf(name) >= 0;
}

bool PropertyProxy::remove(std::string_view name)
{
    const std::ptrdiff_t i = indexOf(name);
    if (i >= 0) {
        // Both vectors lose the same index, which keeps the pairing: removing a from {a, b, c}
        // leaves b at 0 and c at 1 in each.
        names_.erase(names_.begin() + i);
        base::Value gone = std::move(values_[std::size_t(i)]); // released after the lists are consistent
        values_.erase(values_.begin() + i);
    }
    fireOnChangeCallback(std::string(name));
    return true;
}

void PropertyProxy::applyTo(base::Object& target) const
{
    // By index, and the value copied before the setter runs: a setter may change the bag.
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const base::PropertyTable::Entry* entry = base::PropertyTable::find(target, names_[i]);
        if (entry && entry->writable()) entry->setValue(target, base::Value(values_[i]));
    }
}

base::Value PropertyProxy::nested(std::string_view name)
{
    const std::ptrdiff_t i = indexOf(name);
    // An existing value is returned as it is, and no change is reported.
    if (i >= 0) return values_[std::size_t(i)];
    auto child = base::make<PropertyProxy>(ChangeCallback(this, &PropertyProxy::subProxy_onChange));
    // subProxy_onChange ignores a child without a name, so the name is set before the child can be
    // reached by others.
    child->_subProxyName = std::string(name);
    names_.emplace_back(name);
    values_.emplace_back(child);
    fireOnChangeCallback(std::string(name));
    // The local reference is returned, not a second lookup: a listener may have removed or
    // replaced the entry by now.
    return base::Value(std::move(child));
}

std::shared_ptr<PropertyProxy> PropertyProxy::nestedProxy(std::string_view name)
{
    return nested(name).asObject<PropertyProxy>();
}

void PropertyProxy::addOnChangeCallback(ChangeCallback callback)
{
    // Copied because a firing in progress may be walking the current list; appending to that one
    // could reallocate it under the loop.
    auto list = _onChangeCallbacks ? std::make_shared<std::vector<ChangeCallback>>(*_onChangeCallbacks)
                                   : std::make_shared<std::vector<ChangeCallback>>();
    list->push_back(std::move(callback));
    _onChangeCallbacks = std::move(list);
}

void PropertyProxy::removeOnChangeCallback(const ChangeCallback& callback)
{
    if (!_onChangeCallbacks) return;
    const auto it = std::find(_onChangeCallbacks->begin(), _onChangeCallbacks->end(), callback);
    if (it == _onChangeCallbacks->end()) return;
    auto list = std::make_shared<std::vector<ChangeCallback>>(*_onChangeCallbacks);
    // An iterator of the old list is not valid in the copy, so the position is carried over as an
    // offset.
    list->erase(list->begin() + (it - _onChangeCallbacks->begin()));
    _onChangeCallbacks = std::move(list);
}

void PropertyProxy::fireOnChangeCallback(const std::string& name)
{
    const auto callbacks = _onChangeCallbacks; // the list this change started with
    if (!callbacks) return;
    const auto self = sharedAs<PropertyProxy>(); // a callback may drop the last reference
    for (const ChangeCallback& callback : *callbacks) callback(this, name);
}

void PropertyProxy::subProxy_onChange(PropertyProxy* proxy, const std::string&)
{
    // The inner name is dropped: a change of x in the child stored as y reaches this bag's
    // listeners as y, with this bag as the proxy.
    if (proxy && proxy->_subProxyName) fireOnChangeCallback(*proxy->_subProxyName);
}

} // namespace kit::core
