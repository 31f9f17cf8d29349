#pragma once
// A shader program of the GPU context: a vertex and a fragment program in the shader byte code,
// translated and compiled when uploaded. An upload that is refused keeps the previous program.
#include "platform/gpu/ShaderTranslator.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace base {
class ByteArray;
}

namespace platform {

class Context3D;

class Program3D {
public:
    Program3D(const std::shared_ptr<Context3D>& context);
    ~Program3D();
    Program3D(const Program3D&) = delete;
    Program3D& operator=(const Program3D&) = delete;

    // The whole of each array, whatever its position.
    void upload(const base::ByteArray& vertexProgram, const base::ByteArray& fragmentProgram);
    void upload(std::span<const uint8_t> vertexProgram, std::span<const uint8_t> fragmentProgram);
    void dispose();

    bool disposed() const { return disposed_; }
    bool uploaded() const { return id_ != 0; }
    uint32_t id() const { return id_; }
    const Context3D* owner() const { return owner_; }
    // What the uploaded program reads; null before the first upload.
    const TranslatedProgram* translated() const { return translated_ ? &*translated_ : nullptr; }

private:
    std::weak_ptr<Context3D> context_;
    const Context3D* owner_;
    uint32_t id_ = 0;
    bool disposed_ = false;
    std::optional<TranslatedProgram> translated_;
};

} // namespace platform
