/*
 * Points this process's two predefined registry keys at freshly emptied test keys while an object
 * lives, and back when it goes.
 */
#include "support/EmptyRegistry.h"

#include <gtest/gtest.h>

namespace test {
namespace {

base::UniqueKey EmptyKey(const wchar_t* path) {
    RegDeleteTreeW(HKEY_CURRENT_USER, path);
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, path, &key), ERROR_SUCCESS);
    return base::UniqueKey(key);
}

} // namespace

EmptyRegistry::EmptyRegistry()
    : m_user(EmptyKey(LR"(Software\TessaruneTest\User)")), m_machine(EmptyKey(LR"(Software\TessaruneTest\Machine)")) {
    // Both test keys must be open by now: EmptyKey works through HKEY_CURRENT_USER, which from
    // here on means the test's own.
    RegOverridePredefKey(HKEY_CURRENT_USER, m_user.get());
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, m_machine.get());
}

EmptyRegistry::~EmptyRegistry() {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
}

} // namespace test
