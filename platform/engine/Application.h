#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// The engine's language numbers (the stored language setting uses them).
enum class SystemLanguage : int {
    English = 10,
    Korean = 23,
    Unknown = 43,
};

/// How hard background loading may work; kept for callers, loads here run synchronously anyway.
enum class ThreadPriority : int {
    Low = 0,
    BelowNormal = 1,
    Normal = 2,
    High = 4,
};

/// Facts about the running program and requests to it.
class Application {
public:
    /// Where saves and settings live: --data-dir, else $XDG_DATA_HOME/tovrin (~/.local/share/tovrin).
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    static const std::string& Version();
    /// The device language from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): ko -> Korean,
    /// anything else -> English; tests can override it.
    static SystemLanguage DeviceLanguage();
    static void SetDeviceLanguage(SystemLanguage language);
    /// The language a locale text names ("ko_KR.UTF-8" -> Korean); English for anything else.
    static SystemLanguage LanguageOfLocale(std::string_view locale);
    /// Opens an http or https address with the installed opener (a window run opens it with xdg-open);
    /// without one it is only logged. Any other scheme is refused with a warning.
    static void OpenURL(std::string_view url);
    /// True for an address whose scheme is http or https (in any case) and that has more after "://".
    static bool IsWebAddress(std::string_view url);
    /// Who opens accepted addresses; empty: nobody (headless runs and tests only log them).
    using UrlOpener = std::function<void(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);
    /// Starts `xdg-open url` as a child program with an argument vector (never a shell) and does not wait.
    static void OpenWithXdgOpen(const std::string& url);
    static void Quit();
    static bool QuitRequested();
    /// -1: as fast as the display allows.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static ThreadPriority BackgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority priority);
    static bool IsHeadless();
    static void SetHeadless(bool headless);
    /// Back to start-up values (kept: the data path and the headless flag).
    static void ResetRunState();
};

} // namespace Engine
