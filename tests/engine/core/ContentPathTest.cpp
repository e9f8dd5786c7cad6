/*
 * Pins down how the content root is chosen, how relative paths resolve under it, and how
 * whole-file reads succeed or fail. The root tests change process-wide state, the ZOT_CONTENT_DIR
 * variable and the root set by code, so their fixture saves the variable and puts it back
 * afterwards. The read tests run without the engine fixture, on real files in a temporary folder
 * rebuilt for each test. Two of the case tables use an empty path as a marker: the build's folder
 * in one, a refusal in the other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "engine/core/ContentPath.h"
#include "engine/core/FileRead.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Puts $ZOT_CONTENT_DIR back as the test run had it, whatever a test set.
class ContentPathTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        // Copied into a string because a later setenv may overwrite the memory getenv points to. A
        // variable that is set but empty is saved as an empty string, which keeps it apart from an
        // unset one.
        if (const char* v = std::getenv("ZOT_CONTENT_DIR")) saved_ = v;
    }
    void TearDown() override {
        if (saved_) {
            setenv("ZOT_CONTENT_DIR", saved_->c_str(), 1);
        } else {
            unsetenv("ZOT_CONTENT_DIR");
        }
        test::EngineFixture::TearDown();
    }
    static void SetEnv(const char* value) {
        if (value) {
            setenv("ZOT_CONTENT_DIR", value, 1);
        } else {
            unsetenv("ZOT_CONTENT_DIR");
        }
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(ContentPathTest, ASetRootWinsOverTheEnvironmentWhichWinsOverTheBuild) {
    struct Case {
        const char* root;  // null: none set by code
        const char* env;   // null: unset
        fs::path want;     // empty: the build's folder
    };
    const Case cases[] = {
        {"/tmp/chosen", "/tmp/from_env", "/tmp/chosen"},
        {nullptr, "/tmp/from_env", "/tmp/from_env"},
        {nullptr, "", {}},  // set but empty counts as unset
        {nullptr, nullptr, {}},
        {"", "/tmp/from_env", "/tmp/from_env"},  // an empty root clears the choice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("root=") + (c.root ? c.root : "(none)") + " env=" + (c.env ? c.env : "(unset)"));
        // Both sources are set afresh for each row, or the root chosen in the first row would
        // still win in the second. SetRoot also runs for the empty string in the last row, which
        // must leave the environment in charge.
        eng::ContentPath::ClearRoot();
        SetEnv(c.env);
        if (c.root) eng::ContentPath::SetRoot(c.root);
        const fs::path want = c.want.empty() ? eng::ContentPath::BuildRoot() : c.want;
        EXPECT_EQ(eng::ContentPath::Root(), want);
    }
}

TEST_F(ContentPathTest, AResetBetweenTestsClearsTheSetRoot) {
    SetEnv("/tmp/from_env");
    eng::ContentPath::SetRoot("/tmp/tool_arg");
    EXPECT_TRUE(eng::ContentPath::HasExplicitRoot());
    EXPECT_EQ(eng::ContentPath::Root(), "/tmp/tool_arg");
    // The reset drops only the root set by code. The variable is untouched, so Root() falls back
    // to /tmp/from_env.
    eng::World::ResetForTests();
    EXPECT_FALSE(eng::ContentPath::HasExplicitRoot());
    EXPECT_EQ(eng::ContentPath::Root(), "/tmp/from_env");
}

TEST_F(ContentPathTest, ResolveStaysInsideTheContentFolder) {
    eng::ContentPath::SetRoot("/tmp/game");
    struct Case {
        const char* relative;
        fs::path want;  // empty: refused
    };
    const Case cases[] = {
        {"", "/tmp/game"},
        {"audio/banks/Master.json", "/tmp/game/audio/banks/Master.json"},
        {"fonts/..hidden.ttf", "/tmp/game/fonts/..hidden.ttf"},  // dots inside a name are fine
        {"/etc/passwd", {}},
        {"../outside.json", {}},
        {"scenes/../../outside.json", {}},
    };
    for (const Case& c : cases) {
        // Emptied per row so the count below belongs to one call: a refusal logs exactly one
        // error, a resolved path none.
        errors.clear();
        EXPECT_EQ(eng::ContentPath::Resolve(c.relative), c.want) << c.relative;
        EXPECT_EQ(errors.size(), c.want.empty() ? 1u : 0u) << c.relative;
    }
    errors.clear();
    // The explicit length of 3 carries the zero byte into the view. Without it the view would end
    // after "a", an ordinary relative path.
    EXPECT_TRUE(eng::ContentPath::Resolve(std::string_view("a\0b", 3)).empty());
    EXPECT_EQ(errors.size(), 1u);
    errors.clear();
}

class FileReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / "file_read_test";
        // Clears what an interrupted earlier run may have left, so a stale file cannot turn up in
        // a test's folder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the caller opens the returned path.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    fs::path dir_;
};

TEST_F(FileReadTest, WholeFilesComeBackByteForByte) {
    // The line ending, the zero byte and 0xff would expose a reader that translates text or stops
    // at a terminator. The length is passed because the string would otherwise end at the zero
    // byte.
    const std::string bytes("line one\r\nline two\0\xff tail", 24);
    const fs::path file = Write("mixed.bin", bytes);
    const auto text = eng::ReadTextFile(file);
    ASSERT_TRUE(text) << text.message;
    EXPECT_EQ(*text, bytes);
    EXPECT_EQ(text.error, eng::FileReadError::None);
    const auto raw = eng::ReadBinaryFile(file);
    ASSERT_TRUE(raw) << raw.message;
    EXPECT_EQ(std::string(raw->begin(), raw->end()), bytes);

    const auto empty = eng::ReadTextFile(Write("empty.txt", ""));
    ASSERT_TRUE(empty) << "an empty file is a file";
    EXPECT_TRUE(empty->empty());
}

TEST_F(FileReadTest, FailuresSayWhyAndGiveNothing) {
    Write("nine.txt", "123456789");
    fs::create_directories(dir_ / "folder.json");
    // Asserted because without the pipe its row would meet a missing file and test something else.
    ASSERT_EQ(mkfifo((dir_ / "pipe.json").c_str(), 0600), 0);
    struct Case {
        fs::path file;
        std::size_t cap;
        eng::FileReadError want;
    };
    const Case cases[] = {
        {dir_ / "missing.json", eng::kMaxFileReadBytes, eng::FileReadError::Missing},
        {dir_ / "no_folder" / "missing.json", eng::kMaxFileReadBytes, eng::FileReadError::Missing},
        {{}, eng::kMaxFileReadBytes, eng::FileReadError::Missing},
        {dir_ / "folder.json", eng::kMaxFileReadBytes, eng::FileReadError::Folder},
        {dir_ / "pipe.json", eng::kMaxFileReadBytes, eng::FileReadError::NotAFile},  // would block on open
        {dir_ / "nine.txt", 8, eng::FileReadError::TooLarge},
    };
    for (const Case& c : cases) {
        const auto text = eng::ReadTextFile(c.file, c.cap);
        EXPECT_FALSE(text) << c.file;
        EXPECT_EQ(text.error, c.want) << c.file << ": " << text.message;
        EXPECT_NE(text.message.find(c.file.string()), std::string::npos) << text.message;
        const auto raw = eng::ReadBinaryFile(c.file, c.cap);
        EXPECT_FALSE(raw) << c.file;
        EXPECT_EQ(raw.error, c.want) << c.file;
    }
    // The cap is inclusive: the same nine bytes are refused with a cap of 8 above and read in full
    // with 9.
    const auto atCap = eng::ReadTextFile(dir_ / "nine.txt", 9);
    ASSERT_TRUE(atCap) << "a file exactly at the cap is read: " << atCap.message;
    EXPECT_EQ(*atCap, "123456789");
}

}  // namespace
