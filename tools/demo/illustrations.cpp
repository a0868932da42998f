/*
 * Renders a table of illustrations, each a PNG of one or more panels side by side. The scene is
 * drawn once and serves as footage for every panel; DrawLine reads a line, renders the whole frame
 * for each set of words, and cuts out the same crop. A line holds a name, the crop, the shared
 * words, and then each panel's own words after a bar.
 */
#include "demo/illustrations.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "demo/scene.h"
#include "ofx_host/instance.h"
#include "picture_files/picture_files.h"

namespace kornavale::demo {
namespace {

// The part of the frame that a panel shows, and how many of its pixels along a side make one of the panel's.
struct Crop {
    int left = 0, top = 0;
    FrameSize size;
    int shrink = 1;

    bool FitsIn(FrameSize frame) const {
        // Keeping shrink within the shorter side gives a panel at least one pixel each way, and
        // the lower bound rules out a division by zero in Cut.
        return left >= 0 && top >= 0 && left + size.width <= frame.width && top + size.height <= frame.height &&
               shrink >= 1 && shrink <= std::min(size.width, size.height);
    }
};

// Averages squares of shrink by shrink pixels. What does not fill a square is dropped: a crop 100
// wide with a shrink of 3 reads 99 columns and gives 33.
Picture Cut(const Picture& frame, const Crop& crop) {
    const int shrink = crop.shrink;
    Picture panel({crop.size.width / shrink, crop.size.height / shrink});
    for (int y = 0; y < panel.size.height * shrink; ++y) {
        for (int x = 0; x < panel.size.width * shrink; ++x) {
            const Picture::Pixel& pixel = frame.At(crop.left + x, crop.top + y);
            // Sums weighted shares, a quarter each for a shrink of 2. The fourth channel keeps
            // what the new picture started with.
            for (int c = 0; c < 3; ++c) panel.At(x / shrink, y / shrink)[c] += pixel[c] / (shrink * shrink);
        }
    }
    return panel;
}

void DrawLine(const ofx_host::Host& host, const Picture& scene, const std::string& line,
              const std::filesystem::path& folder) {
    std::istringstream words(line);
    std::string name, shared;
    Crop crop;
    words >> name >> crop.left >> crop.top >> crop.size.width >> crop.size.height >> crop.shrink;
    // A number that cannot be read makes getline fail as well, so this one test covers the fields
    // above. Reaching the end here means that no bar followed the shared words.
    if (!std::getline(words, shared, '|') || words.eof() || !crop.FitsIn(scene.size))
        throw std::runtime_error("'" + name + "' needs a crop within the frame, and a panel");

    std::vector<Picture> panels;
    for (std::string own; std::getline(words, own, '|');) {
        // "a|b|c" yields two panels: one reads a and then b, the other a and then c, both after
        // the camera.
        const Shot shot = Shot{.size = scene.size}.Read(SCENE_CAMERA).Read(shared).Read(own);
        // The footage ignores the size and frame number asked for, so the shot must have the
        // scene's size, as set above.
        panels.push_back(Cut(ofx_host::Instance(host, shot, [&](FrameSize, int) { return scene; }).Render(), crop));
    }
    WritePng((folder / (name + ".png")).string(), SideBySide(panels));
}

}  // namespace

// Takes the first panel's size for all of them, so they must be equally large, as panels cut with
// one crop are.
Picture SideBySide(std::span<const Picture> panels) {
    const auto [width, height] = panels.empty() ? FrameSize{} : panels.front().size;
    Picture all({static_cast<int>(panels.size()) * width, height});
    for (int i = 0; i < std::ssize(panels); ++i) {
        for (int y = 0; y < height; ++y) std::copy_n(&panels[i].At(0, y), width, &all.At(i * width, y));
    }
    return all;
}

void DrawIllustrations(const ofx_host::Host& host, const std::filesystem::path& table,
                       const std::filesystem::path& folder) {
    std::ifstream file(table);
    if (!file) throw std::runtime_error("cannot read " + table.string());
    const Picture scene = DrawScene(SCENE_SIZE);
    for (std::string line; std::getline(file, line);) {
        // Blank lines and those that start with # are skipped; a faulty line throws and ends the
        // run, with earlier pictures already written.
        if (!line.empty() && !line.starts_with('#')) DrawLine(host, scene, line, folder);
    }
}

}  // namespace kornavale::demo
