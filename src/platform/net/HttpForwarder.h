#pragma once
// What the transfer engine holds while a loader's transfer runs: it keeps the loader alive until
// the transfer's last event is out and forwards each notice to it. Shared by the URL loader and
// the picture loader, which take the same notices.
#include "platform/net/HttpTransfers.h"

#include <memory>
#include <utility>

namespace platform {

template <class L>
class HttpForwarder : public HttpTransfers::Client {
public:
    HttpForwarder(L* loader, std::shared_ptr<L> keep) : loader_(loader), keep_(std::move(keep)) {}

    void httpStatus(int status, const std::string& url, const HttpTransfers::Headers& headers) override
    {
        if (loader_) loader_->onStatus(status, url, headers);
    }
    void httpProgress(double loaded, double total) override
    {
        if (loader_) loader_->onProgress(loaded, total);
    }
    void httpDone(HttpTransfers::Result& r) override
    {
        L* loader = loader_;
        std::shared_ptr<L> keep = std::move(keep_); // released once the events are out
        loader_ = nullptr;
        if (loader) loader->onDone(static_cast<int>(r.failure), r.detail, r.status, r.body);
    }
    void httpAbandoned() override { detach(); }
    // The loader stops listening (closed or gone): nothing more is forwarded.
    void detach()
    {
        loader_ = nullptr;
        keep_.reset();
    }

private:
    L* loader_;
    std::shared_ptr<L> keep_;
};

} // namespace platform
