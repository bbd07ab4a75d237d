#include "tray/TrayIcon.h"

#include <cwchar>
#include <iterator>
#include <utility>

namespace {

constexpr UINT kIconId = 102;

} // namespace

TrayIcon::TrayIcon(HWND owner, UINT callbackMessage) {
    m_data.cbSize = sizeof(m_data);
    m_data.hWnd = owner;
    m_data.uID = kIconId;
    m_data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    m_data.uCallbackMessage = callbackMessage;
    m_data.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconId));
    wcsncpy(m_data.szTip, L"Tessarune", std::size(m_data.szTip) - 1);
}

bool TrayIcon::Add() {
    m_wanted = true;
    if (!m_shown)
        m_shown = Shell_NotifyIconW(NIM_ADD, &m_data) != FALSE;
    return m_shown;
}

void TrayIcon::AddAgain() {
    if (m_wanted)
        m_shown = Shell_NotifyIconW(NIM_ADD, &m_data) != FALSE;
}

void TrayIcon::Remove() {
    m_wanted = false;
    if (std::exchange(m_shown, false))
        Shell_NotifyIconW(NIM_DELETE, &m_data);
}
