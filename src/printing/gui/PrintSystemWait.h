#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// Waits, with the event loop running, until `finished` says yes or `patience` has run
// out; tells which. Windows keep painting meanwhile; the caller blocks their input.
bool WaitWithEventLoop(const std::function<bool()>& finished, std::chrono::milliseconds patience);

// Runs `call` on a thread of its own and waits for its result without freezing the
// windows: the print system may take its time or never answer. Empty when `patience`
// ran out (or the call failed); the thread then ends on its own and its result is
// dropped, so `call` must own everything it uses.
template <typename Result>
std::optional<Result> RunOffTheWindowThread(std::function<Result()> call, std::chrono::milliseconds patience)
{
    struct Slot {
        std::mutex mutex;
        bool done = false;
        std::optional<Result> result;
    };
    const auto slot = std::make_shared<Slot>();
    std::thread([slot, call = std::move(call)] {
        std::optional<Result> result;
        try {
            result = call();
        } catch (...) {
            // Counts as no answer; nothing may escape a thread.
        }
        const std::lock_guard<std::mutex> lock(slot->mutex);
        slot->result = std::move(result);
        slot->done = true;
    }).detach();
    const bool finished = WaitWithEventLoop(
        [slot] {
            const std::lock_guard<std::mutex> lock(slot->mutex);
            return slot->done;
        },
        patience);
    if (!finished)
        return std::nullopt;
    const std::lock_guard<std::mutex> lock(slot->mutex);
    return slot->result;
}
