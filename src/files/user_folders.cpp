/*
 * Builds each folder's path from its parent and passes a missing parent on as no folder, so that
 * without Documents nothing is created.
 */
#include "files/user_folders.h"

#include <atomic>

#include "files/factory_presets.h"
#include "platform/file_system.h"

namespace kornavale {
namespace {

std::optional<std::string> FolderIn(const std::optional<std::string>& parent, std::string_view name) {
    if (!parent) return std::nullopt;
    const std::string folder = JoinPath(*parent, name);
    CreateFolder(folder);
    return folder;
}

}  // namespace

std::optional<std::string> StillsFolder() { return FolderIn(DocumentsFolder(), "Kornavale Stills"); }

std::optional<std::string> LutsFolder() { return FolderIn(DocumentsFolder(), "Kornavale LUTs"); }

std::optional<std::string> ImportedLutFolder() { return FolderIn(LutsFolder(), "Imported"); }

std::optional<std::string> PresetsFolder() {
    const std::optional<std::string> folder = FolderIn(DocumentsFolder(), "Kornavale Presets");
    if (!folder || !HasAnsiForm(*folder)) return std::nullopt;
    static std::atomic<bool> installed = false;
    // The exchange lets just one of several simultaneous callers install. As it comes after the
    // checks above, a call that fails them leaves the installation to a later one.
    if (!installed.exchange(true)) FactoryPresetInstaller(*folder);
    return folder;
}

}  // namespace kornavale
