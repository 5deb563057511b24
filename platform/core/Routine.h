#pragma once
// Resumable routines that wait seconds of game time:
//
//     Routine GameOver() { co_await WaitForSeconds{1.0f}; ... }
//     StartRoutine(GameOver());
//
// A routine runs at once up to its first wait; the scene resumes it between
// frames once the game clock has reached its wake-up time.

#include <cstddef>
#include <exception>
#include <utility>

#include "platform/core/Coroutine.h"
#include "platform/core/Time.h"

namespace hs {

struct WaitForSeconds {
    float seconds = 0.0f;
};

struct NextFrame {};

class Routine {
public:
    struct promise_type {
        double wakeTime = 0.0;

        // Routine frames come from a free list of their own: effects and
        // timers start routines all the time, and a steady game should not
        // go to the heap for them.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;

        Routine get_return_object() { return Routine{co::coroutine_handle<promise_type>::from_promise(*this)}; }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        co::suspend_always await_transform(WaitForSeconds wait) {
            wakeTime = Time::time + static_cast<double>(wait.seconds);
            return {};
        }
        co::suspend_always await_transform(NextFrame) {
            wakeTime = Time::time;  // any later frame
            return {};
        }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            m_handle = std::exchange(o.m_handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Done() const { return !m_handle || m_handle.done(); }
    double WakeTime() const { return m_handle ? m_handle.promise().wakeTime : 0.0; }
    void Resume() {
        if (!Done()) m_handle.resume();
    }

private:
    void Destroy() {
        if (m_handle) m_handle.destroy();
        m_handle = nullptr;
    }
    Handle m_handle{};
};

}  // namespace hs
