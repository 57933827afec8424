// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Sound.h"

#include <dlfcn.h>
#include <pulse/simple.h>

#include <array>
#include <chrono>

#include "sounds/Mixer.h"

namespace zt::ui {
namespace {

// The few calls of the simple client API, found at run time: a player without
// the library installed still plays, silently.
struct PulseSimple {
    decltype(&pa_simple_new) New = nullptr;
    decltype(&pa_simple_write) Write = nullptr;
    decltype(&pa_simple_free) Free = nullptr;
    void* Handle = nullptr;

    bool Open(const std::string& library) {
        Handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!Handle) return false;
        New = reinterpret_cast<decltype(New)>(dlsym(Handle, "pa_simple_new"));
        Write = reinterpret_cast<decltype(Write)>(dlsym(Handle, "pa_simple_write"));
        Free = reinterpret_cast<decltype(Free)>(dlsym(Handle, "pa_simple_free"));
        return New && Write && Free;
    }
    ~PulseSimple() {
        if (Handle) dlclose(Handle);
    }
};

// 5 ms a block and 20 ms queued at the server: a press is heard within a
// frame or two, and a busy machine still does not starve the stream.
constexpr std::size_t kBlockFrames = sounds::kSampleRate / 200;
constexpr std::uint32_t kBlockBytes = kBlockFrames * sizeof(std::int16_t);

pa_simple* Connect(const PulseSimple& pulse) {
    pa_sample_spec format{};
    format.format = PA_SAMPLE_S16LE;
    format.rate = sounds::kSampleRate;
    format.channels = 1;
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = 4 * kBlockBytes;
    attr.prebuf = kBlockBytes;
    attr.minreq = kBlockBytes;
    attr.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    return pulse.New(nullptr, "Zantrope", PA_STREAM_PLAYBACK, nullptr, "effects", &format, nullptr, &attr, &error);
}

}  // namespace

SoundOutput::SoundOutput(std::string library) : library_(std::move(library)) {}

SoundOutput::~SoundOutput() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void SoundOutput::Play(sounds::Effect effect) {
    {
        std::lock_guard lock(mutex_);
        if (unusable_) return;
        // A few pending are plenty; a frozen server must not grow this.
        if (pending_.size() < 16) pending_.push_back(effect);
    }
    if (!thread_.joinable()) thread_ = std::thread(&SoundOutput::Run, this);
    wake_.notify_one();
}

void SoundOutput::Run() {
    PulseSimple pulse;
    if (!pulse.Open(library_)) {
        std::lock_guard lock(mutex_);
        unusable_ = true;
        pending_.clear();
        return;
    }
    sounds::Mixer mixer;
    pa_simple* stream = nullptr;
    std::array<std::int16_t, kBlockFrames> block{};
    // After a failed connection, no new try for a while: each try may take a
    // moment, and effects are worth nothing late.
    auto nextTry = std::chrono::steady_clock::time_point{};
    std::unique_lock lock(mutex_);
    while (true) {
        const auto wanted = [this] { return quit_ || !pending_.empty(); };
        if (!stream) {
            wake_.wait(lock, wanted);
        } else if (!wake_.wait_for(lock, std::chrono::seconds(3), wanted)) {
            // Quiet for a while: a connected stream still hears from the
            // server now and then, and a game at rest should not.
            lock.unlock();
            pulse.Free(stream);
            lock.lock();
            stream = nullptr;
            continue;
        }
        if (quit_) break;
        if (!stream) {
            const auto now = std::chrono::steady_clock::now();
            if (now < nextTry) {
                pending_.clear();
                continue;
            }
            lock.unlock();
            stream = Connect(pulse);
            lock.lock();
            if (!stream) {
                nextTry = now + std::chrono::seconds(3);
                pending_.clear();
                continue;
            }
        }
        while (true) {
            for (sounds::Effect effect : pending_) mixer.Start(effect);
            pending_.clear();
            if (quit_ || !mixer.Busy()) break;
            mixer.Mix(block);
            lock.unlock();
            int error = 0;
            const bool written = pulse.Write(stream, block.data(), kBlockBytes, &error) >= 0;
            lock.lock();
            if (!written) {
                // The server went away: silence until it comes back.
                lock.unlock();
                pulse.Free(stream);
                lock.lock();
                stream = nullptr;
                mixer.Silence();
                break;
            }
        }
    }
    lock.unlock();
    if (stream) pulse.Free(stream);
}

}  // namespace zt::ui
