/*
 * Answers dialogs on Linux by putting a shell script named zenity first in PATH. The script and
 * ScriptedUser talk through two files in a scratch folder: WillChoose writes answer, which the
 * script prints and removes, and the script appends its arguments to seen, which TakeSeen parses
 * and empties. DecimalCommaLocale stands apart and switches LC_NUMERIC.
 */
#include "desktop/scripted_user.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <sstream>
#include <utility>

#include "base/text.h"
#include "desktop/linux/environment.h"
#include "desktop/scratch_folder.h"

namespace kornavale {
namespace {

// An empty argument closes each call's record.
constexpr char STAND_IN_ZENITY[] = R"script(#!/bin/sh
cd "$(dirname "$0")"
printf '%s\0' "$@" '' >> seen
case "$1" in
    --file-selection) [ -f answer ] && cat answer && rm answer ;;
    --question) false ;;
esac
)script";

}  // namespace

// The folder must come first: the variables take their values from its path, and it is removed
// only after they are restored.
struct ScriptedUser::State {
    ScratchFolder folder;
    ScopedVariable home{"HOME", folder.Path()};
    ScopedVariable configuration{"XDG_CONFIG_HOME", std::nullopt};
    ScopedVariable programs{"PATH", folder.Path() + ":/usr/bin:/bin"};
};

ScriptedUser::ScriptedUser() : state_(std::make_unique<State>()) {
    chmod(state_->folder.Write("zenity", STAND_IN_ZENITY).c_str(), S_IRWXU);
}

ScriptedUser::~ScriptedUser() = default;

bool ScriptedUser::CanSeeDialogs() { return true; }

bool ScriptedUser::CanChooseAnyPath() { return true; }

void ScriptedUser::WillChoose(const std::string& path) { state_->folder.Write("answer", path + "\n"); }

std::vector<SeenDialog> ScriptedUser::TakeSeen() {
    std::istringstream record(state_->folder.Read("seen"));
    state_->folder.Write("seen", "");
    std::vector<SeenDialog> seen;
    SeenDialog dialog;
    // Arguments end in a NUL, so --title=A, --text=B and an empty one make one dialog.
    for (std::string argument; std::getline(record, argument, '\0');) {
        std::string_view value = argument;
        if (value.empty()) {
            seen.push_back(std::exchange(dialog, {}));
            continue;
        }
        dialog.arguments.push_back(argument);
        if (TakePrefix(value, "--title=")) dialog.title = value;
        if (TakePrefix(value, "--text=")) dialog.text = value;
        // Without a slash rfind gives npos, and npos + 1 is 0, which keeps the whole name.
        if (TakePrefix(value, "--filename=")) dialog.text = value.substr(value.rfind('/') + 1);
    }
    return seen;
}

DecimalCommaLocale::DecimalCommaLocale() {
    // Needed only while setlocale loads the locale, so it may go when the constructor ends.
    const ScopedVariable locales("LOCPATH", KORNAVALE_TEST_LOCALES);
    EXPECT_NE(std::setlocale(LC_NUMERIC, "comma"), nullptr);
}

DecimalCommaLocale::~DecimalCommaLocale() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace kornavale
