// The dialogs are zenity's. In a process of its own, its toolkit cannot clash with the host's.
#include "platform/dialogs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "base/product.h"
#include "base/text.h"
#include "platform/file_system.h"

namespace kornavale {
namespace {

using Arguments = std::vector<std::string>;

// Owns one end of a pipe and closes it when it goes. A copy would close the same number twice, and
// by then the host may have reused it for another file.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() { close(number_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return number_; }

private:
    int number_;
};

// Takes its arguments by value because it adds the program's name in front and passes writable
// pointers into the strings. The list must not change once the pointers are gathered.
std::optional<pid_t> StartZenity(Arguments arguments, const Descriptor& output) {
    arguments.insert(arguments.begin(), "zenity");
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
    pid_t process = 0;
    // The copy made on standard output stays open in zenity, although the pipe's own ends close
    // there.
    const bool started = posix_spawn_file_actions_adddup2(&actions, output.Number(), STDOUT_FILENO) == 0 &&
                         posix_spawnp(&process, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? std::optional(process) : std::nullopt;
}

// Ends when every write end of the pipe is closed. A read error ends it too, with the text that
// came so far.
std::string ReadToEnd(const Descriptor& input) {
    std::string text;
    char piece[1024];
    for (;;) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(input.Number(), piece, sizeof piece));
        if (count <= 0) return text;
        text.append(piece, count);
    }
}

// What zenity printed; nothing when it was cancelled or could not run.
std::optional<std::string> RunZenity(const Arguments& arguments) {
    int ends[2];
    // Close-on-exec keeps the ends out of other programs the host starts. One that held the write
    // end would keep ReadToEnd waiting after zenity is gone.
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    const Descriptor input(ends[0]);
    std::optional<Descriptor> output(ends[1]);
    const std::optional<pid_t> process = StartZenity(arguments, *output);
    // Our own write end has to go before the reading starts, or the end of the text would never
    // come. If zenity did not start, the reading then ends at once.
    output.reset();
    std::string answer = ReadToEnd(input);
    if (!process) return std::nullopt;

    // A host that reaps its children itself takes the exit status. Then only a printed answer counts as a yes.
    int status = 0;
    // Waiting comes after the reading, so zenity cannot hang on a full pipe while we wait for it
    // to exit.
    const bool hasStatus = TEMP_FAILURE_RETRY(waitpid(*process, &status, 0)) == *process;
    if (hasStatus ? status != 0 : answer.empty()) return std::nullopt;
    // Only the one line end that closes the answer goes, since a file name may itself end in one.
    if (answer.ends_with('\n')) answer.pop_back();
    return answer;
}

// True when the box was accepted. Its text may hold a path, so markup is off and "&" or "<"
// appears as it is.
bool RunBox(const char* kind, const std::string& text) {
    return RunZenity({kind, "--no-markup", std::string("--title=") + PRODUCT_NAME, "--text=" + text}).has_value();
}

// zenity's patterns mind the case, and "*.*" would hide names without a dot.
std::string Patterns(const std::string& extension) {
    if (extension == "*") return "*";
    std::string upperCase = extension;
    std::ranges::transform(extension, upperCase.begin(), AsciiUpperCase);
    // "cube" gives "*.cube *.CUBE".
    return "*." + extension + " *." + upperCase;
}

std::string WithExtension(const std::string& path, const std::string& extension) {
    const bool complete = path.empty() || extension.empty() || std::filesystem::path(path).has_extension();
    return complete ? path : path + "." + extension;
}

std::optional<std::string> AskFile(const FileDialog& dialog, Arguments arguments) {
    arguments.push_back("--title=" + dialog.title);
    const std::string name = WithExtension(dialog.suggestedName, dialog.defaultExtension);
    // With no name to suggest, the path ends in a separator, which opens the folder itself.
    const std::string start = dialog.initialFolder ? JoinPath(*dialog.initialFolder, name) : name;
    if (!start.empty()) arguments.push_back("--filename=" + start);
    for (const FileFilter& filter : dialog.filters) {
        arguments.push_back("--file-filter=" + filter.name + " | " + Patterns(filter.extension));
    }
    const std::optional<std::string> path = RunZenity(arguments);
    return path && !path->empty() ? path : std::nullopt;
}

}  // namespace

std::optional<std::string> AskFileToOpen(const FileDialog& dialog) { return AskFile(dialog, {"--file-selection"}); }

std::optional<std::string> AskFileToSave(const FileDialog& dialog) {
    const std::optional<std::string> typed = AskFile(dialog, {"--file-selection", "--save", "--confirm-overwrite"});
    if (!typed) return std::nullopt;
    // With the default "cube", a typed "grade" becomes "grade.cube", and a name that has an
    // extension stays as it is.
    const std::string path = WithExtension(*typed, dialog.defaultExtension);
    // zenity asked only about the name as it was typed.
    if (path != *typed && FileExists(path) && !RunBox("--question", path + " already exists.\n\nReplace it?")) {
        return std::nullopt;
    }
    return path;
}

// Returns once the box is closed, and how it was closed makes no difference.
void ShowMessageBox(const std::string& text, MessageIcon icon) {
    RunBox(icon == MessageIcon::Warning ? "--warning" : "--info", text);
}

}  // namespace kornavale
