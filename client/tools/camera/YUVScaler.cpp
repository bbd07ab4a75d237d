#include "camera/YUVScaler.h"

#include <algorithm>
#include <cmath>

namespace camera {
namespace {

constexpr int kWeightOne = 256;

// The cubic convolution kernel with a = -1.
float Kernel(float t) {
    const float a = std::fabs(t);
    if (a < 1)
        return 1 - 2 * a * a + a * a * a;
    if (a < 2)
        return 4 - 8 * a + 5 * a * a - a * a * a;
    return 0;
}

} // namespace

std::array<int, 4> YUVScaler::Weights(float f) {
    const auto weight = [](float t) { return static_cast<int>(kWeightOne * Kernel(t)); };
    return {weight(f + 1), weight(f), weight(f - 1), weight(f - 2)};
}

int YUVScaler::Init(int sourceWidth, int sourceHeight, int destinationWidth, int destinationHeight, int algorithm) {
    *this = {};
    m_algorithm = algorithm;
    m_sourceWidth = sourceWidth;
    m_sourceHeight = sourceHeight;
    m_destinationWidth = destinationWidth;
    m_destinationHeight = destinationHeight;
    return 0;
}

void YUVScaler::Release() {
    m_columns = {};
    m_rows = {};
}

void YUVScaler::BuildAxis(Axis& axis, int sourceSize, int destinationSize, int lumaUnit, int chromaUnit) {
    const float factor = static_cast<float>(destinationSize) / static_cast<float>(sourceSize);
    axis.luma.resize(destinationSize);
    for (std::vector<int>& weights : axis.weights)
        weights.resize(destinationSize);
    for (int i = 0; i < destinationSize; ++i) {
        const float x = static_cast<float>(i) / factor;
        // The taps stay inside the source; the fraction keeps following the true coordinate.
        const int base = static_cast<int>(std::clamp(x, 1.F, static_cast<float>(sourceSize - 3)));
        axis.luma[i] = base * lumaUnit;
        const std::array<int, 4> weights = Weights(x - std::trunc(x));
        for (int tap = 0; tap < 4; ++tap)
            axis.weights[tap][i] = weights[tap];
    }
    axis.chroma.resize(destinationSize / 2);
    for (int i = 0; i < destinationSize / 2; ++i) {
        const int nearest = static_cast<int>(static_cast<float>(i) / factor);
        axis.chroma[i] = std::clamp(nearest, 0, sourceSize / 2 - 1) * chromaUnit;
    }
}

void YUVScaler::BuildTables() {
    BuildAxis(m_columns, m_sourceWidth, m_destinationWidth, 1, 1);
    BuildAxis(m_rows, m_sourceHeight, m_destinationHeight, m_sourceWidth, m_sourceWidth / 2);
}

std::uint8_t YUVScaler::Bicubic4x4(const std::uint8_t* source, int column, int row) const {
    const std::uint8_t* const corner = source + m_rows.luma[row] - m_sourceWidth + m_columns.luma[column] - 1;
    int sum = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint8_t* const line = corner + static_cast<std::ptrdiff_t>(i) * m_sourceWidth;
        int across = 0;
        for (int j = 0; j < 4; ++j)
            across += m_columns.weights[j][column] * line[j];
        sum += m_rows.weights[i][row] * across;
    }
    return static_cast<std::uint8_t>(std::clamp(sum >> 16, 0, 255));
}

int YUVScaler::Scale(const std::uint8_t* source, std::uint8_t* destination) {
    if (m_sourceWidth < 4 || m_sourceHeight < 4)
        return 0;
    BuildTables();
    for (int row = 0; row < m_destinationHeight; ++row) {
        for (int column = 0; column < m_destinationWidth; ++column)
            *destination++ = Bicubic4x4(source, column, row);
    }

    const std::size_t sourceLuma = static_cast<std::size_t>(m_sourceWidth) * m_sourceHeight;
    const std::size_t sourceChroma = sourceLuma / 4;
    const std::size_t destinationChroma = static_cast<std::size_t>(m_destinationWidth) * m_destinationHeight / 4;
    for (const std::uint8_t* plane : {source + sourceLuma, source + sourceLuma + sourceChroma}) {
        std::uint8_t* out = destination;
        for (const int rowOffset : m_rows.chroma) {
            for (const int column : m_columns.chroma)
                *out++ = plane[rowOffset + column];
        }
        destination += destinationChroma;
    }
    return 0;
}

} // namespace camera
