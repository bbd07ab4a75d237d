// A player of the streaming layer that writes down what it is told.
#pragma once

#include "base/Guarded.h"
#include "base/Text.h"
#include "phone/PhoneHelpers.h"
#include "stream/KXPlayer.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

inline constexpr VideoLevel kSmallVideo{.width = 288, .height = 512, .frameRate = 30, .bitRate = 1000};

// Callbacks arrive while the test's own thread is reading, so everything they record is kept in
// Guarded members and handed out as copies.
class Watcher : public KXDataSourceListener {
public:
    // Reads player in the initialiser of source, which works because player is declared, and so
    // built, before it.
    Watcher(int port, const std::string& padCode, const VideoLevel& video = kSmallVideo)
        : source(std::make_shared<KXDataSourceWebrtc>(player.getId(), *this)) {
        source->setPlayParams({wire::Transport::ControlTcp, video});
        source->setLoginParams("127.0.0.1", static_cast<std::uint16_t>(port), 7, "session", padCode);
        player.setDataSource(source);
        player.setDisplay(&display);
    }
    explicit Watcher(const sim::Phone& phone, const VideoLevel& video = kSmallVideo)
        : Watcher(phone.Endpoints().controlList[0].controlPort, phone.PadCode(), video) {}
    // The records are declared after the player and would be destroyed before it, so the player is
    // stopped here, while callbacks can still write to them.
    ~Watcher() override { player.stop(); }

    [[nodiscard]] bool Play() { return player.start() == 0 && display.WaitForFrames(); }

    // Waits for the end of the stream.
    int EndCode() const {
        // EXPECT and not ASSERT, since ASSERT can only be used in functions that return nothing.
        // After a time-out the caller gets -1.
        EXPECT_TRUE(test::WaitFor([&] { return m_endCode.Snapshot().has_value(); }));
        return m_endCode.Snapshot().value_or(-1);
    }
    // Waits for that many.
    std::vector<std::string> Events(std::size_t count) const {
        EXPECT_TRUE(test::WaitFor([&] { return m_events.Lock()->size() >= count; }));
        return m_events.Snapshot();
    }

    void onConnected() override { Note("connected"); }
    void onReconnecting(int count) override { Note(base::Format("reconnecting %d", count)); }
    void onDisconnected(int code) override {
        // Noted before the code is stored, so a test that has the end code also finds
        // "disconnected" among the events.
        Note("disconnected");
        m_endCode.Exchange(code);
    }
    void onCopyToRemoteResult(int result, stream::PasteTime sent) override {
        m_pasted.Lock()->emplace_back(result, sent);
    }

    // Waits for that many answers to pastes.
    std::vector<std::pair<int, stream::PasteTime>> Pasted(std::size_t count) const {
        EXPECT_TRUE(test::WaitFor([&] { return m_pasted.Lock()->size() >= count; }));
        return m_pasted.Snapshot();
    }

    // Comes before the player, so that it is still there when the player, which holds a pointer to
    // it, is destroyed.
    test::PhoneDisplay display;
    KXPlayer player;
    std::shared_ptr<KXDataSourceWebrtc> source;

private:
    void Note(std::string event) { m_events.Lock()->push_back(std::move(event)); }

    base::Guarded<std::vector<std::string>> m_events;
    base::Guarded<std::optional<int>> m_endCode;
    base::Guarded<std::vector<std::pair<int, stream::PasteTime>>> m_pasted;
};
