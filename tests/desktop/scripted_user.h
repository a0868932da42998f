// Somebody to answer the plug-in's dialogs. On Linux a stand-in zenity does it, and HOME is a scratch folder meanwhile.
// On Windows the real dialogs are driven, and Documents is the real one: under Wine, that of the prefix.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kornavale {

struct SeenDialog {
    std::string title;
    std::string text;                    // a message, or the file name that was suggested
    std::vector<std::string> arguments;  // zenity's; none on Windows
};

class ScriptedUser {
public:
    ScriptedUser();
    ~ScriptedUser();

    // False on Windows without a display.
    static bool CanSeeDialogs();
    // Only where the dialogs are stood in for: the real ones open a folder that stands at the chosen path, and Wine's
    // never return a name of some 250 characters.
    static bool CanChooseAnyPath();

    // The answer to the next file dialog. Without one it is cancelled. Messages are acknowledged, questions declined.
    void WillChoose(const std::string& path);

    // What was shown since the last call.
    std::vector<SeenDialog> TakeSeen();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// While it lives, the C library writes and reads numbers with a decimal comma, as it does in many hosts.
class DecimalCommaLocale {
public:
    DecimalCommaLocale();
    ~DecimalCommaLocale();
};

}  // namespace kornavale
