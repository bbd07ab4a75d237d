// What a player asks of a device's video. Plain values, for any thread.
#pragma once

#include "stream/wire/Messages.h"

// One of the picture qualities between which a stream can switch.
struct VideoLevel {
    wire::VideoCodec codec = wire::VideoCodec::H264;
    int width = 0; // The short side, in pixels.
    int height = 0;
    int frameRate = 0;
    int minFrameRate = 0;
    int bitRate = 0;           // kbit/s
    int keyFrameInterval = 60; // frames
    int resolutionMode = 1;
    int number = 0;
    int maxDelayMs = 100; // Automatic quality leaves this level for a lower one above this delay...
    int minDelayMs = 50;  // ...and for a higher one after a while below this delay.

    bool operator==(const VideoLevel&) const = default;
};

// The transport of a stream, and its video for as long as no levels are set.
struct PlayParams {
    wire::Transport transport = wire::Transport::ControlTcp;
    VideoLevel video;
};
