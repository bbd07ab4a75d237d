// Redeems activation codes: sends them to the service in batches of 50, one batch at a time and a second after the
// last reply, each with the picture code that the page shows, and adds up what the service said of them. Both the
// page that adds devices and the page that renews them commit through one. A commit belongs to the session that
// made it: once another account has logged in, or the user has logged out, it sends nothing more and tells nothing.
// UI thread.
#pragma once

#include "base/Lifetime.h"
#include "service/DataManager.h"
#include "service/api/Shop.h"

class CodeRedeemer {
public:
    static constexpr size_t kBatchSize = 50;
    static constexpr std::chrono::milliseconds kPause{1000};

    struct Entry {
        std::string code;
        // Renewals only.
        std::string userPadId;
    };

    struct Totals {
        int succeeded = 0;
        int failed = 0;
    };

    struct Sink {
        // Empty when the page asks for none.
        std::function<std::string()> pictureCode;
        // After each batch that the service answered; the totals are those of the commit so far.
        std::function<void(const ActivationResult&, Totals)> answered;
        // The commit stops at a batch that failed. May end the redeemer's owner.
        std::function<void(const ServiceResult&)> failed;
        // The commit has ended, with the last batch or with a failure.
        std::function<void(Totals)> finished;
    };

    using OnReply = std::function<void(const Reply<ActivationResult>&)>;
    using Sender = std::function<void(const api::ActivationBatch&, OnReply)>;
    using Delay = std::function<void(std::function<void()>)>;

    // Without a sender the batches go to the service; without a delay the next one leaves after kPause.
    CodeRedeemer(api::ActivationType type, Sink sink, Sender sender = {}, Delay delay = {});

    bool Running() const { return m_running && !SessionEnded(); }
    // False, sending nothing, while a commit runs or when there is nothing to send.
    bool Commit(const std::vector<Entry>& entries, int groupId = 0);

private:
    void SendFront();
    void OnBatchReply(const Reply<ActivationResult>& reply);
    void Finish();
    bool SessionEnded() const;
    void Abandon();

    const api::ActivationType m_type;
    const Sink m_sink;
    Sender m_sender;
    Delay m_delay;
    std::deque<std::vector<Entry>> m_batches;
    int m_groupId = 0;
    Totals m_totals;
    bool m_running = false;
    SessionMark m_session;
    // Counts the commits.
    unsigned m_commit = 0;
    base::Lifetime m_lifetime;
};
