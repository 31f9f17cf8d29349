#pragma once
// What a buffer or texture of the GPU context holds of it: the context (weakly), the context that
// made it (by address, for checks), and the device's id of the resource, 0 once disposed.
//
// Disposing (also on destruction) releases the device's resource and logs "dispose #id", unless
// the context is gone or disposed; disposing twice is harmless.
#include <cstdint>
#include <memory>

namespace platform {

class Context3D;

class GpuResource {
public:
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;

    void dispose();

    bool disposed() const { return id_ == 0; }
    uint32_t id() const { return id_; }
    const Context3D* owner() const { return owner_; }

protected:
    GpuResource(const std::shared_ptr<Context3D>& context, uint32_t id);
    ~GpuResource();

    std::weak_ptr<Context3D> context_;
    const Context3D* owner_;
    uint32_t id_;
};

} // namespace platform
