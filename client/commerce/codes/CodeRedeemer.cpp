#include "commerce/codes/CodeRedeemer.h"

#include "base/MessageWindow.h"

CodeRedeemer::CodeRedeemer(api::ActivationType type, Sink sink, Sender sender, Delay delay)
    : m_type(type), m_sink(std::move(sink)), m_sender(std::move(sender)), m_delay(std::move(delay)) {
    if (!m_sender) {
        m_sender = [this](const api::ActivationBatch& batch, OnReply onReply) {
            api::RequestActivatePad(batch).Send(m_lifetime, std::move(onReply));
        };
    }
    if (!m_delay) {
        // Keyed by the commit: the pause of an abandoned one may still be pending, and would keep this one's out.
        m_delay = [this](std::function<void()> next) {
            CMessageWindow::instance().PostDelayTask(m_lifetime, kPause, base::TaskKey(this, m_commit),
                                                     std::move(next));
        };
    }
}

bool CodeRedeemer::Commit(const std::vector<Entry>& entries, int groupId) {
    if (Running() || entries.empty())
        return false;
    m_session = SessionMark();
    m_batches.clear();
    for (size_t first = 0; first < entries.size(); first += kBatchSize) {
        const auto end = entries.begin() + static_cast<ptrdiff_t>(std::min(first + kBatchSize, entries.size()));
        m_batches.emplace_back(entries.begin() + static_cast<ptrdiff_t>(first), end);
    }
    m_groupId = groupId;
    m_totals = {};
    m_running = true;
    ++m_commit;
    SendFront();
    return true;
}

void CodeRedeemer::SendFront() {
    if (SessionEnded())
        return Abandon();
    api::ActivationBatch batch{.type = m_type, .groupId = m_groupId};
    for (const Entry& entry : m_batches.front()) {
        batch.codes.push_back(entry.code);
        if (m_type == api::ActivationType::Renew)
            batch.userPadIds.push_back(entry.userPadId);
    }
    if (m_sink.pictureCode)
        batch.pictureCode = m_sink.pictureCode();
    // What comes late for an abandoned commit is not the present one's.
    m_sender(batch, [this, commit = m_commit](const Reply<ActivationResult>& reply) {
        if (commit == m_commit)
            OnBatchReply(reply);
    });
}

void CodeRedeemer::OnBatchReply(const Reply<ActivationResult>& reply) {
    if (SessionEnded())
        return Abandon();
    if (!reply.Ok()) {
        // The failure may be told in a box, and the page that owns this may end under it.
        const base::LifetimeToken alive = m_lifetime.Token();
        if (m_sink.failed)
            m_sink.failed(reply);
        if (alive.Alive())
            Finish();
        return;
    }
    m_totals.succeeded += static_cast<int>(reply->activateSuccess.size());
    m_totals.failed += static_cast<int>(reply->activateFailed.size());
    if (m_sink.answered)
        m_sink.answered(reply.value, m_totals);
    m_batches.pop_front();
    if (m_batches.empty())
        return Finish();
    m_delay([this, commit = m_commit] {
        if (commit == m_commit)
            SendFront();
    });
}

void CodeRedeemer::Finish() {
    m_running = false;
    if (m_sink.finished)
        m_sink.finished(m_totals);
}

bool CodeRedeemer::SessionEnded() const {
    return !m_session.StillCurrent();
}

void CodeRedeemer::Abandon() {
    m_running = false;
    m_batches.clear();
}
