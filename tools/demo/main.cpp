// Renders pictures through the built Kornavale.ofx, as a host would. See scripts/demo and scripts/pictures.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "demo/controls.h"
#include "demo/illustrations.h"
#include "demo/scene.h"
#include "ofx_host/timing.h"
#include "picture_files/picture_files.h"

namespace kornavale::demo {
namespace {

// Film Look on Vesper 500T, with grain, halation and the stock's own sharpness.
constexpr char FILM_LOOK[] = "p336=1 p390=2 p47=1 p93=1 p78=1";

struct Request {
    std::string resultPath;
    std::string picturePath;  // empty for the scene
    Shot shot;
};

constexpr char USAGE[] = "usage: demo RESULT.png [picture] [pID=VALUE ...] | demo --list | demo --table TABLE FOLDER";

// A word without '=' after the values is most often a picture put last.
void RefusePictureAmongValues(std::span<char*> words) {
    for (const std::string_view word : words) {
        if (word.find('=') != word.npos) continue;
        throw std::runtime_error("'" + std::string(word) +
                                 "' is no pID=VALUE: the picture comes first, before the values");
    }
}

Request ReadRequest(std::span<char*> arguments) {
    if (arguments.empty()) throw std::runtime_error(USAGE);
    Request request = {.resultPath = arguments.front()};
    arguments = arguments.subspan(1);
    if (!arguments.empty()) {
        const std::string first = arguments.front();
        std::error_code unreadable;
        if (first.find('=') == first.npos || std::filesystem::exists(first, unreadable)) {
            request.picturePath = first;
            arguments = arguments.subspan(1);
        }
    }
    RefusePictureAmongValues(arguments);
    request.shot.size = SCENE_SIZE;
    request.shot.Read(FILM_LOOK).Read(request.picturePath.empty() ? SCENE_CAMERA : "");
    for (const char* word : arguments) request.shot.Read(word);
    return request;
}

// Typed and listed as fractions of the frame, across and up as hosts count; the host holds pixels of the full frame.
void PlacePointsInFrame(Shot& shot) {
    for (ParamValue& value : shot.values) {
        if (value.row->kind != ParamKind::Point) continue;
        value.numbers.at(0) *= shot.size.width / shot.renderScale;
        value.numbers.at(1) *= shot.size.height / shot.renderScale;
    }
}

void DrawBeforeAndAfter(const ofx_host::Host& host, Request request) {
    const bool isScene = request.picturePath.empty();
    const Picture source = isScene ? DrawScene(request.shot.size) : ReadPictureFile(request.picturePath);
    const auto still = [&](FrameSize, int) { return source; };
    request.shot.size = source.size;
    PlacePointsInFrame(request.shot);

    // The scene is log footage, so it is shown as the plug-in displays it with every module off.
    const Picture before =
        isScene ? ofx_host::Instance(host, Shot{.size = source.size}.Read(SCENE_CAMERA), still).Render() : source;
    ofx_host::Instance instance(host, request.shot, still);
    Picture after(source.size);
    const ofx_host::FrameCost cost = TimeRenders(instance, after);

    WritePng(request.resultPath, SideBySide(std::array{before, after}));
    std::printf("Before (left) and after (right): %s\n", request.resultPath.c_str());
    std::printf("The %d x %d frame took %.1f ms on the CPU: %.1f frames a second.\n", source.size.width,
                source.size.height, cost.milliseconds, cost.FramesPerSecond());
}

void Run(std::span<char*> arguments) {
    if (arguments.size() == 1 && arguments[0] == std::string_view("--list")) {
        std::fputs(ListControls().c_str(), stdout);
        return;
    }
    const SharedLibrary file = SharedLibrary::Load(KORNAVALE_OFX_FILE);
    const ofx_host::Host host(ofx_host::PluginIn(file));
    if (arguments.size() == 3 && arguments[0] == std::string_view("--table")) {
        DrawIllustrations(host, arguments[1], arguments[2]);
    } else {
        DrawBeforeAndAfter(host, ReadRequest(arguments));
    }
}

}  // namespace
}  // namespace kornavale::demo

int main(int count, char** arguments) try {
    kornavale::demo::Run({arguments + 1, arguments + count});
} catch (const std::exception& error) {
    std::fprintf(stderr, "demo: %s\n", error.what());
    return EXIT_FAILURE;
}
