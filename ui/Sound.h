// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound effects on the desktop's sound server. The server's client
// library is opened only when sound is first wanted, so the game starts and
// runs without it; no library, no server or a server gone mid-game all mean
// silence, never a message. One thread mixes and writes while anything
// sounds and sleeps otherwise.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sounds/Effects.h"

namespace zt::ui {

// Where the window's effects go; tests listen in.
class EffectPlayer {
public:
    virtual ~EffectPlayer() = default;
    virtual void Play(sounds::Effect effect) = 0;
};

class SoundOutput final : public EffectPlayer {
public:
    // library: the client library to open, for tests.
    explicit SoundOutput(std::string library = "libpulse-simple.so.0");
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    void Play(sounds::Effect effect) override;

private:
    void Run();

    std::string library_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<sounds::Effect> pending_;
    bool quit_ = false;
    bool unusable_ = false;
    std::thread thread_;
};

}  // namespace zt::ui
