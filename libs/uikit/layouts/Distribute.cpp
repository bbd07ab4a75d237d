#include "uikit/layouts/Distribute.h"

#include <algorithm>
#include <numeric>

namespace ui {
namespace {

int Limited(const Claim& claim, int length) {
    return std::max(claim.min, std::min(length, claim.max));
}

// Shares `room` among the claims in `open`. Those that a limit stops are settled, and the others share again.
void Share(std::span<const Claim> claims, std::vector<size_t> open, int room, std::vector<int>& lengths) {
    while (!open.empty()) {
        long long weights = 0;
        for (const size_t i : open)
            weights += claims[i].weight;
        int left = std::max(room, 0);
        int excess = 0;
        for (const size_t i : open) {
            lengths[i] = static_cast<int>(left * static_cast<long long>(claims[i].weight) / weights);
            left -= lengths[i];
            weights -= claims[i].weight;
            excess += Limited(claims[i], lengths[i]) - lengths[i];
        }
        const size_t settled = std::erase_if(open, [&](size_t i) {
            const int limited = Limited(claims[i], lengths[i]);
            if (limited == lengths[i] || (limited > lengths[i]) != (excess >= 0))
                return false;
            lengths[i] = limited;
            room -= limited;
            return true;
        });
        if (settled == 0)
            return;
    }
}

void GiveWay(std::span<const Claim> claims, int lacking, std::vector<int>& lengths) {
    std::vector<Claim> capped(claims.begin(), claims.end());
    std::vector<size_t> open;
    int room = -lacking;
    for (size_t i = 0; i < claims.size(); ++i) {
        if (claims[i].givesWay && claims[i].weight == 0) {
            capped[i] = {.weight = 1, .min = claims[i].min, .max = lengths[i]};
            open.push_back(i);
            room += lengths[i];
        }
    }
    Share(capped, std::move(open), room, lengths);
}

} // namespace

std::vector<int> Distribute(std::span<const Claim> claims, int room) {
    std::vector<int> lengths(claims.size());
    std::vector<size_t> sharing;
    int left = room;
    for (size_t i = 0; i < claims.size(); ++i) {
        if (claims[i].weight > 0)
            sharing.push_back(i);
        else
            left -= lengths[i] = Limited(claims[i], claims[i].length);
    }
    Share(claims, std::move(sharing), left, lengths);
    if (const int lacking = std::reduce(lengths.begin(), lengths.end()) - room; lacking > 0)
        GiveWay(claims, lacking, lengths);
    return lengths;
}

Thumb ThumbOf(int track, int minLength, int view, int range, int position) {
    if (range <= 0)
        return {0, track};
    const auto proportional = static_cast<int>(static_cast<long long>(track) * view / (view + range));
    const int length = std::min(track, std::max(minLength, proportional));
    return {static_cast<int>(static_cast<long long>(track - length) * position / range), length};
}

} // namespace ui
