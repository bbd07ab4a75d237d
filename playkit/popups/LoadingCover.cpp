#include "popups/LoadingCover.h"

namespace playkit {

LoadingCover::LoadingCover(PlayWindow& window) : m_window(window) {}
LoadingCover::~LoadingCover() = default;
void LoadingCover::Show(Reason reason) {
    m_reasons.insert(reason);
}
void LoadingCover::Hide(Reason reason) {
    m_reasons.erase(reason);
}
void LoadingCover::Follow() {}

} // namespace playkit
