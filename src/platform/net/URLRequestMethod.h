#pragma once
// The methods a URLRequest may use.
namespace platform {

struct URLRequestMethod {
    static constexpr const char* GET = "GET";
    static constexpr const char* POST = "POST";
    static constexpr const char* HEAD = "HEAD";
    static constexpr const char* PUT = "PUT";
    static constexpr const char* DELETE_ = "DELETE";
    static constexpr const char* OPTIONS = "OPTIONS";
};

} // namespace platform
