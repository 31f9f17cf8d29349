#pragma once
// An observable bag of named values with a stable order: the names enumerate in the order in
// which they were first set (a name removed and set again moves to the end).
//
// Controls keep in such bags the properties they apply by name to the parts they create later
// (scroll bars, item renderers, text renderers), and invalidate themselves when a bag changes.
// Every write, nested read that creates a bag, and removal calls the change callbacks with the
// bag and the name. A bag hands out nested bags through `nested`: a change anywhere inside a
// nested bag reaches this bag's callbacks as a change of the nested bag's own name.
//
// Callbacks run in registration order; the list is fixed when a change starts, so a callback
// added meanwhile waits for the next change and one removed meanwhile may still be called.
//
// Ownership: holds its values, nested bags included. A nested bag's callback to its parent does
// not keep the parent alive.
#include "base/Callback.h"
#include "base/Object.h"
#include "base/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit::core {

class PropertyProxy : public base::Object {
public:
    using ChangeCallback = base::Callback<void(PropertyProxy*, const std::string&)>;

    // An empty bag; the callback, when given, is its first listener.
    explicit PropertyProxy(ChangeCallback onChange = {});
    ~PropertyProxy() override;

    // A new bag with the callback, into which every field of the source object is written in
    // order (the callback hears each one). A property bag as source gives its values.
    static std::shared_ptr<PropertyProxy> fromObject(const base::Value& source, ChangeCallback onChange = {});

    // The value under the name; undefined when there is none. Creates nothing.
    base::Value get(std::string_view name) const;
    // Stores the value (the name joins the order when new) and reports the change, also when
    // the value is the one already stored.
    void set(std::string_view name, base::Value value);
    // Whether a value is stored under the name.
    bool has(std::string_view name) const;
    // Drops the name and its value and reports the change, whether or not it was there. Always
    // true.
    bool remove(std::string_view name);
    // The names in enumeration order. A change of the bag changes the list: copy it to change
    // the bag while walking it.
    const std::vector<std::string>& names() const { return names_; }

    // Writes every value whose name the target has as a writable property onto it, in order;
    // other names are skipped. Allocates nothing. A setter may change the bag meanwhile: what it
    // adds is applied too.
    void applyTo(base::Object& target) const;

    // The nested read: when nothing is stored under the name, a new nested bag is stored there
    // (the change is reported with the name). Returns what is stored under the name: the nested
    // bag, or a value that was there before, whatever it is.
    base::Value nested(std::string_view name);
    // The nested bag under the name, created as by `nested`; null when the name holds a value
    // that is not a bag.
    std::shared_ptr<PropertyProxy> nestedProxy(std::string_view name);

    // Appends a listener; one added twice is called twice.
    void addOnChangeCallback(ChangeCallback callback);
    // Removes the first occurrence; nothing happens when it is not registered.
    void removeOnChangeCallback(const ChangeCallback& callback);

    // The name under which this bag is stored in its parent bag; null for a top-level bag.
    const std::optional<std::string>& subProxyName() const { return _subProxyName; }

protected:
    void fireOnChangeCallback(const std::string& name);
    // The listener of every nested bag this bag creates.
    void subProxy_onChange(PropertyProxy* proxy, const std::string& name);

private:
    std::ptrdiff_t indexOf(std::string_view name) const;

    std::optional<std::string> _subProxyName;
    std::shared_ptr<const std::vector<ChangeCallback>> _onChangeCallbacks; // replaced on change
    std::vector<std::string> names_;
    std::vector<base::Value> values_; // values_[i] is stored under names_[i]
};

} // namespace kit::core
