#pragma once
// Loads a picture (PNG or JPEG) from an address or from bytes and makes it a bitmap.
//
// Addresses: http and https (through the loop's HTTP transfers, so the transfer settings apply),
// "app:/..." and "app-storage:/..." (files under the two roots), and relative paths, which are
// read from the application directory. A path that would leave its root and any other scheme
// give "securityError" #2048. The events go to `contentLoaderInfo()`, all from the loop, never
// inside the call that started the load: "httpStatus" and "progress" for http addresses, then
// "complete" once the picture is `content()`, or "ioError" (#2035 when the address could not be
// read, #2124 when the bytes are no picture we read). Pictures whose bytes exceed
// HttpTransfers::maxBodyBytes(), or that are larger than a bitmap may be, are refused the same
// way. `close` stops a running load: nothing of it arrives afterwards. A new load closes the
// running one. While a load runs the loop holds the loader (when a shared_ptr holds it), so a
// loader nobody keeps still finishes. Error texts and the trace name the address without its
// query.
#include "base/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {
class ByteArray;
}

namespace platform {

template <class L>
class HttpForwarder;

class BitmapData;
class LoaderInfo;
class URLRequest;

class Loader : public base::Object {
public:
    Loader();
    ~Loader() override;

    const std::shared_ptr<LoaderInfo>& contentLoaderInfo() const { return info_; }
    // The picture of the last complete load; null before it and after `unload`.
    const std::shared_ptr<BitmapData>& content() const;

    void load(const URLRequest& request);
    // The whole array, whatever its position.
    void loadBytes(const base::ByteArray& bytes);
    void close();
    // Stops a running load and forgets the picture.
    void unload();

private:
    using Transfer = HttpForwarder<Loader>;
    friend class HttpForwarder<Loader>;

    void loadFile(const std::string& url);
    void deliverLater(std::function<void()> step);
    void decodeAndFinish(std::string_view bytes);
    void fail(const char* type, std::string text, int id);
    void onStatus(int status, const std::string& url, const std::vector<std::pair<std::string, std::string>>& headers);
    void onProgress(double loaded, double total);
    void onDone(int failure, const std::string& detail, int status, std::string& body);

    std::shared_ptr<LoaderInfo> info_;
    std::uint64_t ticket_ = 0;
    std::uint64_t generation_ = 0; // changes with every load and close
    std::shared_ptr<Transfer> transfer_;
    std::string shownUrl_;
};

} // namespace platform
