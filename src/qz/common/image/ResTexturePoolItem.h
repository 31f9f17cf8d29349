#pragma once
// One texture pool: the picture files a screen asked for, in the order first asked, loaded one
// after another (never two at a time), and the screen's completion function, called each time
// the pool runs out of work.
//
// Released (releaseFromPool), the pool disposes every atlas loaded for it, stops the load still
// running and never calls its completion function again; a load that reports afterwards is
// dropped by its image. A need whose images were all disposed before its load began is dropped
// when the pool reaches it, and a need whose loading image is disposed passes its load to its next
// waiting image (or is dropped), so the pool never waits for a load that nobody runs.
//
// Ownership: holds its needs; holds its completion function as a callback (not its object).
#include "base/Callback.h"
#include "base/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qz::common::image {

class ResTextureImageBase;
class ResTexturePoolNeed;

class ResTexturePoolItem : public base::Object {
public:
    using OkFunc = base::Callback<void()>;

    explicit ResTexturePoolItem(std::int32_t index);
    ~ResTexturePoolItem() override;

    std::int32_t index() const { return index_; }
    bool loading() const { return loading_; }
    bool released() const { return released_; }
    const std::vector<std::shared_ptr<ResTexturePoolNeed>>& needs() const { return needs_; }

    // The need of `path`, searched from the newest to the oldest; null when there is none.
    std::shared_ptr<ResTexturePoolNeed> getNeed(std::string_view path) const;
    // Adds the image to the need of `path`, making the need (and starting its load when the pool
    // is idle) when there is none. Returns the need.
    std::shared_ptr<ResTexturePoolNeed> addNeed(const std::string& path, const std::shared_ptr<ResTextureImageBase>& image);
    // A load of this pool ended (loaded or given up): starts the next need not loaded yet, or,
    // with none left, calls the completion function.
    void handlerOneNeedLoadOk();
    // The image loading for `need` was disposed: the load passes to the need's next waiting image,
    // or the need is dropped and the pool moves on.
    void loadingImageGone(const std::shared_ptr<ResTexturePoolNeed>& need);

    void setOkFunc(OkFunc okFunc) { okFunc_ = std::move(okFunc); }

    // Releases every need, newest first, and empties the list. Afterwards the pool is inert.
    void releaseFromPool();

private:
    void startNext();

    std::int32_t index_;
    bool loading_ = false;
    bool released_ = false;
    std::vector<std::shared_ptr<ResTexturePoolNeed>> needs_;
    OkFunc okFunc_;
};

} // namespace qz::common::image
