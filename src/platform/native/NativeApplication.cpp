#include "platform/native/NativeApplication.h"

#include "base/CappedFile.h"
#include "base/Error.h"
#include "base/Trace.h"
#include "platform/Event.h"
#include "platform/Loop.h"
#include "platform/files/File.h"

namespace platform {

namespace {

std::shared_ptr<NativeApplication> gInstance;
std::string gDescriptorFile;
bool gCreating = false;

} // namespace

NativeApplication::NativeApplication()
{
    if (!gCreating) throw base::Error("Please use NativeApplication::nativeApplication() instead!");
}

const std::shared_ptr<NativeApplication>& NativeApplication::nativeApplication()
{
    if (!gInstance) {
        gCreating = true;
        try {
            gInstance = base::make<NativeApplication>();
        } catch (...) {
            gCreating = false;
            throw;
        }
        gCreating = false;
    }
    return gInstance;
}

void NativeApplication::resetForTests()
{
    gInstance.reset();
    gDescriptorFile.clear();
}

void NativeApplication::setDescriptorFile(std::string path)
{
    gDescriptorFile = std::move(path);
    if (gInstance) gInstance->descriptor_.reset();
}

const std::string& NativeApplication::descriptorFile()
{
    return gDescriptorFile;
}

void NativeApplication::setSystemIdleMode(std::string_view mode)
{
    if (mode != IDLE_NORMAL && mode != IDLE_KEEP_AWAKE)
        throw base::ArgumentError("Error #2008: Parameter systemIdleMode must be one of the accepted values.", 2008);
    idleMode_ = std::string(mode);
    calls_.push_back("systemIdleMode " + idleMode_);
}

std::string NativeApplication::readDescriptor(const std::string& path)
{
    return base::CappedFile::read(path, MAX_DESCRIPTOR_BYTES);
}

const std::string& NativeApplication::applicationDescriptor()
{
    if (!descriptor_) {
        const std::string path = !gDescriptorFile.empty()
                                     ? gDescriptorFile
                                     : File::applicationDirectory().resolvePath(DEFAULT_DESCRIPTOR).nativePath();
        try {
            descriptor_ = readDescriptor(path);
        } catch (const base::Error& e) {
            base::trace("[platform] no application descriptor (" + path + ": " + e.message() +
                        "); the version is 0.0.0");
            descriptor_ = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<application>\n  "
                          "<versionNumber>0.0.0</versionNumber>\n</application>\n";
        }
    }
    return *descriptor_;
}

void NativeApplication::exit(int code)
{
    exitCode_ = code;
    calls_.push_back("exit " + std::to_string(code));
    Loop::instance().quit();
}

void NativeApplication::notifyActivated()
{
    active_ = true;
    calls_.push_back("activate");
    Event e(Event::ACTIVATE);
    dispatchEvent(e);
}

void NativeApplication::notifyDeactivated()
{
    active_ = false;
    calls_.push_back("deactivate");
    Event e(Event::DEACTIVATE);
    dispatchEvent(e);
}

} // namespace platform
