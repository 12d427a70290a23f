#include "platform/engine/Application.h"

#include <cstdlib>
#include <optional>

#include "platform/engine/Log.h"

namespace Engine {
namespace {

struct AppState {
    std::filesystem::path dataPath;
    std::optional<SystemLanguage> language;
    bool quitRequested = false;
    int targetFrameRate = -1;
    ThreadPriority loadingPriority = ThreadPriority::BelowNormal;
    bool headless = false;
};

AppState& State() {
    static AppState state;
    return state;
}

std::filesystem::path DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tovrin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tovrin";
    return std::filesystem::temp_directory_path() / "tovrin";
}

SystemLanguage LanguageFromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value)
            continue;
        return Application::LanguageOfLocale(value);
    }
    return SystemLanguage::English;
}

} // namespace

const std::filesystem::path& Application::PersistentDataPath() {
    auto& s = State();
    if (s.dataPath.empty())
        s.dataPath = DefaultDataPath();
    return s.dataPath;
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
    State().dataPath = std::move(path);
}

const std::string& Application::Version() {
    static const std::string version = "0.1.0";
    return version;
}

SystemLanguage Application::DeviceLanguage() {
    auto& s = State();
    if (!s.language)
        s.language = LanguageFromEnvironment();
    return *s.language;
}

void Application::SetDeviceLanguage(SystemLanguage language) {
    State().language = language;
}

SystemLanguage Application::LanguageOfLocale(std::string_view locale) {
    // "ko", "ko_KR.UTF-8", "ko-KR"; LANGUAGE may list several ("ko:en"), the first counts.
    bool korean = locale.starts_with("ko") && (locale.size() == 2 || locale[2] == '_' || locale[2] == '-' ||
                                               locale[2] == '.' || locale[2] == ':' || locale[2] == '@');
    return korean ? SystemLanguage::Korean : SystemLanguage::English;
}

void Application::OpenURL(std::string_view url) {
    Log::Info("open URL: " + std::string(url));
}

void Application::Quit() {
    State().quitRequested = true;
    Log::Info("quit requested");
}

bool Application::QuitRequested() {
    return State().quitRequested;
}
int Application::TargetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
ThreadPriority Application::BackgroundLoadingPriority() {
    return State().loadingPriority;
}
void Application::SetBackgroundLoadingPriority(ThreadPriority priority) {
    State().loadingPriority = priority;
}
bool Application::IsHeadless() {
    return State().headless;
}
void Application::SetHeadless(bool headless) {
    State().headless = headless;
}

void Application::ResetRunState() {
    auto& s = State();
    s.quitRequested = false;
    s.targetFrameRate = -1;
    s.loadingPriority = ThreadPriority::BelowNormal;
}

} // namespace Engine
