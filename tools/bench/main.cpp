// Times the plug-in's code, linked in so that the lane width and the thread count can be chosen. See scripts/bench.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>

#include "adobe_host/effect_host.h"
#include "base/lane_width.h"
#include "base/worker_pool.h"
#include "files/lut_cache.h"
#include "files/lut_export.h"
#include "files/lut_id.h"
#include "ofx_host/timing.h"
#include "platform/file_system.h"
#include "settings/build_settings.h"

namespace kornavale {
namespace {

// What the command line chose; each workload is run at each lane width left in the list.
struct Request {
    std::vector<Shot> workloads;
    std::vector<int> laneWidths;
    std::optional<int> threads;
    ofx_host::Footage footage = ChartFrame;
};

Request ReadRequest(std::span<char*> arguments) {
    Request request = {.workloads = ReadShotTable(KORNAVALE_WORKLOADS)};
    // UseLaneWidth serves as the test of whether this processor can run a width. PrintCost sets
    // the width again for its own row.
    std::ranges::copy_if(COMPILED_LANE_WIDTHS, std::back_inserter(request.laneWidths), UseLaneWidth);
    std::vector<std::string_view> names;
    for (const std::string_view word : arguments) {
        // Without an equals sign find returns npos, and npos + 1 wraps to 0, so value is the whole
        // word. That is how the next line tells a workload's name from a setting.
        const std::string_view value = word.substr(word.find('=') + 1);
        if (value == word) {
            names.push_back(word);
        } else if (word.starts_with("threads=")) {
            request.threads = ReadInteger(value, 1, MOST_THREADS, "threads");
        } else if (word.starts_with("grey=")) {
            const auto grey = static_cast<float>(ReadNumber(value, 0, 1, "grey"));
            // The same flat picture for every frame, at whatever size is asked for.
            request.footage = [grey](FrameSize size, int) { return Picture(size, {grey, grey, grey, 1}); };
        } else if (word.starts_with("lanes=")) {
            // Compares text, so "lanes=08" matches no width and ends in the error below.
            std::erase_if(request.laneWidths, [&](int width) { return std::to_string(width) != value; });
        } else {
            // Any other setting goes to all the workloads, even to those that the names then drop,
            // so the order of names and settings does not matter.
            for (Shot& workload : request.workloads) workload.Read(word);
        }
    }
    // A name picks each workload that begins with it; with no names they all stay.
    std::erase_if(request.workloads, [&](const Shot& workload) {
        const auto chooses = [&](std::string_view name) { return workload.name.starts_with(name); };
        return !names.empty() && std::ranges::none_of(names, chooses);
    });
    if (request.workloads.empty()) throw std::runtime_error("no workload has such a name");
    if (request.laneWidths.empty()) throw std::runtime_error("this build or this processor lacks that lane width");
    return request;
}

// Loads an export of the default grade as the creative LUT, and returns the words that choose it.
std::string LoadCreativeLut() {
    unsetenv("HOME");  // keeps it out of the user's library
    const RenderSettings settings = SnapshotRenderSettings(HostParamArray::Defaults());
    // The process ID keeps the files of different runs and rows apart.
    const std::string path = std::filesystem::temp_directory_path() / ("kornavale-bench-" + std::to_string(getpid()));
    if (!WriteWholeFile(path, CubeLutWriter(settings, 33))) throw std::runtime_error("cannot write " + path);
    const LutIdHalves id = SplitLutId(LutCacheInstance().CubeLutLoad(path).id);
    // Only after the load, which needs the file at this path.
    std::filesystem::remove(path);
    return "p400=" + std::to_string(id.upper) + " p401=" + std::to_string(id.lower);
}

ofx_host::FrameCost CostInOfxHost(const Shot& workload, const ofx_host::Footage& footage) {
    const ofx_host::Host host(*OfxGetPlugin(0));
    ofx_host::Instance instance(host, workload, footage);
    // Done ahead of TimeRenders, so that writing and loading the LUT are not timed by it.
    if (instance.Get(Param::LutOn) != 0) instance.Set(LoadCreativeLut());
    Picture output(workload.size);
    return TimeRenders(instance, output);
}

ofx_host::FrameCost CostInPremiere(const Shot& workload, const ofx_host::Footage& footage) {
    adobe_host::EffectHost host(ae::EffectMain, ae::Application::Premiere);
    host.footage = footage;
    host.Open(workload);
    adobe_host::Frame output(Picture(workload.size), host.format);
    // The callback's result tells TimeRenders whether the frame was rendered.
    return ofx_host::TimeRenders([&] { return host.Render(output) == Status::Ok; });
}

// Runs in the child process, so the lane width, the worker threads and the loaded LUT of one row
// do not carry over to the next.
void PrintCost(const Shot& workload, int laneWidth, const Request& request) {
    UseLaneWidth(laneWidth);
    // Has to follow the fork, since a forked child inherits only the thread that called it.
    if (request.threads) StartWorkerPool(*request.threads);
    // The ending of the workload's name picks the host: "-premiere" goes through the effect, the
    // rest through OFX.
    const ofx_host::FrameCost cost = workload.name.ends_with("-premiere") ? CostInPremiere(workload, request.footage)
                                                                          : CostInOfxHost(workload, request.footage);
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes, so 524288 is printed as 512. It is the peak of the
    // whole process, with the setup included.
    std::printf("%-16s %5d %9.1f %9.1f %9.1f %9ld\n", workload.name.c_str(), laneWidth, cost.milliseconds,
                cost.FramesPerSecond(), cost.processorMilliseconds, usage.ru_maxrss / 1024);
}

// Peak memory belongs to a process, so each row gets its own.
void PrintCostFromChild(const Shot& workload, int laneWidth, const Request& request) {
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        PrintCost(workload, laneWidth, request);
        // Flushes the child's row and keeps it from returning into the parent's loop over the
        // workloads.
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    // A child that throws ends in main's handler and exits with a failure, so its own message
    // comes first and this one follows. A nonzero status also covers a child killed by a signal,
    // and the first failure stops the whole run.
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error(workload.name + " failed");
}

}  // namespace
}  // namespace kornavale

int main(int count, char** arguments) try {
    const kornavale::Request request = kornavale::ReadRequest({arguments + 1, arguments + count});
    std::printf("%-16s %5s %9s %9s %9s %9s\n", "workload", "lanes", "ms", "frames/s", "CPU ms", "peak MB");
    for (const kornavale::Shot& workload : request.workloads) {
        for (const int width : request.laneWidths) kornavale::PrintCostFromChild(workload, width, request);
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return EXIT_FAILURE;
}
