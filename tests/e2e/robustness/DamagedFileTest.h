// The fixture of tests that damage one local file in turn, from a table of files, before they drive the real client:
// the file is cut off half-way or filled with noise. `File` names the file's `name`, its `path` and its `seed`.
#pragma once

#include "base/Files.h"
#include "base/IniFile.h"
#include "e2e/ClientTest.h"

#include <algorithm>
#include <random>
#include <tuple>

namespace test {

enum class Damage { CutInHalf, Noise };

template <class File>
class DamagedFileTest : public ClientTest, public testing::WithParamInterface<std::tuple<File, Damage>> {
public:
    static std::string CaseName(const testing::TestParamInfo<std::tuple<File, Damage>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Damage::Noise ? "_FilledWithNoise" : "_CutInHalf");
    }

protected:
    using ClientTest::ClientTest;

    const File file = std::get<0>(this->GetParam());
    const Damage damage = std::get<1>(this->GetParam());

    // The seed is INI lines "section|key|value", one a line, for an INI file, and else the text itself.
    void Seed(const std::string& path) const {
        const std::string seed = file.seed;
        if (seed.find('|') == std::string::npos) {
            ASSERT_TRUE(base::WriteFileSafe(path, seed));
            return;
        }
        for (size_t start = 0; start < seed.size();) {
            const size_t end = std::min(seed.find('\n', start), seed.size());
            const size_t bar = seed.find('|', start);
            const size_t second = seed.find('|', bar + 1);
            ASSERT_TRUE(base::IniFile(path).SetText(seed.substr(start, bar - start),
                                                    seed.substr(bar + 1, second - bar - 1),
                                                    seed.substr(second + 1, end - second - 1)));
            start = end + 1;
        }
    }

    // A file that neither the runs before nor the seed made is filled with noise either way.
    void Spoil(const std::string& path) const {
        if (!base::FileExists(path) && *file.seed)
            Seed(path);
        std::string bytes = base::ReadFileBytes(path).value_or("");
        if (damage == Damage::CutInHalf && !bytes.empty()) {
            bytes.resize(bytes.size() / 2);
        } else {
            std::mt19937 random(static_cast<unsigned>(bytes.size()));
            bytes.resize(std::max<size_t>(bytes.size(), 64));
            for (char& byte : bytes)
                byte = static_cast<char>(random());
        }
        ASSERT_TRUE(base::WriteFileSafe(path, bytes)) << path;
    }

    // Every window in scope, and there is one.
    void ExpectAnswering(const driver::Driver& scope) const {
        EXPECT_TRUE(WaitFor([&] {
            const driver::Scene scene = scope.Windows();
            return !scene.empty() && std::ranges::all_of(scene, [](const driver::Window& w) { return w.answered; });
        })) << file.name;
    }
};

} // namespace test
