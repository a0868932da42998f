/*
 * Holds rendered pictures against stored samples. The case table is read once and shared, and each
 * shot in it gives both the parameters to render with and the name of its sample file.
 * MatchesExpected takes pixels from the picture at fixed places, in the order in which the file
 * stores them, and judges the errors by their spread and their mean.
 */
#include "support/picture_cases.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace kornavale {
namespace {

constexpr char FOLDER[] = KORNAVALE_TEST_DATA "/pictures/";
constexpr std::size_t SAMPLES = 2048;

// Sampled glows round their taps to whole pixels, so a difference in the last bit moves the odd tap.
constexpr double TOLERANCE = 3e-4;
constexpr double SHARE_WITHIN_TOLERANCE = 0.99;
constexpr double MEAN_TOLERANCE = 3e-5;

// The four corners, then places scattered over the frame, counted from its bottom row.
const Picture::Pixel& SampleOf(const Picture& picture, std::uint64_t sample) {
    const std::uint64_t width = picture.size.width;
    const std::uint64_t count = picture.pixels.size();
    const std::uint64_t corners[] = {0, width - 1, count - width, count - 1};
    // The stored samples depend on this formula and on the pixel count. In a 96x54 frame, sample 4
    // falls on pixel 3844 of 5184: row 40, column 4.
    const std::uint64_t place = sample < std::size(corners) ? corners[sample] : sample * 2654435761u % count;
    return picture.pixels[place];
}

std::vector<float> ExpectedSamples(std::string name) {
    // The files lie in one folder, so "texture/grain-default" is read from
    // "texture-grain-default.f32".
    std::ranges::replace(name, '/', '-');
    std::vector<float> samples(SAMPLES * 3);
    std::ifstream file(FOLDER + name + ".f32", std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float))) {
        throw std::runtime_error("no expected samples for " + name);
    }
    return samples;
}

}  // namespace

const std::vector<Shot>& PictureCases() {
    static const std::vector<Shot> cases = ReadShotTable(std::string(FOLDER) + "cases.txt");
    return cases;
}

const Shot& PictureCase(std::string_view name) {
    const std::vector<Shot>& cases = PictureCases();
    // An unknown name gives an index equal to the size, for which at() throws std::out_of_range.
    return cases.at(std::ranges::find(cases, name, &Shot::name) - cases.begin());
}

HostParamArray ParamsOf(const Shot& shot) {
    HostParamArray params = HostParamArray::Defaults();
    for (const ParamValue& value : shot.values) {
        params.Set(*value.row, value.numbers.front());
        if (value.row->kind != ParamKind::Point) continue;
        params.samplePoint = {static_cast<float>(value.numbers[0]), static_cast<float>(value.numbers[1])};
    }
    return params;
}

testing::AssertionResult MatchesExpected(const Shot& shot, const Picture& picture) {
    // Checked first, since another size would move the sampled places.
    if (picture.size != shot.size) return testing::AssertionFailure() << shot.name << " has the wrong size";
    const std::vector<float> expected = ExpectedSamples(shot.name);
    std::vector<double> errors;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Three values per sample, without alpha: value 7 is channel 1 of sample 2.
        const double error = std::abs(double{SampleOf(picture, i / 3)[i % 3]} - expected[i]);
        // NaN has no place in a sort order. As infinity it sorts last and makes the mean infinite,
        // so one NaN fails the case.
        errors.push_back(std::isnan(error) ? std::numeric_limits<double>::infinity() : error);
    }
    std::ranges::sort(errors);
    // Index 6081 of the sorted 6144, which leaves 62 values free to be worse.
    const double bulk = errors[static_cast<std::size_t>(SHARE_WITHIN_TOLERANCE * (errors.size() - 1))];
    const double mean = std::accumulate(errors.begin(), errors.end(), 0.0) / errors.size();
    std::ostringstream figures;
    figures.precision(2);
    figures << shot.name << " is off by " << mean << " on average (at most " << MEAN_TOLERANCE << "), by " << bulk
            << " in all but the worst few values (at most " << TOLERANCE << ") and by " << errors.back() << " at worst";
    return testing::AssertionResult(bulk <= TOLERANCE && mean <= MEAN_TOLERANCE) << figures.str();
}

std::string PictureCaseName(const testing::TestParamInfo<Shot>& info) {
    std::string name = info.param.name;
    // GoogleTest takes only letters, digits and underscores in a parameter's name.
    std::ranges::replace_if(
        name, [](char letter) { return letter == '/' || letter == '-'; }, '_');
    return name;
}

}  // namespace kornavale
