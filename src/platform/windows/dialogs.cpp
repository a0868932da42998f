/*
 * Shows the Windows file dialogs and message boxes, converting text to wide strings on the way in
 * and the chosen path back on the way out. Opening and saving share AskFile, and differ in the
 * system function and one flag.
 */
#include "platform/dialogs.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <commdlg.h>

#include "base/product.h"
#include "platform/windows/wide_text.h"

namespace kornavale {
namespace {

constexpr DWORD PATH_UNITS = 1024;

// Names and patterns in turn, each closed by a NUL.
std::wstring FilterList(const std::vector<FileFilter>& filters) {
    // The list must end in two NULs: the last pattern brings one, and the string's own terminator
    // is the other.
    std::wstring list;
    for (const FileFilter& filter : filters) list += ToWide(filter.name + '\0' + "*." + filter.extension + '\0');
    return list;
}

const wchar_t* OrNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

std::optional<std::string> AskFile(const FileDialog& dialog, decltype(GetOpenFileNameW)* show, DWORD flags) {
    // The request holds only pointers, so these strings need names that outlive the call to show.
    const std::wstring title = ToWide(dialog.title);
    const std::wstring filters = FilterList(dialog.filters);
    const std::wstring extension = ToWide(dialog.defaultExtension);
    const std::wstring folder = ToWide(dialog.initialFolder.value_or(""));
    wchar_t path[PATH_UNITS] = {};
    // copy writes no terminator; the zeroed last unit provides it, and a longer name is cut.
    ToWide(dialog.suggestedName).copy(path, PATH_UNITS - 1);

    OPENFILENAMEW request = {};
    request.lStructSize = sizeof request;
    request.lpstrTitle = title.c_str();
    request.lpstrFilter = OrNull(filters);
    request.lpstrDefExt = OrNull(extension);
    request.lpstrInitialDir = OrNull(folder);
    request.lpstrFile = path;
    request.nMaxFile = PATH_UNITS;
    request.Flags = flags | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    // Cancelling and failing both return zero, so the caller gets nullopt for either.
    return show(&request) ? FromWide(path) : std::nullopt;
}

}  // namespace

std::optional<std::string> AskFileToOpen(const FileDialog& dialog) {
    return AskFile(dialog, GetOpenFileNameW, OFN_FILEMUSTEXIST);
}

std::optional<std::string> AskFileToSave(const FileDialog& dialog) {
    return AskFile(dialog, GetSaveFileNameW, OFN_OVERWRITEPROMPT);
}

void ShowMessageBox(const std::string& text, MessageIcon icon) {
    const UINT style = MB_OK | (icon == MessageIcon::Warning ? MB_ICONWARNING : MB_ICONINFORMATION);
    MessageBoxW(nullptr, ToWide(text).c_str(), ToWide(PRODUCT_NAME).c_str(), style);
}

}  // namespace kornavale
