#pragma once
// The error event of asynchronous unpacking. "ZipPasswordError": an encrypted entry and no
// password, or a password that does not match; "ZipNoSuchMethod": a compression method other than
// stored and DEFLATE; "error": anything else that keeps an entry from being handed over (a damaged
// or lying archive, a CRC-32 that does not match, a read that failed). `text` says what happened
// and to which entry. Each entry queued for unpacking gives either its "zipDataUncompress"
// event or one of these.
#include "platform/Event.h"

#include <string>

namespace ziparchive {

class ZipErrorEvent : public platform::Event {
public:
    static constexpr const char* ZIP_NO_SUCH_METHOD = "ZipNoSuchMethod";
    static constexpr const char* ZIP_PASSWORD_ERROR = "ZipPasswordError";
    static constexpr const char* ERROR = "error";

    explicit ZipErrorEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string text = {},
                           int id = 0);

    const std::string& text() const { return text_; }
    int errorID() const { return id_; }

    std::unique_ptr<platform::Event> clone() const override;
    std::string toString() const override;

private:
    std::string text_;
    int id_;
};

} // namespace ziparchive
