/*
 * Plays the part of a platform's game services on the local machine. Sign-in succeeds inside the
 * call, and store requests are only logged. A report is turned into one JSON line, appended to the
 * reports file, and its outcome is handed to the callback before the call returns.
 */
#include "platform/services/LocalGameServices.h"

#include <chrono>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace Services {
namespace {

std::int64_t NowUtcSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// One line of the reports file; nlohmann escapes the id, so no id can break the line format.
std::string ReportLine(const std::string& id, double percent) {
    // The ordered type writes the keys as inserted; plain nlohmann::json would sort them.
    nlohmann::ordered_json line;
    line["id"] = id;
    line["percent"] = percent;
    line["utc"] = NowUtcSeconds();
    return line.dump() + "\n";
}

// Empty on success, else what went wrong.
std::string AppendLine(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // The error code is tested rather than the return value, which is also false when the folder
    // already exists.
    if (ec)
        return "cannot create " + path.parent_path().string() + ": " + ec.message();
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out)
        return "cannot open " + path.string();
    out << text;
    // Without the flush, a full disk might show only when the stream closes, after success had
    // been returned.
    out.flush();
    return out ? std::string() : "cannot write " + path.string();
}

} // namespace

LocalGameServices::LocalGameServices(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path LocalGameServices::ReportsPath() const {
    const auto& folder = folder_.empty() ? Engine::Application::PersistentDataPath() : folder_;
    return folder / ReportsFileName;
}

void LocalGameServices::RequestSignIn() {
    // Set before the status goes out, so that a listener asking IsSignedIn() gets true.
    signedIn_ = true;
    Engine::Log::Info("Game services (local): signed in");
    RaiseStatus(SignInStatus::Succeeded, std::nullopt);
}

void LocalGameServices::ReportAchievementProgress(const std::string& id, double percent,
                                                  ReportCallback onComplete) {
    std::string problem = AppendLine(ReportsPath(), ReportLine(id, percent));
    if (!problem.empty())
        Engine::Log::Warning("Game services (local): achievement report lost: " + problem);
    // A failed write still completes the report, with false and the error text.
    if (onComplete)
        onComplete(problem.empty(), problem.empty() ? std::nullopt : std::optional<std::string>(problem));
}

void LocalGameServices::RequestReview() {
    Engine::Log::Info("Game services (local): store review requested");
}

void LocalGameServices::OpenStorePage() {
    Engine::Log::Info("Game services (local): store page opened");
}

} // namespace Services
