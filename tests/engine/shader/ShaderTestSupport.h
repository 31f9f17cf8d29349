#pragma once
// Helpers shared by the shader assembler tests: hex text of byte code, and a trace recorder.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/shader/ShaderAssembler.h"

namespace shader_test {

// Lower-case hex of the bytes, without separators.
inline std::string hex(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 0xF];
    }
    return text;
}

// Expected code written for people: spaces are dropped, letters lowered.
inline std::string bytes(std::string_view spaced)
{
    std::string text;
    for (char c : spaced)
        if (c != ' ')
            text += static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
    return text;
}

// A 32-bit word as little-endian hex.
inline std::string word(uint32_t v)
{
    return hex({static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                static_cast<uint8_t>(v >> 24)});
}

inline const std::string VERTEX_HEADER = "a001000000a100";
inline const std::string FRAGMENT_HEADER = "a001000000a101";

// Collects the assembler's trace lines while it lives.
class TraceRecorder {
public:
    TraceRecorder()
    {
        previous_ = engine::shader::ShaderAssembler::setTraceFunction(
            [this](std::string_view line) { lines.emplace_back(line); });
    }
    ~TraceRecorder() { engine::shader::ShaderAssembler::setTraceFunction(std::move(previous_)); }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    std::vector<std::string> lines;

private:
    engine::shader::ShaderAssembler::TraceFunction previous_;
};

} // namespace shader_test
