// Sends an object in a window message without leaking it and without trusting a pointer from outside.
// The message carries a ticket in wParam; the object waits in a table of this module. Any thread.
#pragma once

#include <windows.h>

#include <memory>
#include <typeinfo>

namespace base {

namespace detail {
bool PostPayload(HWND window, UINT message, LPARAM lParam, std::shared_ptr<void> holder, const std::type_info& type);
std::shared_ptr<void> TakePayload(WPARAM ticket, const std::type_info& type);
} // namespace detail

// False, with the object freed, when the message cannot be posted. An object that nobody takes is freed by
// DiscardPayload, or by the first post or take after its window has ended.
template <class T>
bool PostOwned(HWND window, UINT message, std::unique_ptr<T> object, LPARAM lParam = 0) {
    auto holder = std::make_shared<std::unique_ptr<T>>(std::move(object));
    return detail::PostPayload(window, message, lParam, std::move(holder), typeid(T));
}

// Null when the ticket is unknown, already used, or stands for another type.
template <class T>
std::unique_ptr<T> TakeOwned(WPARAM ticket) {
    const auto holder = std::static_pointer_cast<std::unique_ptr<T>>(detail::TakePayload(ticket, typeid(T)));
    return holder ? std::move(*holder) : nullptr;
}

// For a window base to call once a message has been dispatched; does nothing unless it left an object behind.
void DiscardPayload(HWND window, UINT message, WPARAM ticket);

// For a window base to call at the window's end.
void DiscardPayloads(HWND window);

} // namespace base
