/*
 * Keeps the run's settings in one shared AppState that the static functions of Application read
 * and change. The data path and the device language are worked out from the environment at their
 * first read, unless a setter ran before, and then stay. An address to open passes the scheme
 * check, is logged, and only then reaches the installed opener. The xdg-open launcher starts a
 * child process and leaves collecting it to an end-of-frame hook, so it needs frames to run.
 */
#include "platform/engine/Application.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

#include "platform/engine/FrameHooks.h"
#include "platform/engine/Log.h"

extern char** environ;

namespace Engine {
namespace {

struct AppState {
    // Empty means not chosen yet.
    std::filesystem::path dataPath;
    std::optional<SystemLanguage> language;
    bool quitRequested = false;
    int targetFrameRate = -1;
    ThreadPriority loadingPriority = ThreadPriority::BelowNormal;
    bool headless = false;
    Application::UrlOpener urlOpener;
};

// A static local is built at the first call, so start-up code in other files can use it whatever
// order their globals are built in.
AppState& State() {
    static AppState state;
    return state;
}

// A variable that is set but empty counts as missing. With HOME=/home/u and no XDG_DATA_HOME the
// result is /home/u/.local/share/tovrin.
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
        // The first variable with text decides, even if it names another language: LANGUAGE="fr"
        // with LANG="ko_KR" gives English.
        return Application::LanguageOfLocale(value);
    }
    return SystemLanguage::English;
}

} // namespace

const std::filesystem::path& Application::PersistentDataPath() {
    auto& s = State();
    // Setting an empty path therefore brings the default back at the next read.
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

// The size test comes first, so locale[2] is read only when it exists. "kok_IN" stays English
// because its third character is no separator.
SystemLanguage Application::LanguageOfLocale(std::string_view locale) {
    // "ko", "ko_KR.UTF-8", "ko-KR"; LANGUAGE may list several ("ko:en"), the first counts.
    bool korean = locale.starts_with("ko") && (locale.size() == 2 || locale[2] == '_' || locale[2] == '-' ||
                                               locale[2] == '.' || locale[2] == ':' || locale[2] == '@');
    return korean ? SystemLanguage::Korean : SystemLanguage::English;
}

bool Application::IsWebAddress(std::string_view url) {
    auto hasScheme = [url](std::string_view scheme) {
        if (url.size() <= scheme.size())
            return false;
        // Only the address is lowered, the schemes being lower case already. The cast matters
        // because std::tolower must not get a negative char.
        return std::equal(scheme.begin(), scheme.end(), url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return hasScheme("http://") || hasScheme("https://");
}

void Application::OpenURL(std::string_view url) {
    std::string address(url);
    // Only web pages: a file:, javascript: or custom scheme could start anything the desktop maps to it.
    if (!IsWebAddress(address)) {
        Log::Warning("open URL refused (only http and https addresses open): " + address);
        return;
    }
    Log::Info("open URL: " + address);
    if (State().urlOpener)
        State().urlOpener(address);
}

void Application::SetUrlOpener(UrlOpener opener) {
    State().urlOpener = std::move(opener);
}

void Application::OpenWithXdgOpen(const std::string& url) {
    // The address goes as one argument to the program itself, so no character in it means anything to a
    // shell.
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so the message is made from rc and not from
    // errno.
    int rc = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::Warning("open URL: cannot start xdg-open: " + std::string(std::strerror(rc)));
        return;
    }
    // Some desktops keep xdg-open running as long as the browser, so the frame never waits for it; the
    // finished children are collected at the end of later frames.
    static std::vector<pid_t> running;
    static Subscription reaper;
    running.push_back(child);
    // One hook serves all children; it is added after the first successful start.
    if (!reaper)
        reaper = FrameHooks::Add(FramePhase::EndOfFrame, [] {
            std::erase_if(running, [](pid_t pid) {
                int status = 0;
                // waitpid gives 0 while the child still runs, which keeps it listed. A collected
                // child gives its pid and a failed wait -1, and both drop the entry.
                return waitpid(pid, &status, WNOHANG) != 0;
            });
        });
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

// The device language and the URL opener are left alone too.
void Application::ResetRunState() {
    auto& s = State();
    s.quitRequested = false;
    s.targetFrameRate = -1;
    s.loadingPriority = ThreadPriority::BelowNormal;
}

} // namespace Engine
