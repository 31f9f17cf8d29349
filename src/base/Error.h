#pragma once
// The runtime's error types. Misuse inside the engine and the control kit throws these with fixed
// English messages; game code catches them at its borders.
#include <exception>
#include <string>

namespace base {

class Error : public std::exception {
public:
    explicit Error(std::string message = {}, int id = 0, int systemError = 0)
        : message_(std::move(message)), id_(id), systemError_(systemError)
    {
    }

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const { return message_; }
    int errorID() const { return id_; }
    // The operating system's error number (errno) behind a failed file operation; 0 when none.
    int systemError() const { return systemError_; }
    // The player has been told of this failure (a notice shows it, and the run goes no further):
    // a loop callback it ends is not reported again as uncaught.
    bool told() const { return told_; }
    void setTold() { told_ = true; }
    virtual const char* name() const { return "Error"; }
    // "Name: message", as the runtime prints an error.
    std::string toString() const
    {
        return message_.empty() ? std::string(name()) : std::string(name()) + ": " + message_;
    }

private:
    std::string message_;
    int id_;
    int systemError_;
    bool told_ = false;
};

#define QZ_BASE_ERROR_KIND(Kind, Base)                                                                                 \
    class Kind : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
        const char* name() const override { return #Kind; }                                                            \
    };

QZ_BASE_ERROR_KIND(ArgumentError, Error)
QZ_BASE_ERROR_KIND(RangeError, Error)
QZ_BASE_ERROR_KIND(TypeError, Error)
QZ_BASE_ERROR_KIND(IllegalOperationError, Error)
QZ_BASE_ERROR_KIND(SecurityError, Error)
QZ_BASE_ERROR_KIND(IOError, Error)
QZ_BASE_ERROR_KIND(EOFError, IOError)

#undef QZ_BASE_ERROR_KIND

} // namespace base
