/*
 * Moves one record between memory and its file, one operation at a time. Reading goes from storage
 * through optional decryption to FromJson, and a file that cannot be used leads to New(). Writing
 * goes from ToJson through optional encryption to storage, unless the bytes equal those last
 * written. LateUpdate turns dirty marks and due retries into writes. SaveLoadSingleton must have
 * its configuration and storage set before either operation, or the guards throw.
 */
#include "framework/Runtime/Module.SaveLoad/SaveDataHolder/SaveDataHolderBase.h"

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "framework/Runtime/Utility/Crypto.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/storage/AesEcbCipher.h"
#include "platform/storage/Files.h"
#include "platform/tasks/Awaiters.h"

#include <algorithm>

namespace Brasko::Module::SaveLoad::SaveDataHolder {

namespace {

// Clears the busy flag however the operation ends; through a Ref, since a canceled operation may end
// after its holder is gone.
struct Unblock {
    Engine::Ref<SaveDataHolderBase> holder;
    // Points into the holder, so it may be written only while `holder` is still alive.
    bool* flag;
    ~Unblock() {
        if (holder)
            *flag = false;
    }
};

// Dereferences the configuration; CheckGuards tests it for null before an operation gets this far.
const std::string& KeyText() {
    return SaveLoadSingleton::Config()->Secret();
}

bool KeyUsable() {
    return KeyText().size() >= Storage::AesEcbCipher::KeySize;
}

// A disk that is full or read-only for a while is asked again, but not every frame.
constexpr double FirstRetryDelay = 1.0;
constexpr double LongestRetryDelay = 30.0;

} // namespace

void SaveDataHolderBase::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("enableEncryption", enableEncryption);
    r.Field("fileName", fileName);
    r.Field("fileNameHash", fileNameHash);
}

bool SaveDataHolderBase::IsInitialized() const {
    return SaveLoadSingleton::Config() != nullptr && SaveLoadSingleton::RemoteStorage() != nullptr;
}

std::string SaveDataHolderBase::FilePath() const {
    auto* storage = SaveLoadSingleton::RemoteStorage();
    return storage ? storage->GetFilePath(fileNameHash) : std::string();
}

std::runtime_error SaveDataHolderBase::ErrException(std::string_view message) const {
    return std::runtime_error(std::string(message) + " : File(" + fileName + ") Path(" + FilePath() + ")");
}

// The messages say, in order, that there is no save data, that initialization failed and that the
// holder is in use. The guards run before isBlocked is set and Unblock is made, so a refused call
// does not clear the flag of the operation under way.
void SaveDataHolderBase::CheckGuards() {
    if (SaveData() == nullptr)
        throw ErrException("세이브 데이터가 없습니다.");
    if (!IsInitialized())
        throw ErrException("초기화에 실패했습니다.");
    if (isBlocked)
        throw ErrException("현재 사용중입니다.");
}

Tasks::Task<bool> SaveDataHolderBase::ReadAsync() {
    co_await Tasks::BindTo(this);
    CheckGuards();
    // From here until `unblock` is destroyed the holder counts as busy: LateUpdate skips it, and
    // another read or write throws from the guards.
    isBlocked = true;
    Unblock unblock{Engine::Ref<SaveDataHolderBase>(this), &isBlocked};

    std::optional<RemoteStorage::Data::RemoteTaskResult> result;
    std::string failure;
    try {
        result = co_await SaveLoadSingleton::RemoteStorage()->ReadAsync(fileNameHash);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty())
        StartOverKeepingFile(failure);
    else if (!result->success || !result->data)
        SaveData()->New();
    else
        TakeFileText(*result->data);
    co_return true;
}

void SaveDataHolderBase::TakeFileText(const Storage::Bytes& bytes) {
    if (enableEncryption && !KeyUsable()) {
        // A configuration fault, not a broken file: the file stays where it is, untouched.
        Engine::Log::Warning("The save key text gives fewer than 16 bytes; " + FilePath() + " (" + fileName +
                             ") is left as it is and a new game starts.");
        keepFileUntouched_ = true;
        SaveData()->New();
        return;
    }
    try {
        std::string text =
            enableEncryption ? Utility::Crypto::DecryptFromBytes(bytes, KeyText()) : Storage::ToText(bytes);
        SaveData()->FromJson(text);
    } catch (const std::exception& e) {
        StartOverKeepingFile(e.what());
    }
}

void SaveDataHolderBase::StartOverKeepingFile(const std::string& reason) {
    const std::string path = FilePath();
    Storage::FileResult aside = Storage::Files::KeepAside(path);
    // With the old content kept under another name, keepFileUntouched_ is not set and the new game
    // may be saved to the usual path.
    if (aside.ok) {
        Engine::Log::Warning("Save file " + path + " (" + fileName + ") cannot be read (" + reason +
                             "); kept as " + aside.path + " and a new game starts.");
    } else {
        // Without a copy aside, writing would destroy the only copy: this holder writes nothing this run.
        keepFileUntouched_ = true;
        Engine::Log::Warning("Save file " + path + " (" + fileName + ") cannot be read (" + reason +
                             ") nor moved aside (" + aside.error +
                             "); it is left as it is and nothing is saved.");
    }
    // Runs last on both paths, and also clears whatever a failed FromJson may already have put
    // into the record.
    SaveData()->New();
}

Tasks::Task<bool> SaveDataHolderBase::WriteAsync() {
    co_await Tasks::BindTo(this);
    CheckGuards();
    isBlocked = true;
    Unblock unblock{Engine::Ref<SaveDataHolderBase>(this), &isBlocked};

    // Returns without NoteFailedWrite, so no retry is scheduled. A later dirty mark comes back
    // here and logs the warning again.
    if (keepFileUntouched_) {
        // Not a disk failure: no retry would change it this run.
        Engine::Log::Warning("Save file " + FilePath() + " (" + fileName +
                             ") not written: the file on disk could not be read and is kept as it is");
        co_return false;
    }
    bool written = false;
    std::string failure;
    // Errors in making the text or encrypting it are caught along with storage errors, so they too
    // count as failed writes and are retried.
    try {
        const std::string text = SaveData()->ToJson();
        Storage::Bytes bytes =
            enableEncryption ? Utility::Crypto::EncryptToBytes(text, KeyText()) : Storage::ToBytes(text);
        // Compares the bytes as they would go to disk, after any encryption. Only a successful
        // write sets _lastWrittenBytes, not a read, so the first write of a run goes to storage
        // even if the record still equals its file.
        if (_lastWrittenBytes && *_lastWrittenBytes == bytes) {
            written = true;
        } else {
            // `bytes` is passed as a copy, because the original is kept for the next comparison
            // once the write has succeeded.
            auto result = co_await SaveLoadSingleton::RemoteStorage()->WriteAsync(bytes, fileNameHash);
            if (result.success) {
                _lastWrittenBytes = std::move(bytes);
                written = true;
            } else {
                failure = result.message;
            }
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (written)
        NoteWritten();
    else
        NoteFailedWrite(failure);
    co_return written;
}

void SaveDataHolderBase::NoteWritten() {
    if (failedWrites_ > 0)
        Engine::Log::Info("Save file " + FilePath() + " (" + fileName + ") written again after " +
                          std::to_string(failedWrites_) + " failed write(s).");
    // Ends the run of failures: with the count back at 0, the next failure is logged again and
    // starts from the shortest delay.
    retryPending_ = false;
    failedWrites_ = 0;
}

void SaveDataHolderBase::NoteFailedWrite(const std::string& reason) {
    if (failedWrites_ == 0)
        Engine::Log::Warning("Save file " + FilePath() + " (" + fileName + ") not written: " + reason +
                             "; trying again until it is.");
    ++failedWrites_;
    // Successive failures wait 1, 2, 4, 8, 16 and then 30 seconds, since the sixth step would be
    // 32 and is cut to LongestRetryDelay.
    retryDelay_ = failedWrites_ == 1 ? FirstRetryDelay : std::min(retryDelay_ * 2.0, LongestRetryDelay);
    // Counted from the end of the failed attempt, so a slow write does not use up its own waiting
    // time.
    retryAt_ = Engine::Time::UnscaledTime() + retryDelay_;
    retryPending_ = true;
}

void SaveDataHolderBase::LateUpdate() {
    if (isBlocked)
        return;
    const bool retryDue = retryPending_ && Engine::Time::UnscaledTime() >= retryAt_;
    if (!isDirty && !retryDue)
        return;
    // Cleared before the write starts, so that a mark made while it runs survives and leads to
    // another write. Clearing it afterwards would lose that change.
    isDirty = false;
    // The result can be dropped, because a failed write has already scheduled its own retry in
    // NoteFailedWrite.
    WriteAsync().Forget();
}

} // namespace Brasko::Module::SaveLoad::SaveDataHolder
