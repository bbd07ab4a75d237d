// How long a shown QR code stays valid, counted down once a second: 60 seconds for a payment, 300 for signing a
// contract. Plain value; UI thread.
#pragma once

class QrCountdown {
public:
    static constexpr int kPaySeconds = 60;
    static constexpr int kSigningSeconds = 300;

    explicit QrCountdown(int seconds) : m_full(seconds), m_left(seconds) {}

    // A new code: the full time again.
    void Restart() { m_left = m_full; }
    // One second has passed. True when the code has just expired; it never counts below 0.
    bool Tick();

    int Left() const { return m_left; }
    bool Expired() const { return m_left == 0; }

private:
    int m_full;
    int m_left;
};
