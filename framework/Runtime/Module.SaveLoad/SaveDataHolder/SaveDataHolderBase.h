#pragma once

#include "framework/Runtime/Module.SaveLoad/SaveData/SaveDataBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/storage/Bytes.h"
#include "platform/tasks/Task.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Brasko::Module::SaveLoad::SaveDataHolder {

/// Owns one record and its file. Game code changes the record through the derived holder's operations and
/// calls SetDirty(); the file is written late in the frame. Nothing that goes wrong while reading stops
/// the game, and nothing here ever overwrites progress it could not read: such a file is kept aside first.
class SaveDataHolderBase : public Engine::Behaviour {
public:
    bool enableEncryption = true;
    /// A label for error messages only.
    std::string fileName;
    /// The name of the file on disk.
    std::string fileNameHash;

    /// The record this holder owns; none means a broken holder.
    virtual SaveData::SaveDataBase* SaveData() = 0;

    /// Asks for a write: it starts late in this frame, or in the first later frame the holder is idle.
    /// Any number of marks before then give one write.
    void SetDirty() { isDirty = true; }
    /// True from a mark until a write has put the record on disk: a failed write keeps the holder dirty,
    /// and it tries again by itself after 1 s, then after twice as long each time up to 30 s (a new mark
    /// tries at once). Only the first failure and the recovery are logged.
    bool IsDirty() const { return isDirty || retryPending_; }
    bool IsBlocked() const { return isBlocked; }

    /// Reads the file into the record (the new-game record when there is none or it cannot be used).
    /// True unless a guard throws.
    Tasks::Task<bool> ReadAsync();
    /// Writes the record; true when the file holds it afterwards (also when the bytes were already there).
    /// A failure gives false and a retry later (see IsDirty); the first of a run of failures is logged with
    /// the path and the reason.
    Tasks::Task<bool> WriteAsync();

    /// The save configuration and the storage are in place.
    bool IsInitialized() const;
    /// message + " : File(" + fileName + ") Path(" + the file's full path + ")".
    std::runtime_error ErrException(std::string_view message) const;
    /// The full path of this holder's file; empty while no storage is set.
    std::string FilePath() const;

    void Reflect(Engine::Reflector& r) override;

protected:
    void LateUpdate() override;

private:
    void CheckGuards();
    void TakeFileText(const Storage::Bytes& bytes);
    void StartOverKeepingFile(const std::string& reason);
    void NoteWritten();
    void NoteFailedWrite(const std::string& reason);

    bool isDirty = false;
    bool isBlocked = false;
    std::optional<Storage::Bytes> _lastWrittenBytes;
    // Set when a file that could not be used could not be kept aside either (or the key is unusable):
    // writing would then destroy the player's only copy, so nothing is written this run.
    bool keepFileUntouched_ = false;
    // A write failed and the record is not on disk: retried at retryAt_ (unscaled time, so that a paused
    // game keeps trying), each failure doubling the wait.
    bool retryPending_ = false;
    int failedWrites_ = 0;
    double retryDelay_ = 0.0;
    double retryAt_ = 0.0;
};

} // namespace Brasko::Module::SaveLoad::SaveDataHolder
