// The property list as the Windows build embeds it: the same resource source, compiled here to a resource file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "hosts/ae/property_list.h"

namespace kornavale::adobe_host {
namespace {

constexpr std::uint16_t NUMBERED = 0xFFFF;  // a name that is a number follows

class ResourceFile {
public:
    explicit ResourceFile(const char* path) {
        std::ifstream file(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(file), {});
    }

    // The data of the resource of that type, number and language; empty when there is none.
    std::string Find(std::u16string_view type, std::uint16_t number, std::uint16_t language) const {
        for (std::size_t entry = 0; entry + 8 <= bytes_.size();) {
            const std::uint32_t dataSize = Read<std::uint32_t>(entry), headerSize = Read<std::uint32_t>(entry + 4);
            std::size_t place = entry + 8;
            const bool typeFits = ReadName(place) == std::u16string(type);
            const bool numberFits = ReadName(place) == std::u16string{NUMBERED, number};
            place = entry + (place - entry + 3) / 4 * 4;
            const bool languageFits = Read<std::uint16_t>(place + 6) == language;
            if (typeFits && numberFits && languageFits) return bytes_.substr(entry + headerSize, dataSize);
            entry += (headerSize + dataSize + 3) / 4 * 4;
        }
        return {};
    }

private:
    template <class Number>
    Number Read(std::size_t place) const {
        Number number = 0;
        if (place + sizeof number <= bytes_.size()) bytes_.copy(reinterpret_cast<char*>(&number), sizeof number, place);
        return number;
    }

    // A number as NUMBERED and the number, or UTF-16 text up to its zero.
    std::u16string ReadName(std::size_t& place) const {
        std::u16string name;
        if (Read<std::uint16_t>(place) == NUMBERED) {
            name = {NUMBERED, Read<std::uint16_t>(place + 2)};
            place += 4;
            return name;
        }
        for (char16_t letter; place < bytes_.size() && (letter = Read<char16_t>(place)); place += 2) name += letter;
        place += 2;
        return name;
    }

    std::string bytes_;
};

TEST(Pipl, IsWhatTheWindowsBuildEmbedsByteForByte) {
    const ResourceFile resources(KORNAVALE_PROPERTY_LIST_FILE);
    EXPECT_EQ(resources.Find(u"PIPL", 16000, 1033), ExpectedPropertyList());
}

}  // namespace
}  // namespace kornavale::adobe_host
