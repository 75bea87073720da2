#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Small values that outlive the launch. A change reaches the disk by itself within a second (or once the game is no
/// longer busy), and at quitting. A key that holds another type reads as absent.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// Stored as the integers 0 and 1.
    static bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback) != 0; }

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value) { SetInt(key, value); }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes pending changes now.
    static void Save();
    /// While `busy` holds, changes wait rather than hold a step up with the disk. For this launch.
    static void WaitWhile(std::function<bool()> busy);
};

} // namespace engine
