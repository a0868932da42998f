/*
 * Writes a fixed set of preset files into a folder, skipping those that exist. Each text is
 * generated from the module table, so it names the switch of every module that its preset does not
 * leave alone.
 */
#include "files/factory_presets.h"

#include <initializer_list>

#include "chain/modules.h"
#include "params/param_table.h"
#include "platform/file_system.h"

namespace kornavale {
namespace {

struct FactoryPreset {
    const char* fileName;
    const char* comment;
    std::initializer_list<Param> switchedOn;
    std::initializer_list<Param> leftAsTheyAre;  // every other module is switched off
};

const FactoryPreset FACTORY_PRESETS[] = {
    {"Neutral (Verified).kornavalepreset",
     "# Every look module off: only the camera decode and the output transform remain.\n"
     "# The modules keep their settings, ready to be switched on again one by one.\n",
     {},
     {}},
    {"Grain and Halation Only.kornavalepreset",
     "# Film texture over a grade made elsewhere: Grain and Halation on, the other look modules off.\n"
     "# Balance stays as it is.\n",
     {Param::Grain, Param::Halation},
     {Param::Balance}},
};

std::string Line(Param param, bool on) {
    // A setting is keyed by the number of its parameter, so parameter 12 switched on gives
    // "d12=1". Renumbering parameters would change what the files already written mean.
    return 'd' + std::to_string(static_cast<int>(param)) + (on ? "=1\n" : "=0\n");
}

std::string TextOf(const FactoryPreset& preset) {
    std::string text = std::string("KORNAVALEPRESET 1\n") + preset.comment;
    for (const Param param : preset.switchedOn) text += Line(param, true);
    for (const Module& module : MODULES) {
        // A switch in leftAsTheyAre gets no line at all, which differs from being written as off.
        if (!IsAmong(module.switchParam, preset.switchedOn) && !IsAmong(module.switchParam, preset.leftAsTheyAre)) {
            text += Line(module.switchParam, false);
        }
    }
    return text;
}

}  // namespace

int FactoryPresetInstaller(const std::string& folder) {
    int written = 0;
    for (const FactoryPreset& preset : FACTORY_PRESETS) {
        const std::string path = JoinPath(folder, preset.fileName);
        // An existing file is kept even if its contents differ. A failed write is not counted and
        // does not stop the rest, so 0 can mean that nothing was needed or that nothing could be
        // written.
        if (!FileExists(path) && WriteWholeFile(path, TextOf(preset))) ++written;
    }
    return written;
}

}  // namespace kornavale
