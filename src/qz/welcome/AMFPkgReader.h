#pragma once
// Unpacks one data package into a folder.
//
// A data package is a zlib stream holding one AMF3 value: an array of records, each an object
// with "fileName" (the file's path below the target folder, "/" between folder names) and "data"
// (a byte array, the file's bytes). Further members are ignored.
//
//   auto reader = base::make<AMFPkgReader>();
//   reader->addEventListener(AMFPkgReader::PROGRESS_EVENT, Listener(this, &Page::onProgress));
//   reader->addEventListener(AMFPkgReader::COMPLETE, Listener(this, &Page::onDone));
//   reader->addEventListener(AMFPkgReader::READER_ERROR, Listener(this, &Page::onFailed));
//   reader->open(packageFile);
//   reader->deCompress(targetFolder);
//
// `deCompress` inflates and decodes the whole package at once, then writes the records one per
// loop turn, from the last to the first (so of two records with the same name the one nearer the
// start wins), 1 ms apart, so that frames go on between records. After each record whose write
// changed the percentage done (in practice every record) it sends PROGRESS_EVENT and
// `currDeCompressProgress()` holds the new whole percentage; once all are written it sends
// COMPLETE on the next turn. A package without records sends COMPLETE before `deCompress`
// returns.
//
// Nothing in a package is trusted. Each name goes through the target folder's confined path
// resolution (absolute paths, "..", backslashes, colons and NUL are refused) and must be a
// non-empty text; the package never inflates past ByteArray::uncompressLimit() nor decodes past
// Amf3::decodeLimit(). Every failure after `open` is reported as one READER_ERROR event (a
// platform ErrorEvent whose text says what went wrong), never thrown and never left waiting:
// a package that does not inflate or decode, a record without bytes or with a refused name, a
// file that cannot be written. Records not yet written then stay unwritten; files already written
// stay. Missing parent folders of a record's file are created.
//
// A reader serves one package. While its next turn is pending it keeps itself alive.
#include "platform/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace base {
class Value;
}
namespace platform {
class File;
class FileStream;
} // namespace platform

namespace qz::welcome {

class AMFPkgReader : public platform::EventDispatcher {
public:
    static constexpr const char* PROGRESS_EVENT = "decompress_progress_event";
    static constexpr const char* COMPLETE = "decompress_complete_event";
    static constexpr const char* READER_ERROR = "decompress_read_error";

    AMFPkgReader();
    ~AMFPkgReader() override;

    // Keeps the package file and opens it for reading. A missing file (or a folder) throws
    // base::Error "需解压的文件不存在！".
    void open(const platform::File& file);
    // Unpacks the opened package into the folder `dest` (made when missing), as described above.
    // Throws IllegalOperationError only when called before `open` or a second time.
    void deCompress(const platform::File& dest);

    // The whole percentage of records written, as last reported.
    std::int32_t currDeCompressProgress() const { return currDeCompressProgress_; }
    // The number of records in the package (0 before `deCompress`).
    std::int32_t totalCount() const { return totalCount_; }

private:
    enum class State { Created, Opened, Writing, Finished };

    // One turn of the write loop.
    void saveFile();
    // Writes the last record and takes it off the list; throws what went wrong.
    void doSave();
    void scheduleNextTurn();
    void complete();
    void fail(const std::string& text);
    void release();

    State state_ = State::Created;
    std::unique_ptr<platform::File> amfFile_;
    std::unique_ptr<platform::File> destDic_;
    std::shared_ptr<platform::FileStream> amfFs_;
    std::vector<base::Value> fileArr_; // the records still to write; the last is next
    std::int32_t totalCount_ = 0;
    std::int32_t currDeCompressProgress_ = 0;
    std::uint32_t pendingTurn_ = 0;
};

} // namespace qz::welcome
