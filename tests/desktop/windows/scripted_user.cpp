/*
 * Drives the real Windows dialogs from a second thread. The watcher polls for a visible dialog of
 * this process, records its title and text, fills in the awaited path and presses a button, so the
 * thread that opened the dialog can go on. WillChoose and TakeSeen share answer and seen with it
 * under one lock.
 */
#include "desktop/scripted_user.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <dlgs.h>

#include <atomic>
#include <clocale>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/windows/wide_text.h"

namespace kornavale {
namespace {

constexpr int MESSAGE_TEXT_CONTROL = 0xFFFF;
constexpr DWORD POLL_MILLISECONDS = 20;
// At 20 ms a poll, 500 polls wait about 10 seconds.
constexpr int POLLS_BEFORE_GIVING_UP = 500;

std::string TextOf(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return FromWide(text).value_or("");
}

HWND VisibleDialogOfThisProcess() {
    // Passing the last window found continues the search behind it.
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, L"#32770", nullptr));) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId() && IsWindowVisible(window)) return window;
    }
    return nullptr;
}

// A dialog that refuses the name stays open, and would hold up the test for ever.
void Press(HWND dialog, int button) {
    // Posted, so the watcher does not wait inside the dialog's own handling. Waiting for the
    // window to go keeps Watch from recording the same dialog twice.
    PostMessageW(dialog, WM_COMMAND, button, 0);
    for (int poll = 0; poll < POLLS_BEFORE_GIVING_UP && IsWindow(dialog); ++poll) Sleep(POLL_MILLISECONDS);
    if (IsWindow(dialog)) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace

struct ScriptedUser::State {
    void Watch() {
        for (; !leaving; Sleep(POLL_MILLISECONDS)) {
            if (const HWND dialog = VisibleDialogOfThisProcess()) Press(dialog, FillIn(dialog));
        }
    }

    // Returns the button to press.
    int FillIn(HWND dialog) {
        const std::lock_guard guard(lock);
        // A dialog with this control is taken for a file dialog, one without it for a message or a
        // question.
        const HWND nameBox = GetDlgItem(dialog, cmb13);
        seen.push_back({TextOf(dialog), TextOf(nameBox ? nameBox : GetDlgItem(dialog, MESSAGE_TEXT_CONTROL))});
        if (!nameBox) return GetDlgItem(dialog, IDNO) ? IDNO : IDOK;
        if (answer.empty()) return IDCANCEL;
        // The exchange empties the answer, so the next file dialog is cancelled unless WillChoose
        // is called again.
        SetWindowTextW(nameBox, ToWide(std::exchange(answer, {})).c_str());
        return IDOK;
    }

    std::mutex lock;
    std::string answer;
    std::vector<SeenDialog> seen;
    std::atomic<bool> leaving = false;
    // Last, because the thread starts at once and uses the members above.
    std::thread watcher{&State::Watch, this};
};

ScriptedUser::ScriptedUser() : state_(std::make_unique<State>()) {}

ScriptedUser::~ScriptedUser() {
    state_->leaving = true;
    // The thread works on State, so it must have ended before state_ is freed.
    state_->watcher.join();
}

bool ScriptedUser::CanSeeDialogs() {
    const HWND window = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    return window && DestroyWindow(window);
}

bool ScriptedUser::CanChooseAnyPath() { return false; }

void ScriptedUser::WillChoose(const std::string& path) {
    const std::lock_guard guard(state_->lock);
    state_->answer = path;
}

std::vector<SeenDialog> ScriptedUser::TakeSeen() {
    const std::lock_guard guard(state_->lock);
    return std::exchange(state_->seen, {});
}

DecimalCommaLocale::DecimalCommaLocale() { EXPECT_NE(std::setlocale(LC_NUMERIC, "German"), nullptr); }

DecimalCommaLocale::~DecimalCommaLocale() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace kornavale
