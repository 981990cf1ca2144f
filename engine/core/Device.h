#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Facts about the device the game runs on, and its services.
class Device {
public:
    // The app's private data folder: the world's --data-dir, else
    // $XDG_DATA_HOME/zedid, else ~/.local/share/zedid; created when missing.
    static std::filesystem::path DataFolder();
    // The default folder when no world names one.
    static std::filesystem::path DefaultDataFolder();
    // Desktop builds: not a phone or tablet, not the editor.
    static bool IsMobile() { return false; }
    static bool IsEditor() { return false; }
    // The run was started for developing the game (`zedid --developer`):
    // what the design gives only to the editor (developer keys, the jump
    // panel) is on. False by default and without a world.
    static bool IsDeveloper();
    // Opens a web link in the system browser (through the installed opener;
    // logged when there is none, as headless).
    static void OpenURL(const std::string& url);
    // The platform module installs the real opener.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
};

}  // namespace engine
