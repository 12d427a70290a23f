#pragma once

#include <filesystem>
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
    /// Logs the address; the game never starts another program.
    static void OpenURL(std::string_view url);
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
