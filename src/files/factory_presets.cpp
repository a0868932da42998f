#include "files/factory_presets.h"

#include "platform/file_system.h"

namespace kornavale {
namespace {

struct FactoryPreset {
    const char* fileName;
    const char* text;
};

constexpr FactoryPreset FACTORY_PRESETS[] = {
    {"Neutral (Verified).kornavalepreset",
     "KORNAVALEPRESET 1\n"
     "# Every look module off: only the camera decode and the output transform remain.\n"
     "# The modules keep their settings, ready to be switched on again one by one.\n"
     "d7=0\nd395=0\nd391=0\nd233=0\nd31=0\nd429=0\nd71=0\nd336=0\nd47=0\nd93=0\n"
     "d78=0\nd84=0\nd190=0\nd57=0\nd360=0\nd369=0\nd318=0\nd103=0\n"},
    {"Grain and Halation Only.kornavalepreset",
     "KORNAVALEPRESET 1\n"
     "# Film texture over a grade made elsewhere: Grain and Halation on, the other look modules off.\n"
     "# Balance stays as it is.\n"
     "d47=1\nd93=1\nd395=0\nd391=0\nd233=0\nd31=0\nd429=0\nd71=0\nd336=0\n"
     "d78=0\nd84=0\nd190=0\nd57=0\nd360=0\nd369=0\nd318=0\nd103=0\n"},
};

}  // namespace

int FactoryPresetInstaller(const std::string& folder) {
    int written = 0;
    for (const FactoryPreset& preset : FACTORY_PRESETS) {
        const std::string path = JoinPath(folder, preset.fileName);
        if (!FileExists(path) && WriteWholeFile(path, preset.text)) ++written;
    }
    return written;
}

}  // namespace kornavale
