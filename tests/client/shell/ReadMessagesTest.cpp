#include "shell/ReadMessages.h"

#include "base/CurrentUser.h"
#include "base/IniFile.h"
#include "base/Path.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadMessages, AreKeptForEachAccountUntilThereAreTooMany) {
    base::SetCurrentUser({1, "demo"});
    const base::IniFile file(util::Path::GetAppCachePath() + "pc-msgid-demo.ini");
    MarkMessageRead(17);
    MarkMessageRead(17);
    EXPECT_TRUE(IsMessageRead(17));
    EXPECT_EQ(file.GetInt("MESSAGECOUNT", "number"), 1);

    base::SetCurrentUser({2, "..\\other"});
    EXPECT_FALSE(IsMessageRead(17));

    base::SetCurrentUser({1, "demo"});
    file.SetInt("MESSAGECOUNT", "number", 501);
    MarkMessageRead(18);
    EXPECT_FALSE(IsMessageRead(17));
    EXPECT_TRUE(IsMessageRead(18));
    EXPECT_EQ(file.GetInt("MESSAGECOUNT", "number"), 1);
}

} // namespace
