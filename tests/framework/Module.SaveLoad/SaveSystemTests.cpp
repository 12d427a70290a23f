/*
 * Runs save holders inside a simulated game and checks what ends up in memory, in the log and on
 * disk. A test builds a rig, adds holders, plants any stored file and then starts up, because
 * start-up is when the holders read. From there SetDirty marks a change and stepped frames carry
 * it out: the first frame puts the bytes on disk and the next one finishes the write. Several
 * tests put an obstacle at a path the storage needs and check that the game goes on and that the
 * change or the old bytes survive.
 */
#include "SaveRig.h"

#include "platform/engine/Time.h"
#include "platform/storage/AesEcbCipher.h"
#include "support/KillRounds.h"
#include "support/NamedPipe.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace SaveTest;
using Brasko::Utility::Crypto;

namespace {

// The tail that the guards add to their message. The tests compare the whole text, so the spacing
// and the parentheses here are part of what is checked.
const std::string Suffix(const Rig& rig, const std::string& name) {
    return " : File(" + name + ") Path(" + rig.FileOf(name).string() + ")";
}

// Result() rethrows the exception held by the task, which turns a fault into text that can be
// compared. A task without a fault gives a marker that equals none of the expected messages, so
// the comparison fails instead of passing by accident.
template <class T> std::string FaultOf(Tasks::Task<T>& task) {
    try {
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no fault)";
}

// A file where the save folder should be makes every write fail until it is gone.
struct BlockedFolder {
    // Held by reference, so the rig must outlive this object.
    const Rig& rig;
    explicit BlockedFolder(const Rig& r) : rig(r) {
        // The parent has to exist, since opening an output stream creates a file but no folders.
        std::filesystem::create_directories(rig.Folder().parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the next write is tried.
        std::ofstream(rig.Folder()) << "in the way";
    }
    // Takes away only the blocking file. The save folder itself is still absent, and the next
    // write has to create it.
    void Clear() const { std::filesystem::remove(rig.Folder()); }
};

// Picks the Info lines out of the whole log, oldest first, so that a recovery message can be
// counted apart from the warnings.
std::vector<std::string> InfoLines(const Rig& rig) {
    std::vector<std::string> out;
    for (const auto& l : rig.world.LogLines())
        if (l.level == Engine::LogLevel::Info)
            out.push_back(l.text);
    return out;
}

} // namespace

TEST(SaveSystem, FirstRunGivesNewGamesAndTheFirstWriteMakesTheFolders) {
    Rig rig;
    auto* level = rig.AddHolder<CounterHolder>("Level");
    auto* hint = rig.AddHolder<OtherHolder>("Hint");
    EXPECT_TRUE(rig.StartUp());
    EXPECT_EQ(level->data.note, "new");
    EXPECT_EQ(hint->data.note, "new");
    EXPECT_FALSE(std::filesystem::exists(rig.world.DataPath() / "SavesDir")) << "a read never writes";
    EXPECT_EQ(rig.singleton->remoteStorageName, "Android");

    level->data.count = 7;
    level->SetDirty();
    // One frame is enough for the bytes to be on disk, although the holder counts as busy until a
    // later frame.
    rig.world.StepFrames(1);
    EXPECT_EQ(rig.DecryptedText("Level"), R"({"count":7,"note":"new"})");
    // Hint also began a new game but was never marked, so starting with fresh data does not count
    // as a change to save.
    EXPECT_FALSE(std::filesystem::exists(rig.FileOf("Hint")));
}

// Any standard AES-128-ECB/PKCS#7 tool given the first 16 bytes of the key text reads a save file.
TEST(SaveSystem, FilesAreStandardAesOfTheRecordText) {
    Rig rig;
    auto* level = rig.AddHolder<CounterHolder>("Level");
    rig.StartUp();
    level->SetDirty();
    rig.world.StepFrames(1);
    auto key = Storage::AesEcbCipher::KeyFrom(Storage::ToBytes("0123456789abcdef"));
    // Decrypts with the cipher directly and not through the rig's helper, so the key derivation
    // and the mode are checked on their own.
    auto plain = Storage::AesEcbCipher::Decrypt(*key, rig.Bytes("Level"));
    ASSERT_TRUE(plain.ok);
    EXPECT_EQ(Storage::ToText(plain.bytes), R"({"count":0,"note":"new"})");
    // PKCS#7 always pads up to a whole block: the 24 bytes of this text get 8 more and make 32.
    EXPECT_EQ(rig.Bytes("Level").size() % 16, 0u);
}

TEST(SaveSystem, WithEncryptionOffTheFileIsThePlainJsonText) {
    // Lives outside the inner scope because the bytes must outlast the first rig and be planted in
    // the second one.
    Storage::Bytes written;
    {
        Rig rig;
        auto* plain = rig.AddHolder<CounterHolder>("Plain", false);
        rig.StartUp();
        // Text outside ASCII shows that the note is stored as raw UTF-8 and not as escape
        // sequences.
        plain->data.note = "가구";
        plain->SetDirty();
        rig.world.StepFrames(1);
        written = rig.Bytes("Plain");
        EXPECT_EQ(Storage::ToText(written), R"({"count":0,"note":"가구"})");
    }
    // Read back by a holder that expects cipher text, the plain file is not the record: a new game, and
    // the file is kept aside rather than overwritten later.
    Rig rig;
    auto* encrypted = rig.AddHolder<CounterHolder>("Plain", true);
    // These 27 bytes are not a multiple of 16, so they cannot be whole cipher blocks and the read
    // has to reject them.
    rig.PutFile("Plain", written);
    EXPECT_TRUE(rig.StartUp());
    EXPECT_EQ(encrypted->data.note, "new");
    ASSERT_EQ(rig.KeptAside().size(), 1u);
}

TEST(SaveSystem, RegistersTheFirstActiveHolderOfEachExactType) {
    Rig rig;
    auto* first = rig.AddHolder<CounterHolder>("First");
    auto* duplicate = rig.AddHolder<CounterHolder>("Duplicate");
    auto* inactive = rig.AddHolder<OtherHolder>("Inactive", true, false);
    // The lookup goes by exact type, so this holder gets a place of its own beside First and is
    // not taken for a duplicate.
    auto* derived = rig.AddHolder<DerivedHolder>("Derived");
    rig.StartUp();

    EXPECT_EQ(SaveLoadSingleton::Get<CounterHolder>(), first);
    EXPECT_EQ(SaveLoadSingleton::Get<DerivedHolder>(), derived);
    EXPECT_EQ(SaveLoadSingleton::Get<OtherHolder>(), nullptr) << "inactive at start-up";
    EXPECT_EQ(SaveLoadSingleton::Get<SaveDataHolder::SaveDataHolderBase>(), nullptr)
        << "a base type never matches";
    EXPECT_EQ(first->data.note, "new");
    // The note tells how far a holder got: "constructed" until start-up reads it, "new" once it
    // has been given a new game.
    EXPECT_EQ(duplicate->data.note, "constructed") << "a skipped duplicate is not read";
    EXPECT_EQ(inactive->data.note, "constructed");

    // Get is static and outlives the singleton, so it must answer null here and not hand out a
    // holder from the destroyed one.
    Engine::DestroyImmediate(rig.singleton->GetGameObject());
    EXPECT_EQ(SaveLoadSingleton::Get<CounterHolder>(), nullptr) << "no live save singleton";
}

TEST(SaveSystem, MarksCoalesceAndAMarkDuringAWriteWritesAgainAfterIt) {
    Rig rig;
    auto* holder = rig.AddHolder<CounterHolder>("Level");
    auto storage = rig.StartUpCounting();

    // Three marks fall between two frames. The record is turned into text when the frame runs, so
    // one write carries the last value, 3.
    for (int i = 1; i <= 3; ++i) {
        holder->data.count = i;
        holder->SetDirty();
    }
    rig.world.StepFrames(1);
    EXPECT_EQ(storage->writes, 1);
    EXPECT_EQ(rig.DecryptedText("Level"), R"({"count":3,"note":"new"})");
    EXPECT_TRUE(holder->IsBlocked()) << "the write resumes in a later frame";

    // The first write is still in flight here. This mark must neither be lost nor start a second
    // write beside it.
    holder->data.count = 4;
    holder->SetDirty();
    rig.world.StepFrames(1); // the first write finishes; the mark waits for an idle frame
    rig.world.StepFrames(2);
    EXPECT_EQ(storage->writes, 2);
    EXPECT_EQ(rig.DecryptedText("Level"), R"({"count":4,"note":"new"})");
    EXPECT_FALSE(holder->IsDirty());
}

TEST(SaveSystem, IdenticalBytesAreNotWrittenAgain) {
    Rig rig;
    auto* holder = rig.AddHolder<CounterHolder>("Level");
    auto storage = rig.StartUpCounting();
    // Brings the file level with the record, so that the calls below have nothing new to store.
    holder->SetDirty();
    rig.world.StepFrames(3);
    ASSERT_EQ(storage->writes, 1);

    // The explicit call finishes without a frame passing and still reports success, because the
    // file already holds these bytes.
    auto again = holder->WriteAsync();
    ASSERT_TRUE(again.IsCompleted()) << "nothing to wait for";
    EXPECT_TRUE(again.Result());
    // The same comparison has to cover the path through a mark, so the count stays at 1 after
    // three more frames.
    holder->SetDirty();
    rig.world.StepFrames(3);
    EXPECT_EQ(storage->writes, 1);
}

TEST(SaveSystem, GuardsThrowTheirExactMessagesWithFileAndPath) {
    {
        Rig rig;
        auto* holder = rig.AddHolder<CounterHolder>("Level");
        auto* recordless = rig.AddHolder<RecordlessHolder>("Recordless");
        // Called before start-up, when no path is known yet. That is why the expected text is
        // spelled out with an empty Path() and not built by Suffix.
        auto early = holder->ReadAsync();
        EXPECT_EQ(FaultOf(early), "초기화에 실패했습니다. : File(Level) Path()") << "no storage yet";
        // Only the recordless holder makes start-up throw. Level has to be usable afterwards,
        // since the steps below write with it.
        EXPECT_ANY_THROW(rig.StartUp()) << "a holder without a record fails start-up";
        auto none = recordless->WriteAsync();
        EXPECT_EQ(FaultOf(none), "세이브 데이터가 없습니다." + Suffix(rig, "Recordless"));

        holder->SetDirty();
        rig.world.StepFrames(1);
        ASSERT_TRUE(holder->IsBlocked());
        // Both calls are made while the write is in flight. The fault must arrive inside the
        // returned task: an exception thrown by the call itself would escape the test here.
        auto read = holder->ReadAsync();
        auto write = holder->WriteAsync();
        EXPECT_EQ(FaultOf(read), "현재 사용중입니다." + Suffix(rig, "Level"));
        EXPECT_EQ(FaultOf(write), "현재 사용중입니다." + Suffix(rig, "Level"));
        rig.world.StepFrames(1);
        EXPECT_FALSE(holder->IsBlocked()) << "the guard left the operation in flight alone";
    }
    Rig noConfig(false);
    noConfig.AddHolder<CounterHolder>("Level");
    try {
        noConfig.StartUp();
        // Records the failure and goes on, so a start-up that wrongly succeeds is not mistaken for
        // the expected exception.
        ADD_FAILURE() << "start-up without configuration must fail";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "초기화에 실패했습니다." + Suffix(noConfig, "Level"));
    }
}

// A file that is there but cannot be used gives a new game, and is first moved aside so that the new
// game's first write cannot destroy it.
TEST(SaveSystem, UnreadableFilesAreKeptAsideBeforeANewGameStarts) {
    auto encrypt = [](const std::string& text, const std::string& key) {
        return Crypto::EncryptToBytes(text, key);
    };
    // The cases fail at different stages. An empty file is not a valid cipher text either, because
    // PKCS#7 turns even an empty text into one full block. The last case decrypts correctly but
    // holds an array where the record is an object.
    const std::pair<const char*, Storage::Bytes> cases[] = {
        {"garbage", Storage::ToBytes("\x01\x02 not a cipher text at all")},
        {"empty file", {}},
        {"wrong key", encrypt(R"({"count":5,"note":"old"})", "another key text!")},
        {"truncated",
         [&] {
             auto b = encrypt(R"({"count":5,"note":"a long enough note to span blocks"})", Key);
             // The 54 bytes of text are padded to 64. Cutting 19 leaves 45, so a whole block is
             // gone and the rest does not end on a block boundary.
             b.resize(b.size() - 16 - 3);
             return b;
         }()},
        {"not the record", encrypt(R"(["count", 5])", Key)},
    };
    for (const auto& [name, bytes] : cases) {
        Rig rig;
        auto* holder = rig.AddHolder<CounterHolder>("Level");
        rig.PutFile("Level", bytes);
        EXPECT_TRUE(rig.StartUp()) << name;
        EXPECT_EQ(holder->data.note, "new") << name;
        auto kept = rig.KeptAside();
        // Fatal because kept[0] is read below. It ends the whole test, so later cases do not run
        // after a failure here.
        ASSERT_EQ(kept.size(), 1u) << name;
        EXPECT_EQ(Storage::Files::Read(kept[0]).bytes, bytes) << name;
        auto warnings = rig.Warnings();
        ASSERT_EQ(warnings.size(), 1u) << name;
        // The warning has to name both the original path and the place the file went to, so that
        // the old save can be found again.
        EXPECT_NE(warnings[0].find(rig.FileOf("Level").string()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(kept[0].string()), std::string::npos) << warnings[0];
        EXPECT_EQ(warnings[0].find(Key), std::string::npos) << "never the key";

        // The new game's first write goes to the original name, which is the moment an unmoved
        // file would have been lost.
        holder->SetDirty();
        rig.world.StepFrames(2);
        EXPECT_EQ(rig.DecryptedText("Level"), R"({"count":0,"note":"new"})") << name;
        EXPECT_EQ(Storage::Files::Read(kept[0]).bytes, bytes) << name << ": the kept file survives the write";
    }
}

TEST(SaveSystem, AStoredRecordReadsBack) {
    Rig rig;
    auto* holder = rig.AddHolder<CounterHolder>("Level");
    // Encrypted with 16 characters while the rig uses its longer default key. AES-128 takes 16
    // bytes, so only the common start matters.
    rig.PutFile("Level", Crypto::EncryptToBytes(R"({"count":41,"note":"old"})", "0123456789abcdef"));
    rig.StartUp();
    EXPECT_EQ(holder->data.count, 41)
        << "a 16-character key and a 20-character one with the same start agree";
    EXPECT_TRUE(rig.KeptAside().empty());
    EXPECT_TRUE(rig.Warnings().empty());
}

TEST(SaveSystem, AFailedWriteIsReportedAndTheNextMarkTriesAgain) {
    Rig rig;
    auto* holder = rig.AddHolder<CounterHolder>("Level");
    rig.StartUp();
    // A file where the save folder should be makes the storage fail.
    std::filesystem::create_directories(rig.Folder().parent_path());
    std::ofstream(rig.Folder()) << "in the way";
    // An explicit write, without a mark. It ends with a false result, not with a fault, so the
    // caller need not catch anything.
    auto failed = holder->WriteAsync();
    rig.world.StepFrames(2);
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_FALSE(failed.Result());
    auto warnings = rig.Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(rig.FileOf("Level").string()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("cannot create folder"), std::string::npos) << warnings[0];

    std::filesystem::remove(rig.Folder());
    holder->SetDirty();
    rig.world.StepFrames(2);
    EXPECT_EQ(rig.DecryptedText("Level"), R"({"count":0,"note":"new"})");

    auto storage = std::make_shared<CountingStorage>();
    storage->refuseWrites = true;
    SaveLoadSingleton::UseRemoteStorage(storage);
    // The value must differ from what was last written. With identical bytes the write would
    // succeed without asking the storage at all.
    holder->data.count = 2;
    auto refused = holder->WriteAsync();
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(refused.Result()) << "a storage that answers failure is a failed write";
}

// One passing failure must not lose the change: the holder stays dirty and writes it by itself later.
TEST(SaveSystem, AWriteThatFailsOnceIsRetriedWithoutANewMark) {
    Rig rig;
    auto* holder = rig.AddHolder<CounterHolder>("Level");
    rig.StartUp();
    // Put in place after start-up, so only the write meets the obstacle and the read does not.
    BlockedFolder blocked(rig);
    holder->data.count = 5;
    holder->SetDirty();
    rig.world.StepFrames(2);
    ASSERT_EQ(rig.Warnings().size(), 1u);
    EXPECT_TRUE(holder->IsDirty()) << "the change is not on disk yet";

    blocked.Clear();
    // Longer than the first wait of 1 s but short of the second retry at about 3 s, so exactly one
    // retry has to do the work.
    rig.world.StepSeconds(1.5);
    EXPECT_EQ(rig.DecryptedText("Level"), R"({"count":5,"note":"new"})");
    EXPECT_FALSE(holder->IsDirty());
    // Still the single warning from the first failure; the recovery goes to the Info lines
    // instead.
    EXPECT_EQ(rig.Warnings().size(), 1u);
    const auto infos = InfoLines(rig);
    ASSERT_EQ(infos.size(), 1u) << "the recovery is logged";
    EXPECT_NE(infos[0].find(rig.FileOf("Level").string()), std::string::npos) << infos[0];
    EXPECT_NE(infos[0].find("written"), std::string::npos) << infos[0];
}

// Retries wait 1 s, then twice as long each time up to 30 s; only the first failure and the recovery are
// logged, and a change made meanwhile is tried at once.
TEST(SaveSystem, FailedWritesBackOffFromOneSecondToThirtyAndLogOnlyTheFirstFailure) {
    Rig rig;
    auto* holder = rig.AddHolder<CounterHolder>("Level");
    auto storage = rig.StartUpCounting();
    BlockedFolder blocked(rig);
    holder->SetDirty();
    rig.world.StepFrames(2);
    ASSERT_EQ(storage->writes, 1);
    // The zero point of the schedule. It uses unscaled time, and all later times count from this
    // first failure.
    const double failedAt = Engine::Time::UnscaledTime();
    // Steps to an absolute time after the failure, so overshooting by part of a frame does not add
    // up from one check to the next. The times passed in must therefore rise.
    auto stepTo = [&](double seconds) {
        while (Engine::Time::UnscaledTime() - failedAt < seconds)
            rig.world.StepFrames(1);
    };
    // Seconds after the first failure, and the writes tried by then: retries near 1, 3, 7, 15, 31, 61, 91.
    const std::pair<double, int> schedule[] = {{0.9, 1},  {1.2, 2},  {2.9, 2},  {3.2, 3},  {6.9, 3},
                                               {7.2, 4},  {14.9, 4}, {15.2, 5}, {30.9, 5}, {31.2, 6},
                                               {60.9, 6}, {61.2, 7}, {90.9, 7}, {91.2, 8}};
    // Each retry is checked just before and just after it is due. The waits add up as 1, 1+2=3, 7,
    // 15 and 31; the next would be 32 s but is cut to 30, which gives 61 and then 91.
    for (const auto& [seconds, writes] : schedule) {
        stepTo(seconds);
        EXPECT_EQ(storage->writes, writes) << "at " << seconds << " s";
    }
    EXPECT_EQ(rig.Warnings().size(), 1u) << "retries are not logged";
    EXPECT_TRUE(InfoLines(rig).empty());

    // The last failure was at about 91 s, so the next retry would come near 121 s. The ninth write
    // within two frames can only come from the new mark.
    holder->data.count = 3;
    holder->SetDirty();
    rig.world.StepFrames(2);
    EXPECT_EQ(storage->writes, 9) << "a new change does not wait for the next retry";

    blocked.Clear();
    // About a minute more leaves room for two waits at the 30 s limit, yet only one further write
    // is expected, because the first one succeeds.
    stepTo(152.0);
    EXPECT_EQ(storage->writes, 10);
    EXPECT_EQ(rig.DecryptedText("Level"), R"({"count":3,"note":"new"})");
    EXPECT_EQ(InfoLines(rig).size(), 1u);
    stepTo(300.0);
    EXPECT_EQ(storage->writes, 10) << "nothing is tried once the file holds the record";
    EXPECT_EQ(rig.Warnings().size(), 1u);
}

TEST(SaveSystem, AKeyTextUnderSixteenBytesLeavesFilesUntouched) {
    Rig rig(true, "short key");
    auto* holder = rig.AddHolder<CounterHolder>("Level");
    // Encrypted with the good key, so the file itself is sound and only the configured key text of
    // 9 bytes is at fault.
    const auto stored = Crypto::EncryptToBytes(R"({"count":9,"note":"old"})", Key);
    rig.PutFile("Level", stored);
    EXPECT_TRUE(rig.StartUp());
    EXPECT_EQ(holder->data.note, "new");
    holder->SetDirty();
    rig.world.StepFrames(2);
    // A key that cannot work says nothing about the file, so the bytes are neither moved aside nor
    // overwritten.
    EXPECT_EQ(rig.Bytes("Level"), stored);
    EXPECT_TRUE(rig.KeptAside().empty());
    EXPECT_EQ(rig.Warnings().size(), 2u) << "one for the read, one for the refused write";
}

// A process killed at any moment while it keeps saving leaves a file that decodes to a whole record.
TEST(SaveSystem, AKilledGameLeavesACompleteSaveFile) {
    Rig rig;
    auto* holder = rig.AddHolder<CounterHolder>("Level");
    rig.StartUp();
    holder->data.note = std::string(20000, 'n'); // long enough that a write takes a while
    holder->SetDirty();
    // Finishes one complete write before the first fork, so even a child killed at once leaves a
    // whole record behind.
    rig.world.StepFrames(2);

    // A fixed seed repeats the same series of delays, though the exact point of each kill still
    // depends on scheduling.
    std::mt19937 rng(2024);
    int maxCount = 0;
    for (int round = 0, rounds = Engine::Testing::KillRounds(); round < rounds; ++round) {
        // The child works on its own copy of the memory, so the parent's count stays 0 and each
        // child starts again at 1. Only the file on disk is shared between them.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never leaves the loop, so the child cannot run the checks below or the rig's
            // destructor. Only the kill ends it.
            for (;;) {
                ++holder->data.count;
                holder->SetDirty();
                rig.world.StepFrames(1);
            }
        }
        // Between 0.5 and 15 ms, to hit different points of a write. The child is then waited for,
        // so nobody is writing when the file is read.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(500, 15000)(rng)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        CounterRecord record;
        // A file cut off halfway would fail to decrypt or to parse, which shows up here as an
        // exception.
        ASSERT_NO_THROW(record.FromJson(rig.DecryptedText("Level"))) << "round " << round;
        EXPECT_EQ(record.note.size(), 20000u);
        EXPECT_GE(record.count, 0);
        // Keeps the highest count seen, because a later child starts over and may leave a smaller
        // number than an earlier one.
        maxCount = std::max(maxCount, record.count);
    }
    EXPECT_GT(maxCount, 0) << "the children were killed while saving, not before";
}

TEST(SaveSystem, AFolderWhereTheFileShouldBeIsKeptAsideToo) {
    Rig rig;
    auto* holder = rig.AddHolder<CounterHolder>("Level");
    // The subfolder makes the obstacle non-empty, so the check below can tell that the folder was
    // moved whole and not emptied or recreated.
    std::filesystem::create_directories(rig.FileOf("Level") / "inside");
    EXPECT_TRUE(rig.StartUp());
    EXPECT_EQ(holder->data.note, "new");
    ASSERT_EQ(rig.KeptAside().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(rig.KeptAside()[0] / "inside"));
    holder->SetDirty();
    rig.world.StepFrames(2);
    EXPECT_EQ(rig.DecryptedText("Level"), R"({"count":0,"note":"new"})");
}

// A named pipe where a save file belongs would make a read wait for a writer for ever; start-up goes on
// with a new game instead, and the pipe is moved aside like any file that cannot be used.
TEST(SaveSystem, ANamedPipeWhereTheFileShouldBeDoesNotHoldUpStartUp) {
    Rig rig;
    auto* holder = rig.AddHolder<CounterHolder>("Level");
    std::filesystem::create_directories(rig.Folder());
    // Opening a pipe for reading blocks until something opens it for writing, so the read has to
    // find out what is at the path before it opens it.
    Engine::Testing::NamedPipe pipe(rig.FileOf("Level"));
    ASSERT_TRUE(pipe.Made());
    EXPECT_TRUE(rig.StartUp());
    EXPECT_FALSE(pipe.ReleasedAReader()) << "start-up waited on the pipe";
    EXPECT_EQ(holder->data.note, "new");
    ASSERT_EQ(rig.KeptAside().size(), 1u);
    struct stat info {};
    // stat looks at the entry without opening it, so this check cannot block on the pipe.
    ASSERT_EQ(::stat(rig.KeptAside()[0].c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe itself is what was moved";
    auto warnings = rig.Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("named pipe"), std::string::npos) << warnings[0];

    holder->SetDirty();
    rig.world.StepFrames(2);
    EXPECT_EQ(rig.DecryptedText("Level"), R"({"count":0,"note":"new"})");
}

// The operation in flight ends after its holder is gone without touching it.
TEST(SaveSystem, AHolderDestroyedMidWriteEndsQuietly) {
    Rig rig;
    auto* holder = rig.AddHolder<CounterHolder>("Level");
    rig.StartUp();
    holder->SetDirty();
    rig.world.StepFrames(1);
    // Without a write in flight at this point the destruction below would prove nothing.
    ASSERT_TRUE(holder->IsBlocked());
    Engine::DestroyImmediate(holder->GetGameObject());
    // Gives the pending operation frames in which to resume. The holder pointer is dead by now, so
    // only the world and the file are checked.
    rig.world.StepFrames(3);
    EXPECT_TRUE(rig.world.Errors().empty()) << rig.world.Errors().front();
    EXPECT_EQ(rig.DecryptedText("Level"), R"({"count":0,"note":"new"})")
        << "the bytes moved when the write started";
}
