/*
 * Turns a package into files on disk, moving through its states in one direction, from Created to
 * Finished. deCompress decodes everything into `fileArr_`, then saveFile takes over: a run with
 * records left writes one through doSave, sets a timer for the next run and sends progress. The
 * list shrinks as it goes, so an empty list is the end signal, and both ways out, complete and
 * fail, release what is held.
 */
#include "qz/welcome/AMFPkgReader.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "platform/ErrorEvent.h"
#include "platform/Event.h"
#include "platform/Timers.h"
#include "platform/files/File.h"
#include "platform/files/FileMode.h"
#include "platform/files/FileStream.h"
#include "qz/welcome/DataPackage.h"
#include "qz/welcome/ErrorText.h"

#include <exception>

namespace qz::welcome {

namespace {

// Why a record cannot be written, named by its record.
class RecordError : public base::Error {
public:
    using base::Error::Error;
};

} // namespace

AMFPkgReader::AMFPkgReader() = default;

// Defined here, where platform::File is complete, because the unique_ptr members need that to
// delete it. A timer id of 0 means no turn is pending.
AMFPkgReader::~AMFPkgReader()
{
    if (pendingTurn_ != 0) platform::clearTimeout(pendingTurn_);
}

void AMFPkgReader::open(const platform::File& file)
{
    if (state_ != State::Created) throw base::IllegalOperationError("The data package reader serves one package.");
    if (!file.exists() || file.isDirectory()) throw base::Error("需解压的文件不存在！");
    auto stream = base::make<platform::FileStream>();
    stream->open(file, platform::FileMode::READ);
    // Members change only once the stream is open, so after a failed open the state is still
    // Created and open may be called again.
    amfFile_ = std::make_unique<platform::File>(file);
    amfFs_ = std::move(stream);
    state_ = State::Opened;
}

void AMFPkgReader::deCompress(const platform::File& dest)
{
    if (state_ != State::Opened)
        throw base::IllegalOperationError(state_ == State::Created ? "No data package is open."
                                                                   : "The data package reader serves one package.");
    // Set before the folder and package are tried, so a failure there also uses up the reader.
    state_ = State::Writing;
    destDic_ = std::make_unique<platform::File>(dest);
    try {
        if (!dest.exists()) dest.createDirectory();
        if (!dest.isDirectory()) throw base::IOError("Error #3007: Not a directory.", 3007);

        base::ByteArray bytes;
        if (amfFs_->bytesAvailable() > base::ByteArray::maxLength())
            throw base::IOError("the package file is larger than a byte array may be");
        amfFs_->readBytes(bytes);
        amfFs_->close();
        amfFs_.reset();

        fileArr_ = DataPackage::decode(bytes);
    } catch (const std::exception& e) {
        fail("The data package cannot be read: " + describe(e));
        return;
    }
    totalCount_ = std::int32_t(fileArr_.size());
    // Called directly, not by timer: the first record is written and its progress sent before
    // deCompress returns, so listeners must be attached beforehand.
    saveFile();
}

void AMFPkgReader::saveFile()
{
    pendingTurn_ = 0;
    if (state_ != State::Writing) return;
    for (;;) {
        // Checked first, so an empty package never reaches the division by totalCount_.
        if (fileArr_.empty()) {
            complete();
            return;
        }
        try {
            doSave();
        } catch (const std::exception& e) {
            fail(describe(e));
            return;
        }
        // With 3 records the share done is 33.3, 66.7 and 100, stored cut to 33, 66 and 100.
        const double done = double(totalCount_ - std::int32_t(fileArr_.size())) / totalCount_ * 100;
        if (done != currDeCompressProgress_) {
            currDeCompressProgress_ = std::int32_t(done);
            // The next turn is set before the listeners run, so one that throws cannot stop the
            // unpacking half way.
            scheduleNextTurn();
            platform::Event progress(PROGRESS_EVENT);
            dispatchEvent(progress);
            return;
        }
        if (fileArr_.empty()) {
            scheduleNextTurn();
            return;
        }
    }
}

void AMFPkgReader::doSave()
{
    const base::Value record = fileArr_.back();
    fileArr_.pop_back();

    // Turned into text first so that the missing-bytes message can show it; isString below still
    // refuses a name that is, say, a number.
    const base::Value nameValue = record.get("fileName");
    const std::string name = nameValue.toString();
    const auto data = record.get("data").asByteArray();
    if (!data) throw RecordError("Package record \"" + name + "\" has no bytes.");
    if (!nameValue.isString() || name.empty()) throw RecordError("A package record has no file name.");
    try {
        const platform::File target = destDic_->resolvePath(name);
        if (target == *destDic_) throw base::ArgumentError("the name leads to the target folder itself");
        platform::FileStream out;
        out.open(target, platform::FileMode::WRITE);
        // A length of 0 means all bytes from the offset on. WRITE mode empties an existing file
        // first, so a record written later under the same name replaces it whole.
        out.writeBytes(*data, 0, 0);
        out.close();
    } catch (const base::Error& e) {
        throw RecordError("Package record \"" + name + "\" was not written: " + e.toString());
    }
}

void AMFPkgReader::scheduleNextTurn()
{
    // The pending turn holds the reader, as the runtime's timer closure would.
    base::Callback<void()> turn;
    // A reader not owned by a shared pointer cannot hold itself, so its turn is tied to `this` and
    // the destructor clears the timer.
    if (auto self = sharedAs<AMFPkgReader>())
        turn = base::Callback<void()>([self] { self->saveFile(); });
    else
        turn = base::Callback<void()>(this, [this] { saveFile(); });
    pendingTurn_ = platform::setTimeout(std::move(turn), 1);
}

void AMFPkgReader::complete()
{
    state_ = State::Finished;
    platform::Event done(COMPLETE);
    dispatchEvent(done);
    release();
}

void AMFPkgReader::fail(const std::string& text)
{
    state_ = State::Finished;
    // Done before the event, so the reader has let go of the package and the records when the
    // listeners run.
    release();
    base::trace("[AMFPkgReader] " + text);
    platform::ErrorEvent error(READER_ERROR, false, false, text);
    dispatchEvent(error);
}

void AMFPkgReader::release()
{
    amfFile_.reset();
    destDic_.reset();
    // Already null once the package was read; still open only after an earlier failure. The count
    // and percentage are left alone and stay readable.
    if (amfFs_) amfFs_->close();
    amfFs_.reset();
    fileArr_.clear();
    fileArr_.shrink_to_fit();
}

} // namespace qz::welcome
