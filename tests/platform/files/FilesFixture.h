#pragma once
// A temporary folder holding the two roots and a neighbour that nothing may touch:
//   TMP/app      the application directory, with a few files
//   TMP/storage  application storage, empty
//   TMP/outside  a folder beside the roots, with a secret
// Each test ends by checking that "outside" and the application directory are as they were and
// that nothing new appeared in TMP itself.
#include "platform/files/File.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

class FilesTest : public ::testing::Test {
protected:
    using Tree = std::map<std::string, std::string>; // path -> content ("<dir>", "<link>")

    void SetUp() override
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qz-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        tmp_ = tmpl;
        namespace fs = std::filesystem;
        fs::create_directories(tmp_ / "app" / "quillframe" / "dat");
        fs::create_directories(tmp_ / "storage");
        fs::create_directories(tmp_ / "outside");
        put(tmp_ / "app" / "QZCONFIG.json", "{\"cid\":\"7\"}");
        put(tmp_ / "app" / "quillframe" / "dat" / "Role.dat", "role-table");
        put(tmp_ / "outside" / "secret.txt", "do not touch");
        platform::File::setApplicationDirectory((tmp_ / "app").string());
        platform::File::setApplicationStorageDirectory((tmp_ / "storage").string());
        appBefore_ = snapshot(tmp_ / "app");
        outsideBefore_ = snapshot(tmp_ / "outside");
    }

    void TearDown() override
    {
        namespace fs = std::filesystem;
        EXPECT_EQ(snapshot(tmp_ / "app"), appBefore_) << "the application directory changed";
        EXPECT_EQ(snapshot(tmp_ / "outside"), outsideBefore_) << "something outside the roots changed";
        Tree top;
        for (const auto& e : fs::directory_iterator(tmp_)) top[e.path().filename().string()] = "";
        EXPECT_EQ(top, (Tree{{"app", ""}, {"outside", ""}, {"storage", ""}})) << "something appeared beside the roots";
        std::error_code ec;
        fs::remove_all(tmp_, ec);
    }

    static void put(const std::filesystem::path& p, const std::string& content)
    {
        std::ofstream(p, std::ios::binary) << content;
    }

    static std::string slurp(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static Tree snapshot(const std::filesystem::path& root)
    {
        namespace fs = std::filesystem;
        Tree t;
        for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
            const auto rel = fs::relative(it->path(), root).string();
            if (it->is_symlink()) t[rel] = "<link>";
            else if (it->is_directory()) t[rel] = "<dir>";
            else t[rel] = slurp(it->path());
        }
        return t;
    }

    std::filesystem::path storagePath() const { return tmp_ / "storage"; }

    std::filesystem::path tmp_;
    Tree appBefore_, outsideBefore_;
};
