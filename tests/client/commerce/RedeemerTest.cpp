#include "commerce/codes/CodeRedeemer.h"
#include "service/DataManager.h"
#include "service/Endpoints.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The service as the test answers it, and the pause as the test ends it.
class Redeeming : public testing::Test {
protected:
    std::vector<CodeRedeemer::Entry> Codes(int count) const {
        std::vector<CodeRedeemer::Entry> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back({.code = "C" + std::to_string(i), .userPadId = std::to_string(100 + i)});
        return entries;
    }

    // Answers the batch on its way: every code succeeds but those named.
    void Answer(int code = 0, std::vector<std::string> refused = {}) {
        ASSERT_TRUE(pending);
        OPERATION_DATA record(endpoint::kRenewByCode);
        record.code = code;
        ActivationResult result{.answered = true, .listed = true};
        for (const std::string& sent : batches.back().codes) {
            auto& list = std::ranges::count(refused, sent) ? result.activateFailed : result.activateSuccess;
            list.push_back({sent, "msg"});
        }
        if (code == 0)
            record.result = result;
        std::exchange(pending, nullptr)(Reply<ActivationResult>(record));
    }

    void EndPause() { std::exchange(paused, nullptr)(); }

    static void LogIn(const std::string& session) {
        CDataManager::instance().UpdateUserInfo([&](UserInfo& user) { user.sessionId = session; });
    }

    CodeRedeemer::Sender Service() {
        return [this](const api::ActivationBatch& batch, CodeRedeemer::OnReply onReply) {
            batches.push_back(batch);
            pending = std::move(onReply);
        };
    }

    std::vector<api::ActivationBatch> batches;
    CodeRedeemer::OnReply pending;
    std::function<void()> paused;
    std::string pictureCode;
    std::vector<CodeRedeemer::Totals> answered;
    std::optional<CodeRedeemer::Totals> finished;
    std::vector<int> failures;

    CodeRedeemer redeemer{
        api::ActivationType::Renew,
        {.pictureCode = [this] { return pictureCode; },
         .answered = [this](const ActivationResult&, CodeRedeemer::Totals totals) { answered.push_back(totals); },
         .failed = [this](const ServiceResult& reply) { failures.push_back(reply.code); },
         .finished = [this](CodeRedeemer::Totals totals) { finished = totals; }},
        Service(),
        [this](std::function<void()> next) { paused = std::move(next); }};
};

TEST_F(Redeeming, CodesGoInBatchesOfFiftyEachAfterAPauseAndTheTotalsAddUp) {
    pictureCode = "AB12";
    ASSERT_TRUE(redeemer.Commit(Codes(120)));
    EXPECT_FALSE(redeemer.Commit(Codes(1)));
    ASSERT_EQ(batches.size(), 1u);
    Answer();
    EXPECT_EQ(batches.size(), 1u);
    EndPause();
    Answer(0, {"C60"});
    EndPause();
    Answer(0, {"C110"});
    EXPECT_FALSE(paused);

    std::vector<size_t> sizes;
    for (const api::ActivationBatch& batch : batches)
        sizes.push_back(batch.codes.size());
    EXPECT_THAT(sizes, ElementsAre(50, 50, 20));
    EXPECT_EQ(batches[1].userPadIds.front(), "150");
    EXPECT_EQ(batches[2].pictureCode, "AB12");
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->succeeded, 118);
    EXPECT_EQ(finished->failed, 2);
    EXPECT_EQ(answered.size(), 3u);
    EXPECT_FALSE(redeemer.Running());
}

TEST_F(Redeeming, AFailedBatchEndsTheCommitWithWhatSucceededBefore) {
    ASSERT_TRUE(redeemer.Commit(Codes(60)));
    Answer();
    EndPause();
    Answer(1102057);
    EXPECT_THAT(failures, ElementsAre(1102057));
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->succeeded, 50);
    EXPECT_FALSE(paused);
    EXPECT_TRUE(redeemer.Commit(Codes(1)));
}

// Another account logs in while a commit runs: the rest of the codes are not redeemed for it, nothing is told, and
// the new account may commit its own, though the last batch's reply never came.
TEST_F(Redeeming, ACommitEndsWithItsSession) {
    LogIn("first");
    ASSERT_TRUE(redeemer.Commit(Codes(120)));
    Answer();
    LogIn("second");
    EndPause();
    EXPECT_EQ(batches.size(), 1u);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(redeemer.Running());

    ASSERT_TRUE(redeemer.Commit(Codes(60)));
    EXPECT_EQ(batches.size(), 2u);
    CodeRedeemer::OnReply late = std::exchange(pending, nullptr);
    LogIn("third");
    EXPECT_TRUE(redeemer.Commit(Codes(1)));
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches.back().codes.size(), 1u);
    // The second account's reply comes late: it is none of the third's commit.
    const CodeRedeemer::OnReply own = std::exchange(pending, std::move(late));
    Answer();
    EXPECT_FALSE(finished);
    EXPECT_TRUE(redeemer.Running());
    pending = own;
    Answer();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->succeeded, 1);
    CDataManager::instance().ClearUserInfo();
}

// The box that tells of a failure may outlast the page that owns the redeemer: nothing of it is touched afterwards.
TEST_F(Redeeming, ItsOwnerMayEndWhileAFailureIsTold) {
    std::vector<std::string> told;
    bool ended = false;
    std::optional<CodeRedeemer> owned;
    owned.emplace(
        api::ActivationType::AddPads,
        CodeRedeemer::Sink{
            .failed =
                [&](const ServiceResult&) {
                    told.emplace_back("failed");
                    ended = true;
                    owned.reset();
                },
            .finished = [&](CodeRedeemer::Totals) { told.emplace_back(ended ? "finished when ended" : "finished"); }},
        Service());
    ASSERT_TRUE(owned->Commit(Codes(1)));
    Answer(1102057);
    EXPECT_FALSE(owned);
    EXPECT_THAT(told, ElementsAre("failed"));
}

// The former account's commit still waits in its pause when the next account commits: the new one goes on all the
// same.
TEST_F(Redeeming, ACommitGoesOnThoughTheCommitBeforeItsSessionEndedWasPausing) {
    CodeRedeemer paced(api::ActivationType::Renew, {}, Service());
    LogIn("first");
    ASSERT_TRUE(paced.Commit(Codes(60)));
    Answer();
    LogIn("second");
    ASSERT_TRUE(paced.Commit(Codes(60)));
    Answer();
    EXPECT_TRUE(test::WaitFor([&] { return batches.size() == 3; }));
    EXPECT_EQ(batches.back().codes.size(), 10u);
    CDataManager::instance().ClearUserInfo();
}

TEST_F(Redeeming, NothingIsSentForNoCodes) {
    EXPECT_FALSE(redeemer.Commit({}));
    EXPECT_TRUE(batches.empty());
}

} // namespace
