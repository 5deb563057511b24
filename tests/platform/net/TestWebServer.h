#pragma once
// A web server inside the tests: cpp-httplib on 127.0.0.1 at a free port,
// answering on a thread of its own with handlers each case scripts. A slow
// handler waits in small steps and gives up once the server stops, so a
// test never waits on it at its end.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/core/WebRequests.h"

namespace hs {

class TestWebServer {
public:
    TestWebServer() {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Listening within a second or two; a test that finds it not is told by Ok().
        for (int i = 0; i < 200 && m_port > 0 && !m_server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~TestWebServer() {
        m_stopping = true;
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    TestWebServer(const TestWebServer&) = delete;
    TestWebServer& operator=(const TestWebServer&) = delete;

    bool Ok() { return m_port > 0 && m_server.is_running(); }
    httplib::Server& Server() { return m_server; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    // Waits up to `seconds` of wall-clock time, or until the server stops.
    void Stall(float seconds) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!m_stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Requests served so far.
    int Hits() const { return m_hits; }
    void Hit() { ++m_hits; }

private:
    httplib::Server m_server;
    int m_port = -1;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_hits{0};
    std::thread m_thread;
};

// Pumps `web` until `done` holds, for at most a few seconds of wall-clock
// time; true when it came.
inline bool PumpUntil(WebRequests& web, const std::function<bool()>& done, float seconds = 5.0f) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    long long frame = 0;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        web.Pump(++frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace hs
