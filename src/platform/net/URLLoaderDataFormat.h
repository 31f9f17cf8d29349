#pragma once
// How a URLLoader hands over what it received: as text, as a byte array, or as form variables.
namespace platform {

struct URLLoaderDataFormat {
    static constexpr const char* TEXT = "text";
    static constexpr const char* BINARY = "binary";
    static constexpr const char* VARIABLES = "variables";
};

} // namespace platform
