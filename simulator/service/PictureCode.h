// The four digits that a user has to copy from a picture. Part of the world's state: World::State<PictureCode>().
#pragma once

#include <string>

namespace sim {

class PictureCode {
public:
    // Only the latest picture counts.
    void Renew();
    const std::string& Digits() const { return m_digits; }
    bool Matches(const std::string& typed) const { return !m_digits.empty() && typed == m_digits; }
    std::string DrawPng() const;

private:
    std::string m_digits;
};

} // namespace sim
