#pragma once
// One JSON object kept in a file at the root of application storage, shared by every holder of
// that file. The game's local parameters and the application shell's own holder of the same file
// read and write one object through one store, so a key written by one is never lost when the
// other writes the file back. Writes replace the file atomically (see FileText).
//
// The store of a file is made and loaded on its first `open`; later opens return the same store.
// A missing, unreadable or malformed file, or one whose JSON is not an object, is replaced at that
// first load by the opener's initial object, which is written out at once; a folder, or a link that
// does not lead to a readable file, in the file's place is removed first. The open stores are a
// service (qz/common/Services.h): a reset closes them, and the next open reads its file again.
#include "base/Object.h"
#include "base/Value.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qz::common {

class LocalFileStore : public base::Object {
public:
    // Files larger than this read as unreadable.
    static constexpr std::size_t kMaxFileBytes = std::size_t(1) << 20;

    static std::shared_ptr<LocalFileStore> open(const std::string& name, const std::function<base::Value()>& initial);

    bool has(std::string_view key) const { return object_.has(key); }
    base::Value get(std::string_view key) const { return object_.get(key); }
    // Sets the key in memory; with `flush`, writes the whole object to the file.
    void set(std::string_view key, base::Value value, bool flush = true);
    // Removes the key in memory; with `flush`, writes the file.
    void remove(std::string_view key, bool flush = true);
    // Writes the whole object to the file. A failed write is traced and leaves the file as it was
    // (the values stay in memory); returns whether it worked.
    bool flush();

    // The object in memory.
    const base::Value& object() const { return object_; }
    const std::string& name() const { return name_; }

    // Made by `open`.
    LocalFileStore(std::string name, const std::function<base::Value()>& initial);

private:
    std::string name_;
    base::Value object_;
};

} // namespace qz::common
