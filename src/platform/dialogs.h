// The system's file dialogs and message boxes, without an owner window. Where none can be shown, as on a render node,
// a dialog counts as cancelled.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kornavale {

struct FileFilter {
    std::string name;
    std::string extension;  // without its dot; "*" for any file
};

struct FileDialog {
    std::string title;
    std::vector<FileFilter> filters;
    std::string defaultExtension;  // for a name typed without one
    std::optional<std::string> initialFolder;
    std::string suggestedName;
};

// These return the chosen path, or nothing when cancelled.
std::optional<std::string> AskFileToOpen(const FileDialog& dialog);
// The user has agreed before the path of an existing file is returned.
std::optional<std::string> AskFileToSave(const FileDialog& dialog);

enum class MessageIcon { Information, Warning };

// Titled with the product's name.
void ShowMessageBox(const std::string& text, MessageIcon icon);

}  // namespace kornavale
