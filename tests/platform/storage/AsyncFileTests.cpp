/*
 * Checks the timing and the error handling of asynchronous file calls. The bytes move during the
 * call itself, but a waiting coroutine resumes only when a later frame runs. The tests therefore
 * step frames by hand and look at the state between steps.
 */
#include "TempFolder.h"

#include "platform/engine/FrameHooks.h"
#include "platform/engine/Time.h"
#include "platform/storage/AsyncFile.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>
#include <optional>

using Storage::AsyncFile;
using Storage::FileResult;

namespace {

// Frames through every phase without a world, which is all the task scheduler needs.
struct Frames {
    Frames() {
        Engine::Time::Reset();
        Engine::FrameHooks::RunResetHooks();
    }
    ~Frames() { Engine::FrameHooks::RunResetHooks(); }
    void Step() {
        // The step of 1/64 second is exact in binary, so no rounding builds up. The loop relies on
        // the phases being numbered from 0 with EndOfFrame last.
        Engine::Time::BeginFrame(1.0f / 64.0f);
        for (int p = 0; p <= static_cast<int>(Engine::FramePhase::EndOfFrame); ++p)
            Engine::FrameHooks::Run(static_cast<Engine::FramePhase>(p));
    }
};

// The path is taken by value because the coroutine outlives the call. The references point at the
// caller's locals, which must live until the task has finished.
Tasks::Task<void> WriteThenRead(std::filesystem::path path, std::optional<FileResult>& written,
                                std::optional<FileResult>& read, std::int64_t& resumedFrame) {
    written = co_await AsyncFile::WriteAsync(path, Storage::ToBytes("progress"));
    resumedFrame = Engine::Time::FrameCount();
    read = co_await AsyncFile::ReadAsync(path);
}

} // namespace

TEST(AsyncFile, BytesMoveAtOnceAndTheCallerResumesInALaterFrame) {
    TempFolder dir;
    Frames frames;
    frames.Step();
    auto path = dir.Path() / "SavesDir" / "Local" / "file";
    std::optional<FileResult> written, read;
    std::int64_t resumedFrame = 0;
    auto task = WriteThenRead(path, written, read, resumedFrame);

    EXPECT_EQ(Storage::ToText(Storage::Files::Read(path).bytes), "progress")
        << "written when the call starts";
    EXPECT_FALSE(written.has_value()) << "the caller has not resumed inside the call";
    frames.Step();
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(written->ok);
    // The call was made in frame 1, so the write resumes in frame 2. The read starts there and
    // needs one more step, to frame 3.
    EXPECT_EQ(resumedFrame, 2);
    frames.Step();
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->exists);
    EXPECT_EQ(Storage::ToText(read->bytes), "progress");
}

TEST(AsyncFile, FailuresComeBackAsResults) {
    TempFolder dir;
    Frames frames;
    Storage::Files::ReplaceAtomically(dir / "blocker", Storage::ToBytes("x"));
    // "blocker" is a file, so no folder can be made at that path. The read below fails because its
    // path is a folder.
    auto write = AsyncFile::WriteAsync(dir.Path() / "blocker" / "file", Storage::ToBytes("y"));
    auto read = AsyncFile::ReadAsync(dir.Path());
    // Both calls are already under way, so one step completes both.
    frames.Step();
    ASSERT_TRUE(write.IsCompleted() && read.IsCompleted());
    auto w = write.Result();
    auto r = read.Result();
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.error.empty());
    EXPECT_FALSE(r.ok);
}
