#pragma once
// A loop on a manual clock, the silent audio output, and two fresh roots in a temporary folder
// where tests put the MP3 files they encode.
#include "platform/ManualLoop.h"
#include "platform/files/File.h"
#include "platform/sound/AudioOutput.h"
#include "support/NeedLame.h"

#include <cstdlib>
#include <filesystem>
#include <string>

struct SoundFixture : ManualLoop {
    std::filesystem::path tmp;

    void SetUp() override
    {
        ManualLoop::SetUp();
        std::string tmpl = (std::filesystem::temp_directory_path() / "qz-sound-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        tmp = tmpl;
        std::filesystem::create_directories(tmp / "app");
        std::filesystem::create_directories(tmp / "storage");
        platform::File::setApplicationDirectory((tmp / "app").string());
        platform::File::setApplicationStorageDirectory((tmp / "storage").string());
        platform::AudioOutput::useSilent();
    }
    void TearDown() override
    {
        platform::AudioOutput::reset();
        std::error_code ec;
        std::filesystem::remove_all(tmp, ec);
        ManualLoop::TearDown();
    }

    // Encodes `spec` to `name` in application storage; its URL.
    std::string encode(const std::string& name, const tone::ToneSpec& spec = {})
    {
        const auto path = tmp / "storage" / name;
        std::filesystem::create_directories(path.parent_path());
        tone::ToneEncoder::encode(path, spec);
        return "app-storage:/" + name;
    }
    std::string storageFile(const std::string& name) const { return tools::ToolFiles::read(tmp / "storage" / name); }
};
