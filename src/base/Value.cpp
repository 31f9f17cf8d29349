/*
 * Implements a dynamic value as a kind tag plus a union payload: scalars and strings sit inline,
 * while the reference kinds share a type-erased `shared_ptr<void>`. Object and array contents live
 * in private body types reached by casting that pointer once the kind has been checked, so a write
 * through one copy shows in the others even on a const Value. Keys on arrays are first sorted into
 * element indexes and named entries, and reads, writes and removals apply the same split. Two
 * per-thread states bound recursion: the list of arrays being joined into text, and the queue that
 * flattens the release of nested containers.
 */
#include "base/Value.h"

#include "base/Callback.h"
#include "base/Date.h"
#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Numbers.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <typeinfo>

namespace base {

namespace {

// String keys to values in insertion order. Small maps are searched in order; from kIndexFrom
// entries on, an open-addressing table of entry numbers finds keys.
class FieldMap {
public:
    using Entry = std::pair<std::string, Value>;

    std::size_t size() const { return entries_.size(); }
    const std::vector<Entry>& entries() const { return entries_; }
    // Mutable access lets the body destructors move values out. Changing a key through it would
    // leave `slots_` filed under the old hash.
    std::vector<Entry>& entries() { return entries_; }

    // The pointer leads into `entries_`, so a later `set` or `remove` can invalidate it; callers
    // copy the value out at once.
    const Value* find(std::string_view key) const
    {
        const std::size_t i = indexOf(key);
        return i == kNone ? nullptr : &entries_[i].second;
    }

    // A known key keeps its position and gets the new value; a new key goes to the end, which is
    // what preserves insertion order.
    void set(std::string_view key, Value value)
    {
        const std::size_t i = indexOf(key);
        if (i != kNone) {
            // Move the old value out first: its destruction must not run while the map is mid-change.
            Value old = std::exchange(entries_[i].second, std::move(value));
            return;
        }
        entries_.emplace_back(std::string(key), std::move(value));
        // The new entry is already counted here, so the table is never more than half full. The
        // ninth key builds 32 slots, the tenth to sixteenth are just placed, and the seventeenth
        // makes 34 > 32 and rebuilds with 64.
        if (!slots_.empty() && entries_.size() * 2 <= slots_.size()) {
            place(entries_.size() - 1);
        } else if (entries_.size() > kIndexFrom) {
            rebuild();
        }
    }

    // Later entries move down one place, so order survives at a cost linear in the number of
    // entries. Returns false when the key is absent.
    bool remove(std::string_view key)
    {
        const std::size_t i = indexOf(key);
        if (i == kNone) return false;
        // Must come before the erase: `unindex` still reads the keys by their present entry
        // numbers.
        if (!slots_.empty()) unindex(i);
        // Held until return, so the value's destructor runs after the vector and the table agree
        // again.
        Entry old = std::move(entries_[i]);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }

private:
    // The table first appears when the count exceeds this, at the ninth entry. Once built it stays
    // in use, even if removals bring the count back to eight or below.
    static constexpr std::size_t kIndexFrom = 8;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    static std::size_t hashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

    // Returns the position in `entries_`, or kNone. The probe loop has no bound of its own; it
    // ends because at least half of the slots are free.
    std::size_t indexOf(std::string_view key) const
    {
        if (slots_.empty()) {
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                if (entries_[i].first == key) return i;
            }
            return kNone;
        }
        // The slot count is a power of two, so masking with size - 1 replaces a modulo, and also
        // wraps the probe from the last slot to the first.
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t h = hashOf(key) & mask;; h = (h + 1) & mask) {
            const std::uint32_t slot = slots_[h];
            if (slot == 0) return kNone;
            if (entries_[slot - 1].first == key) return slot - 1;
        }
    }

    // Files an existing entry under its key's hash. The key must not be in the table yet and a
    // free slot must exist; no check is made for either.
    void place(std::size_t entry)
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t h = hashOf(entries_[entry].first) & mask;
        while (slots_[h] != 0) h = (h + 1) & mask;
        // Stored plus one, because 0 marks a free slot.
        slots_[h] = static_cast<std::uint32_t>(entry + 1);
    }

    // Takes entry `removed` out of the table before it leaves the vector: the slot is emptied with
    // backward shifting (only the rest of its probe run is re-hashed), and the numbers of the
    // entries after it move down by one. Removing keys one by one stays linear per removal
    // instead of re-hashing every key.
    void unindex(std::size_t removed)
    {
        const std::size_t mask = slots_.size() - 1;
        const auto target = static_cast<std::uint32_t>(removed + 1);
        // Searches by entry number rather than by key, so no strings are compared. The entry has
        // to be in the table, or the loop would not find its target.
        std::size_t hole = hashOf(entries_[removed].first) & mask;
        while (slots_[hole] != target) hole = (hole + 1) & mask;
        slots_[hole] = 0;
        // A free slot ends a probe, so a gap left inside a run would hide the keys behind it.
        // Example: slots 5, 6, 7 hold keys with homes 5, 5, 6. Emptying 5 moves the second key to
        // 5, then the third to 6, and the gap ends at 7, next to a free slot. When the run wraps
        // in a table of 32, with the hole at 31 and k at 1, home 0 stays and home 31 moves.
        for (std::size_t k = (hole + 1) & mask; slots_[k] != 0; k = (k + 1) & mask) {
            const std::size_t home = hashOf(entries_[slots_[k] - 1].first) & mask;
            // The entry at k may stay only if its home lies cyclically within (hole, k].
            const bool stays = hole < k ? (hole < home && home <= k) : (hole < home || home <= k);
            if (stays) continue;
            slots_[hole] = slots_[k];
            slots_[k] = 0;
            hole = k;
        }
        // Done last, since the loop above looks up keys by the old numbers. Free slots hold 0 and
        // `target` is at least 1, so they are not touched.
        for (auto& slot : slots_) {
            if (slot > target) --slot;
        }
    }

    void rebuild()
    {
        slots_.clear();
        if (entries_.size() <= kIndexFrom) return;
        // Doubles until there are two slots per entry: 9 entries need 18, so 16 becomes 32.
        std::size_t n = 16;
        while (n < entries_.size() * 2) n *= 2;
        slots_.assign(n, 0);
        for (std::size_t i = 0; i < entries_.size(); ++i) place(i);
    }

    std::vector<Entry> entries_;
    // 0 for a free slot, otherwise an entry number plus one. An empty vector means lookups scan
    // `entries_` in order.
    std::vector<std::uint32_t> slots_;
};

// Contents of an object value. It is created with `make_shared`, whose control block remembers the
// real type, so this destructor runs even though the handle is a `shared_ptr<void>`.
struct ObjectBody {
    FieldMap fields;
    ~ObjectBody();
};

// Contents of an array value. Keys that `arrayIndexOf` accepts are routed to `elements`, so
// `named` holds just the remaining ones, such as "name", "01" or "-1".
struct ArrayBody {
    std::vector<Value> elements;
    FieldMap named;
    ~ArrayBody();
};

// Unchecked casts: the caller must have tested `kind_` first, as a wrong kind would reinterpret
// unrelated memory.
ObjectBody* objectBody(const std::shared_ptr<void>& p) { return static_cast<ObjectBody*>(p.get()); }
ArrayBody* arrayBody(const std::shared_ptr<void>& p) { return static_cast<ArrayBody*>(p.get()); }

// The element index a key names: "0" or a decimal without leading zeros below 2^32 - 1.
std::optional<std::uint32_t> arrayIndexOf(std::string_view key)
{
    // The largest index has ten digits, so longer keys cannot be indexes, and the 64-bit sum below
    // cannot overflow.
    if (key.empty() || key.size() > 10) return std::nullopt;
    if (key[0] == '0') return key.size() == 1 ? std::optional<std::uint32_t>(0) : std::nullopt;
    std::uint64_t v = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // "4294967294" is still an index, while "4294967295" is an ordinary named key.
    if (v >= 4294967295ull) return std::nullopt;
    return static_cast<std::uint32_t>(v);
}

// The inverse of `arrayIndexOf`: 17 gives "17". The buffer has room for the 20 digits of the
// largest 64-bit value.
std::string indexKey(std::size_t index)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, index);
    return std::string(buf, r.ptr);
}

const char* kindName(Value::Kind k)
{
    switch (k) {
    case Value::Kind::Undefined: return "undefined";
    case Value::Kind::Null: return "null";
    case Value::Kind::Bool: return "bool";
    case Value::Kind::Int: return "int";
    case Value::Kind::Number: return "number";
    case Value::Kind::String: return "string";
    case Value::Kind::Object: return "object";
    case Value::Kind::Array: return "array";
    case Value::Kind::ByteArray: return "byte array";
    case Value::Kind::Date: return "date";
    case Value::Kind::Function: return "function";
    case Value::Kind::Native: return "native object";
    }
    return "value";
}

// "[object Sprite]": the class name without its namespace.
std::string nativeText(const Object& object)
{
    // `typeid` on a reference to a polymorphic object gives its dynamic class, so a derived object
    // shows its own name. If demangling fails, the mangled name is used instead.
    const char* mangled = typeid(object).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Drop the namespace, but not inside template arguments.
    const std::size_t angle = name.find('<');
    // Searching backwards from the first '<' finds the last "::" of the class name itself:
    // `a::Box<b::Item>` becomes `Box<b::Item>`.
    const std::size_t colon = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    if (colon != std::string::npos) name.erase(0, colon + 2);
    return "[object " + name + "]";
}

// Arrays being joined into text on this thread: a cycle joins as empty text.
thread_local std::vector<const void*> tJoining;

// Limits the recursion of `toString` through nested arrays; one level more throws RangeError
// instead of using up the stack.
constexpr std::size_t kMaxJoinDepth = 512;

} // namespace

namespace {

// Releasing a value: the objects and arrays that a dying object or array holds are queued and
// released one after another by the outermost release on the thread, not inside each other, so
// that no depth of nesting (from the bytes, through references, or built in code) can exhaust the
// stack. The queue lives on the outermost release's stack; the thread only points at it.
thread_local std::vector<Value>* tReleasing = nullptr;

// Moves a nested container into the queue and leaves undefined behind, so the holder's own members
// then have nothing deep to destroy. Other kinds stay and are released with the holder. If the
// container is shared elsewhere, this merely passes on one reference.
void defer(std::vector<Value>& queue, Value& v) noexcept
{
    if (!v.isObject() && !v.isArray()) return;
    try {
        queue.push_back(std::move(v));
    } catch (...) {
        // No room to queue it: it goes with its holder, nested as before.
    }
}

// `each` hands the dying body's children to a queue. A nested call, made while a release is
// already running on this thread, just adds to that queue and returns; the outermost call does the
// draining.
template <class Each>
void releaseChildren(Each&& each) noexcept
{
    if (tReleasing) {
        each(*tReleasing);
        return;
    }
    std::vector<Value> queue;
    tReleasing = &queue;
    each(queue);
    while (!queue.empty()) {
        // Released at the end of this turn, and may queue what it holds.
        Value next = std::move(queue.back());
        // The slot is popped before `next` is destroyed, because that destruction may push more
        // values onto this same queue. A chain of 100000 nested arrays is thus released in as many
        // turns of this loop at a constant stack depth.
        queue.pop_back();
    }
    tReleasing = nullptr;
}

// Runs before the `fields` member is destroyed, so the containers have already been moved out by
// then.
ObjectBody::~ObjectBody()
{
    releaseChildren([this](std::vector<Value>& queue) {
        for (auto& entry : fields.entries()) defer(queue, entry.second);
    });
}

ArrayBody::~ArrayBody()
{
    releaseChildren([this](std::vector<Value>& queue) {
        for (Value& v : elements) defer(queue, v);
        for (auto& entry : named.entries()) defer(queue, entry.second);
    });
}

} // namespace

// The kind is fixed in the initializer list, then the matching union member is brought to life
// with placement new. The two must agree, since copying, moving and destroying pick the member by
// `kind_`.
Value::Value(const char* s) : kind_(s ? Kind::String : Kind::Null)
{
    if (s) {
        new (&s_) std::string(s);
    } else {
        i_ = 0;
    }
}

Value::Value(std::shared_ptr<ByteArray> bytes) : kind_(bytes ? Kind::ByteArray : Kind::Null)
{
    if (bytes) {
        new (&p_) std::shared_ptr<void>(std::move(bytes));
    } else {
        i_ = 0;
    }
}

Value::Value(std::shared_ptr<Date> date) : kind_(date ? Kind::Date : Kind::Null)
{
    if (date) {
        new (&p_) std::shared_ptr<void>(std::move(date));
    } else {
        i_ = 0;
    }
}

Value::Value(FunctionTag, std::shared_ptr<const CallbackTarget> target) : kind_(target ? Kind::Function : Kind::Null)
{
    if (target) {
        // The target's constness is cast away just to fit the common `shared_ptr<void>`;
        // `functionTarget` and `paramCount` put it back when reading.
        new (&p_) std::shared_ptr<void>(std::const_pointer_cast<void>(std::shared_ptr<const void>(std::move(target))));
    } else {
        i_ = 0;
    }
}

Value::Value(NativeTag, std::shared_ptr<Object> object) : kind_(object ? Kind::Native : Kind::Null)
{
    if (object) {
        // The stored address is that of the `Object` base, because the header converts to
        // `shared_ptr<Object>` first. Reading casts the void pointer straight back to `Object*`,
        // so storing a derived pointer here could give a wrong address.
        new (&p_) std::shared_ptr<void>(std::move(object));
    } else {
        i_ = 0;
    }
}

Value Value::object(std::initializer_list<std::pair<std::string, Value>> fields)
{
    auto body = std::make_shared<ObjectBody>();
    // Going through `set` gives a repeated key its first place and its last value: a=1, b=2, a=3
    // yields a=3, b=2.
    for (const auto& [key, value] : fields) body->fields.set(key, value);
    Value v;
    v.kind_ = Kind::Object;
    new (&v.p_) std::shared_ptr<void>(std::move(body));
    return v;
}

Value Value::array(std::initializer_list<Value> elements)
{
    return array(std::vector<Value>(elements));
}

Value Value::array(std::vector<Value> elements)
{
    // Checked before anything is allocated; a length of exactly kMaxArrayLength is accepted.
    if (elements.size() > kMaxArrayLength) throw RangeError("Value: array longer than the largest array");
    auto body = std::make_shared<ArrayBody>();
    body->elements = std::move(elements);
    Value v;
    v.kind_ = Kind::Array;
    new (&v.p_) std::shared_ptr<void>(std::move(body));
    return v;
}

Value Value::date(double timeMs) { return Value(std::make_shared<Date>(timeMs)); }

bool Value::toBool() const
{
    switch (kind_) {
    case Kind::Undefined:
    case Kind::Null: return false;
    case Kind::Bool: return b_;
    case Kind::Int: return i_ != 0;
    // NaN needs its own test, because `NaN != 0` is true.
    case Kind::Number: return d_ != 0 && !std::isnan(d_);
    case Kind::String: return !s_.empty();
    // Reference kinds are true whatever they hold, including an empty array.
    default: return true;
    }
}

double Value::toNumber() const
{
    switch (kind_) {
    case Kind::Undefined: return NaN;
    case Kind::Null: return 0;
    case Kind::Bool: return b_ ? 1 : 0;
    case Kind::Int: return i_;
    case Kind::Number: return d_;
    case Kind::String: return stringToNumber(s_);
    case Kind::Date: return static_cast<Date*>(p_.get())->getTime();
    // Arrays convert through their joined text, so `[5]` reads as "5" and gives 5, while `[1,2]`
    // becomes "1,2", which is not a number.
    case Kind::Array: return stringToNumber(toString());
    default: return NaN;
    }
}

std::int32_t Value::toInt() const { return kind_ == Kind::Int ? i_ : toInt32(toNumber()); }

std::uint32_t Value::toUint() const
{
    // An int is reinterpreted modulo 2^32, so -1 gives 4294967295, without a detour through
    // double.
    return kind_ == Kind::Int ? static_cast<std::uint32_t>(i_) : toUint32(toNumber());
}

std::string Value::toString() const
{
    switch (kind_) {
    case Kind::Undefined: return "undefined";
    case Kind::Null: return "null";
    case Kind::Bool: return b_ ? "true" : "false";
    case Kind::Int: {
        char buf[16];
        const auto r = std::to_chars(buf, buf + sizeof buf, i_);
        return std::string(buf, r.ptr);
    }
    case Kind::Number: return numberToString(d_);
    case Kind::String: return s_;
    case Kind::Object: return "[object Object]";
    case Kind::ByteArray: return "[object ByteArray]";
    case Kind::Date: return static_cast<Date*>(p_.get())->toString();
    case Kind::Function: return "function Function() {}";
    case Kind::Native: return nativeText(*static_cast<Object*>(p_.get()));
    case Kind::Array: {
        const void* self = p_.get();
        // Meeting an array that is already being joined ends the recursion: an array holding 1 and
        // itself gives "1,".
        if (std::find(tJoining.begin(), tJoining.end(), self) != tJoining.end()) return {};
        if (tJoining.size() >= kMaxJoinDepth) throw RangeError("Value: arrays nested too deeply to join");
        tJoining.push_back(self);
        // Takes the array off the list on return and also when a nested `toString` throws; a
        // leftover entry would make later joins of that array come out empty. It is declared after
        // the push, so a failed push pops nothing.
        struct Pop {
            ~Pop() { tJoining.pop_back(); }
        } pop;
        std::string out;
        const auto& elements = arrayBody(p_)->elements;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (i) out += ',';
            // Undefined and null add no text but keep their comma: `[1, null, [2, 3]]` gives
            // "1,,2,3".
            if (!elements[i].isNullish()) out += elements[i].toString();
        }
        return out;
    }
    }
    return {};
}

const std::string& Value::asString() const
{
    // Static so that the returned reference stays valid for other kinds. For a string, the
    // reference points into this Value and lasts no longer than its text does.
    static const std::string empty;
    return kind_ == Kind::String ? s_ : empty;
}

std::shared_ptr<ByteArray> Value::asByteArray() const
{
    return kind_ == Kind::ByteArray ? std::static_pointer_cast<ByteArray>(p_) : nullptr;
}

std::shared_ptr<Date> Value::asDate() const
{
    return kind_ == Kind::Date ? std::static_pointer_cast<Date>(p_) : nullptr;
}

std::shared_ptr<const CallbackTarget> Value::functionTarget() const
{
    return kind_ == Kind::Function ? std::static_pointer_cast<const CallbackTarget>(p_) : nullptr;
}

int Value::paramCount() const
{
    return kind_ == Kind::Function ? static_cast<const CallbackTarget*>(p_.get())->paramCount() : 0;
}

Value Value::get(std::string_view key) const
{
    if (kind_ == Kind::Object) {
        const Value* v = objectBody(p_)->fields.find(key);
        return v ? *v : Value();
    }
    if (kind_ == Kind::Array) {
        const auto& body = *arrayBody(p_);
        // An index key is settled here even past the end, where it gives undefined; it does not
        // fall through to the named entries.
        if (const auto index = arrayIndexOf(key)) return *index < body.elements.size() ? body.elements[*index] : Value();
        const Value* v = body.named.find(key);
        return v ? *v : Value();
    }
    return Value();
}

Value Value::get(std::size_t index) const
{
    if (kind_ == Kind::Array) return at(index);
    // Objects have no numeric slots, so index 5 is looked up as the key "5".
    if (kind_ == Kind::Object) return get(indexKey(index));
    return Value();
}

Value Value::at(std::size_t index) const
{
    if (kind_ != Kind::Array) return Value();
    const auto& elements = arrayBody(p_)->elements;
    return index < elements.size() ? elements[index] : Value();
}

bool Value::has(std::string_view key) const
{
    if (kind_ == Kind::Object) return objectBody(p_)->fields.find(key) != nullptr;
    if (kind_ == Kind::Array) {
        const auto& body = *arrayBody(p_);
        // Goes by length alone, so elements filled in by growth or cleared by `remove` count as
        // present.
        if (const auto index = arrayIndexOf(key)) return *index < body.elements.size();
        return body.named.find(key) != nullptr;
    }
    return false;
}

const Value& Value::set(std::string_view key, Value value) const
{
    if (kind_ == Kind::Object) {
        objectBody(p_)->fields.set(key, std::move(value));
        return *this;
    }
    if (kind_ == Kind::Array) {
        // Index keys take the element path with its growth and length limit: on an array, "3" may
        // extend it to four elements, and "20000000" throws RangeError.
        if (const auto index = arrayIndexOf(key)) return set(static_cast<std::size_t>(*index), std::move(value));
        arrayBody(p_)->named.set(key, std::move(value));
        return *this;
    }
    throw TypeError("Value: cannot set '" + std::string(key) + "' on " + kindName(kind_));
}

const Value& Value::set(std::size_t index, Value value) const
{
    if (kind_ == Kind::Object) return set(indexKey(index), std::move(value));
    if (kind_ != Kind::Array) throw TypeError("Value: cannot set element " + indexKey(index) + " on " + kindName(kind_));
    auto& elements = arrayBody(p_)->elements;
    if (index >= elements.size()) {
        if (index >= kMaxArrayLength) throw RangeError("Value: array index " + indexKey(index) + " is too large");
        // Growth may reallocate and move the elements. `value` is this call's own copy, so it
        // stays intact even if it came from this array.
        elements.resize(index + 1);
    }
    // The new value is in place before the old one is released at return, so destructors triggered
    // by it find the array complete.
    Value old = std::exchange(elements[index], std::move(value));
    return *this;
}

bool Value::remove(std::string_view key) const
{
    if (kind_ == Kind::Object) return objectBody(p_)->fields.remove(key);
    if (kind_ == Kind::Array) {
        auto& body = *arrayBody(p_);
        if (const auto index = arrayIndexOf(key)) {
            if (*index >= body.elements.size()) return false;
            // The length stays the same, even for the last element; `removeAt` is the call that
            // closes the gap.
            Value old = std::exchange(body.elements[*index], Value());
            return true;
        }
        return body.named.remove(key);
    }
    return false;
}

const Value& Value::push(Value value) const
{
    if (kind_ != Kind::Array) throw TypeError(std::string("Value: cannot push onto ") + kindName(kind_));
    auto& elements = arrayBody(p_)->elements;
    if (elements.size() >= kMaxArrayLength) throw RangeError("Value: array longer than the largest array");
    elements.push_back(std::move(value));
    return *this;
}

const Value& Value::insert(std::size_t index, Value value) const
{
    if (kind_ != Kind::Array) throw TypeError(std::string("Value: cannot insert into ") + kindName(kind_));
    auto& elements = arrayBody(p_)->elements;
    if (elements.size() >= kMaxArrayLength) throw RangeError("Value: array longer than the largest array");
    // Clamped before the iterator is formed, since an iterator past the end would be undefined
    // behaviour. Index 9 in an array of 3 appends.
    if (index > elements.size()) index = elements.size();
    elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
    return *this;
}

Value Value::removeAt(std::size_t index) const
{
    if (kind_ != Kind::Array) throw TypeError(std::string("Value: cannot remove an element of ") + kindName(kind_));
    auto& elements = arrayBody(p_)->elements;
    if (index >= elements.size()) return Value();
    // Moved out before the erase, so the erase overwrites an undefined slot and the element's
    // release is left to the caller.
    Value removed = std::move(elements[index]);
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index));
    return removed;
}

std::size_t Value::length() const
{
    return kind_ == Kind::Array ? arrayBody(p_)->elements.size() : 0;
}

std::vector<std::string> Value::keys() const
{
    std::vector<std::string> out;
    const FieldMap* fields = nullptr;
    if (kind_ == Kind::Object) {
        fields = &objectBody(p_)->fields;
    } else if (kind_ == Kind::Array) {
        const auto& body = *arrayBody(p_);
        out.reserve(body.elements.size() + body.named.size());
        for (std::size_t i = 0; i < body.elements.size(); ++i) out.push_back(indexKey(i));
        fields = &body.named;
    }
    if (fields) {
        for (const auto& e : fields->entries()) out.push_back(e.first);
    }
    return out;
}

std::vector<std::pair<std::string, Value>> Value::entries() const
{
    // Copies the pairs, but nested objects and arrays in them are still shared with the original.
    if (kind_ == Kind::Object) return objectBody(p_)->fields.entries();
    if (kind_ == Kind::Array) return arrayBody(p_)->named.entries();
    return {};
}

std::vector<Value> Value::elements() const
{
    if (kind_ == Kind::Array) return arrayBody(p_)->elements;
    return {};
}

// Takes a plain function pointer and a context, so the header's `forEachField` template can pass
// in any callable while the field storage stays private to this source.
void Value::visitFields(void (*fn)(void*, const std::string&, const Value&), void* ctx) const
{
    const FieldMap* fields = nullptr;
    if (kind_ == Kind::Object) fields = &objectBody(p_)->fields;
    if (kind_ == Kind::Array) fields = &arrayBody(p_)->named;
    if (!fields) return;
    for (const auto& [key, value] : fields->entries()) fn(ctx, key, value);
}

void Value::visitElements(void (*fn)(void*, const Value&), void* ctx) const
{
    if (kind_ != Kind::Array) return;
    for (const Value& v : arrayBody(p_)->elements) fn(ctx, v);
}

bool operator==(const Value& a, const Value& b) { return strictEquals(a, b); }

// Writes the kind, then the text: `int 5`, `string "a"`, or just `undefined`. Strings are quoted
// but not escaped, and arrays are joined as in `toString`, including its depth limit.
std::ostream& operator<<(std::ostream& os, const Value& v)
{
    os << kindName(v.kind());
    if (v.isString()) return os << " \"" << v.asString() << '"';
    if (!v.isNullish()) os << ' ' << v.toString();
    return os;
}

} // namespace base
