#pragma once
// Name/value pairs of a form or a query string ("token=abc&apnsid=5").
//
// Pairs keep the order in which they were set or decoded. A name may hold several values (a
// query that repeats it); `set` replaces all of a name's values with one. `toString` writes the
// form encoding: each name and value as UTF-8 with every byte outside A-Z a-z 0-9 - _ . ! ~ * ' ( )
// written as %XX. `decode` reads that back, taking "+" as a blank; a byte sequence that is not
// UTF-8 reads as U+FFFD, and a "%" not followed by two hex digits stays as it is.
#include "base/Object.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class URLVariables : public base::Object {
public:
    using Pair = std::pair<std::string, std::string>;

    URLVariables() = default;
    // Decodes `source` (see `decode`).
    explicit URLVariables(std::string_view source);

    // Adds the pairs of a form-encoded text. Empty segments ("a=1&&b=2", a trailing "&") are
    // skipped; a segment without "=" is refused with base::Error #2101, leaving the variables as
    // they were.
    void decode(std::string_view source);
    std::string toString() const;

    // Replaces every value of `name` with `value` (appended at the end when `name` is new).
    void set(std::string_view name, std::string value);
    // Adds one more value for `name`.
    void add(std::string name, std::string value);
    void remove(std::string_view name);
    // The first value of `name`, if it has one.
    std::optional<std::string> get(std::string_view name) const;
    std::vector<std::string> getAll(std::string_view name) const;
    bool has(std::string_view name) const;
    const std::vector<Pair>& pairs() const { return pairs_; }
    bool empty() const { return pairs_.empty(); }

    // The form encoding of one name or value, and its reverse.
    static std::string escape(std::string_view text);
    static std::string unescape(std::string_view text);

private:
    std::vector<Pair> pairs_;
};

} // namespace platform
