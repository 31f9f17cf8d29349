#pragma once
// Reads one content file for a picture and hands its bytes over on a later loop turn, as a load of
// a local file address arrives. (The runtime's URL loader here takes http and https only, so the
// pictures read their files through this.)
//
// `load` remembers the file; on a later turn the file is read whole and `done` is called with the
// bytes, or with null when it could not be read (gone, a folder, larger than kMaxBytes).
// `close` stops a pending load: `done` is not called for it. A new load closes the pending one.
// The loop holds the loader until its turn comes, so a loader nobody keeps still reports.
#include "base/Callback.h"
#include "base/Object.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace base {
class ByteArray;
}
namespace platform {
class File;
}

namespace qz::common::image {

class ResFileLoader : public base::Object {
public:
    using Done = base::Callback<void(const std::shared_ptr<base::ByteArray>&)>;

    // The largest picture file read: a 4096 x 4096 picture in raw pixels with its header.
    static constexpr std::size_t kMaxBytes = (std::size_t(64) << 20) + 64;

    void load(const platform::File& file, Done done);
    void close();
    bool loading() const { return pending_; }

private:
    std::uint64_t generation_ = 0; // changes with every load and close
    bool pending_ = false;
};

} // namespace qz::common::image
