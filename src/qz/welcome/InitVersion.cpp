/*
 * Unpacks a bundle in two phases. uncompress runs the first in one go: it reads and checks the
 * records, writes them, and opens a reader for each package. Events drive the second:
 * unzipLastReader starts one reader, whose completion handler deletes the package file and calls
 * unzipLastReader again until the list is empty. _aryZipRead and _aryZipFiles are filled and
 * popped together, so their last entries belong to each other. Completion, failure and dispose set
 * finished_, and nothing clears it, so one object serves one bundle.
 */
#include "qz/welcome/InitVersion.h"

#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Trace.h"
#include "platform/ErrorEvent.h"
#include "platform/Event.h"
#include "platform/files/File.h"
#include "platform/files/FileMode.h"
#include "platform/files/FileStream.h"
#include "qz/common/FileText.h"
#include "qz/welcome/AMFPkgReader.h"
#include "qz/welcome/ErrorText.h"
#include "qz/welcome/Version.h"
#include "qz/welcome/VersionDocument.h"
#include "qz/welcome/VersionEvent.h"

#include <exception>

namespace qz::welcome {

InitVersion::InitVersion() = default;

InitVersion::~InitVersion()
{
    stopReader();
}

bool InitVersion::isContentName(std::string_view name)
{
    if (name == Version::VERSION_FILE) return true;
    // The size test refuses the bare folder name "quillframe/", which names no file.
    return name.size() > CONTENT_FOLDER.size() && name.starts_with(CONTENT_FOLDER) && VersionDocument::isSafePath(name);
}

bool InitVersion::isPackageName(std::string_view name)
{
    return name.find(".zip") != std::string_view::npos && VersionDocument::isSafePath(name);
}

bool InitVersion::isBundleName(std::string_view name)
{
    return isPackageName(name) || isContentName(name);
}

// Throws at the first bad record and then returns nothing, which is what lets uncompress start
// writing only after the whole list has passed.
std::vector<InitVersion::Record> InitVersion::readBundle(base::ByteArray& bytes)
{
    bytes.setPosition(0);
    const base::Value list = bytes.readObject(); // bounded by Amf3::decodeLimit()
    if (!list.isArray()) throw base::Error("the bundle does not hold a list of records");
    std::vector<Record> records;
    records.reserve(list.length());
    for (std::size_t i = 0; i < list.length(); ++i) {
        const base::Value record = list.get(i);
        const base::Value name = record.get("fileName");
        Record out;
        out.fileName = name.toString();
        out.data = record.get("data").asByteArray();
        if (!out.data) throw base::Error("bundle record \"" + out.fileName + "\" has no bytes");
        if (!name.isString() || !isBundleName(out.fileName))
            throw base::Error("bundle record \"" + out.fileName + "\" names a file the content may not write");
        // A clean name such as "quillframe/a.zip" is both a content name and a package name. The
        // package test decides, so the file is unpacked and deleted and does not stay as content.
        out.package = isPackageName(out.fileName);
        records.push_back(std::move(out));
    }
    return records;
}

void InitVersion::uncompress(const platform::File& source, const platform::File& dest)
{
    if (finished_) return;
    _totalNumUnzip = 0;
    _numLeftUnZip = 0;
    _destDic = std::make_unique<platform::File>(dest);
    try {
        if (!dest.exists()) dest.createDirectory();
        if (!source.exists() || source.isDirectory()) throw base::Error("the bundle does not exist");
        if (source.size() > double(base::Amf3::decodeLimit())) throw base::Error("the bundle is too large to read");

        std::vector<Record> records;
        {
            // The inner block frees the raw bundle bytes before writing begins; the records hold
            // their data through their own pointers.
            base::ByteArray bytes;
            platform::FileStream in;
            in.open(source, platform::FileMode::READ);
            in.readBytes(bytes);
            in.close();
            records = readBundle(bytes);
        }
        for (Record& record : records) {
            const platform::File target = dest.resolvePath(record.fileName);
            common::FileText::writeAtomically(target, record.data->view());
            // Gives up this record's hold on its bytes once they are written, not only when the
            // loop ends.
            record.data.reset();
            if (!record.package) continue;
            // Listed before the reader opens it, so that if open throws, fail finds the file here
            // and deletes it.
            _aryZipFiles.push_back(target);
            auto reader = base::make<AMFPkgReader>();
            reader->open(target);
            _aryZipRead.push_back(std::move(reader));
            _totalNumUnzip += 1;
        }
    } catch (const std::exception& e) {
        fail("the content bundle cannot be unpacked: " + describe(e));
        return;
    }
    // Set once all packages are open. With two packages both counts are 2, the progress events see
    // numLeftUnzip at 1 and then 0, and completion follows.
    _numLeftUnZip = _totalNumUnzip;
    unzipLastReader();
}

void InitVersion::unzipLastReader()
{
    if (finished_) return;
    if (_aryZipRead.empty()) {
        _aryZipRead.clear();
        _aryZipFiles.clear();
        finished_ = true;
        send(VersionEvent::EVENT_UNZIP_COMPLETE);
        return;
    }
    _curZipReader = std::move(_aryZipRead.back());
    _aryZipRead.pop_back();
    _curZipFile = std::make_unique<platform::File>(_aryZipFiles.back());
    _aryZipFiles.pop_back();
    _curZipReader->addEventListener(AMFPkgReader::COMPLETE, Listener(this, &InitVersion::onPackageComplete));
    _curZipReader->addEventListener(AMFPkgReader::READER_ERROR, Listener(this, &InitVersion::onPackageError));
    // A handler that runs inside deCompress resets _curZipReader through stopReader; this copy
    // keeps the reader alive until the call returns.
    const auto reader = _curZipReader; // the reader may answer before deCompress returns
    reader->deCompress(platform::File::applicationStorageDirectory().resolvePath(CONTENT_FOLDER));
}

void InitVersion::onPackageComplete(platform::Event&)
{
    if (finished_) return;
    _numLeftUnZip -= 1;
    stopReader();
    if (_curZipFile) {
        // A failed deletion is only traced: the package is already unpacked, so the run goes on.
        try {
            _curZipFile->deleteFile();
        } catch (const base::Error& e) {
            base::trace("InitVersion: " + _curZipFile->relativePath() + " was not deleted: " + e.toString());
        }
        _curZipFile.reset();
    }
    // The count is already lowered, so listeners read the new number. A listener may call dispose
    // here; unzipLastReader then returns at its finished_ test.
    send(VersionEvent::EVENT_UNZIP_PROGRESS);
    unzipLastReader();
}

void InitVersion::onPackageError(platform::Event& event)
{
    if (finished_) return;
    // The cast gives null for an event of another class, whose type name then serves as the
    // reason.
    const auto* error = dynamic_cast<const platform::ErrorEvent*>(&event);
    const std::string name = _curZipFile ? _curZipFile->relativePath() : std::string("a package");
    fail(name + " cannot be unpacked: " + (error ? error->text() : event.type()));
}

// Removes the listeners before letting go, because the reader can outlive this pointer
// (unzipLastReader holds a copy during deCompress) and must not call back into this object.
void InitVersion::stopReader()
{
    if (!_curZipReader) return;
    _curZipReader->removeEventListener(AMFPkgReader::COMPLETE, Listener(this, &InitVersion::onPackageComplete));
    _curZipReader->removeEventListener(AMFPkgReader::READER_ERROR, Listener(this, &InitVersion::onPackageError));
    _curZipReader.reset();
}

void InitVersion::deletePackages()
{
    // The current file left the list when its reader started, so it is put back to be deleted with
    // the rest.
    if (_curZipFile) _aryZipFiles.push_back(*_curZipFile);
    _curZipFile.reset();
    for (const platform::File& file : _aryZipFiles) {
        try {
            if (file.exists()) file.deleteFile();
        } catch (const base::Error& e) {
            base::trace("InitVersion: " + file.relativePath() + " was not deleted: " + e.toString());
        }
    }
    _aryZipFiles.clear();
}

// The order matters: cleanup is done and finished_ is set before the event goes out, so a listener
// finds the object at rest and later reader events are ignored.
void InitVersion::fail(const std::string& reason)
{
    base::trace("InitVersion: " + reason);
    stopReader();
    _aryZipRead.clear();
    deletePackages();
    finished_ = true;
    VersionEvent event(VersionEvent::EVENT_UNZIP_ERROR, base::Value(reason));
    dispatchEvent(event);
}

// Unlike fail, this forgets the package files without deleting them and sends no event.
void InitVersion::dispose()
{
    finished_ = true;
    stopReader();
    _aryZipRead.clear();
    _aryZipFiles.clear();
    _curZipFile.reset();
    _destDic.reset();
}

void InitVersion::send(const char* type, base::Value data)
{
    VersionEvent event(type, std::move(data));
    dispatchEvent(event);
}

} // namespace qz::welcome
