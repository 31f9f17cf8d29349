#pragma once
// The event that hands over one unpacked entry: "zipDataUncompress", once for each entry queued
// with `ZipFileReader::unzipAsync`. The other types are named for completeness; the reader sends
// none of them.
//
// `data()` is the entry's whole content, read position 0. When a method is set, the data is still
// compressed with it, and the first read inflates it in place ("deflate": raw DEFLATE) and clears
// the method; copies made by re-dispatching share the data and that state.
#include "platform/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace base {
class ByteArray;
}

namespace ziparchive {

class ZipEntry;

class ZipEvent : public platform::Event {
public:
    static constexpr const char* ZIP_LOAD_DATA = "zipLoadData";
    static constexpr const char* ZIP_DATA_UNCOMPRESS = "zipDataUncompress";
    static constexpr const char* ZIP_DATA_COMPRESS = "zipDataCompress";
    static constexpr const char* ZIP_FILE_CREATED = "zipFileCreated";

    // Neither bubbles nor can be cancelled.
    explicit ZipEvent(std::string type);
    ~ZipEvent() override;

    // Throws the byte array's IOError when the pending inflation fails; the data stays as it was.
    std::shared_ptr<base::ByteArray> data();
    const std::shared_ptr<ZipEntry>& entry() const { return entry_; }

    void setData(std::shared_ptr<base::ByteArray> data);
    void setEntry(std::shared_ptr<ZipEntry> entry) { entry_ = std::move(entry); }
    // The algorithm still to be applied to the data, or none.
    void setMethod(std::optional<std::string> method);
    const std::optional<std::string>& method() const;

    std::unique_ptr<platform::Event> clone() const override;
    std::string toString() const override;

private:
    struct Payload {
        std::optional<std::string> method;
        std::shared_ptr<base::ByteArray> data;
    };

    std::shared_ptr<Payload> payload_ = std::make_shared<Payload>();
    std::shared_ptr<ZipEntry> entry_;
};

} // namespace ziparchive
