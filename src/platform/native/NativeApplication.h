#pragma once
// Stand-in for the phone's application object: the idle mode, the application descriptor, leaving
// the application, and the move to and from the background.
//
// It records what it is asked (`calls()`: "systemIdleMode keepAwake", "exit 0") and answers from
// settings: the descriptor is the text of a file (`setDescriptorFile`; unset, "application.xml" in
// the application directory), whose <versionNumber> element is the application's version. `exit` ends the loop's run. The window
// (or a test) reports focus changes with `notifyActivated`/`notifyDeactivated`, which dispatch
// "activate" and "deactivate" here.
#include "platform/EventDispatcher.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class NativeApplication : public EventDispatcher {
public:
    static constexpr const char* IDLE_NORMAL = "normal";
    static constexpr const char* IDLE_KEEP_AWAKE = "keepAwake";

    // The one instance.
    static const std::shared_ptr<NativeApplication>& nativeApplication();
    // Tests: forget the instance, its records and the settings.
    static void resetForTests();

    // The largest descriptor read.
    static constexpr std::size_t MAX_DESCRIPTOR_BYTES = std::size_t(1) << 20;
    // The descriptor read when no file is set, in the application directory.
    static constexpr const char* DEFAULT_DESCRIPTOR = "application.xml";

    // The file whose text is the application descriptor; empty: DEFAULT_DESCRIPTOR in the
    // application directory. Missing or unreadable: a descriptor with version 0.0.0 (traced once).
    static void setDescriptorFile(std::string path);
    static const std::string& descriptorFile();
    // The text of the descriptor file at `path`, read to MAX_DESCRIPTOR_BYTES (so a device or a
    // pipe stops at the cap); IOError as base::CappedFile::read says.
    static std::string readDescriptor(const std::string& path);

    const std::string& systemIdleMode() const { return idleMode_; }
    // "normal" or "keepAwake"; ArgumentError #2008 otherwise.
    void setSystemIdleMode(std::string_view mode);
    // The descriptor's text, read once.
    const std::string& applicationDescriptor();
    // Ends the loop's run (after the current turn) with `code` recorded.
    void exit(int code = 0);
    std::optional<int> exitCode() const { return exitCode_; }

    void notifyActivated();
    void notifyDeactivated();
    bool active() const { return active_; }

    const std::vector<std::string>& calls() const { return calls_; }

    NativeApplication();

private:
    std::string idleMode_ = IDLE_NORMAL;
    std::optional<std::string> descriptor_;
    std::optional<int> exitCode_;
    bool active_ = true;
    std::vector<std::string> calls_;
};

} // namespace platform
