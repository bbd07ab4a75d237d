// Enlarges an I420 picture: luma bicubically in fixed point, chroma from the nearest sample. One thread at a time.
#pragma once

#include "camera/Picture.h"

#include <array>
#include <vector>

namespace camera {

class YUVScaler {
public:
    static constexpr int kBicubic = 3;

    // Sources narrower or lower than 4 pixels cannot be scaled. Returns 0.
    int Init(int sourceWidth, int sourceHeight, int destinationWidth, int destinationHeight, int algorithm = kBicubic);
    // `destination` holds destination width x height x 3 / 2 bytes. Returns 0.
    int Scale(const std::uint8_t* source, std::uint8_t* destination);
    void Release();

    // The fixed-point weights (x256) of the four taps for a fraction `f` between two source samples.
    static std::array<int, 4> Weights(float f);

private:
    struct Axis {
        std::vector<int> chroma; // a column, or a row's offset in its plane
        std::vector<int> luma;   // the base column, or the offset of the base row
        std::vector<int> weights[4];
    };

    void BuildTables();
    static void BuildAxis(Axis& axis, int sourceSize, int destinationSize, int lumaUnit, int chromaUnit);
    std::uint8_t Bicubic4x4(const std::uint8_t* source, int column, int row) const;

    int m_algorithm = 0;
    int m_destinationWidth = 0;
    int m_destinationHeight = 0;
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;
    Axis m_columns;
    Axis m_rows;
};

} // namespace camera
