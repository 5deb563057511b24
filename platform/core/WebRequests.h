#pragma once
// Web downloads as the game sees them: ask for an address with a timeout and
// a size cap, and get the bytes or an error back on the main thread, between
// frames. The engine owns one WebRequests and pumps it before each frame's
// scripts; a transport of the platform (platform/net's curl worker) does the
// fetching on a thread of its own and hands each result back here.
//
// A request lives as long as its ticket: dropping the ticket cancels it, so a
// component that goes away with its scene is never called back and the
// transport stops working for it. A runner that must replay the same line for
// the same server (headless runs, tests) asks for every result at a fixed
// number of frames after its request: the pump waits there for the worker,
// never longer than the request's own timeouts.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace hs {

struct WebRequest {
    std::string address;
    float connectTimeout = 5.0f;  // seconds to reach the server
    float totalTimeout = 10.0f;   // seconds for the whole download
    size_t maxBytes = 1u << 20;   // a longer body is refused
};

struct WebResult {
    bool ok = false;
    int status = 0;      // the HTTP status, 0 when none came
    std::string bytes;   // the body, when ok
    std::string error;   // what went wrong, when not ok
};

// What fetches: called on the main thread, works elsewhere. `finish` may be
// called from any thread, once; `cancelled` turns true when nobody waits
// for the answer any more, and a transport stops its work then.
class WebTransport {
public:
    virtual ~WebTransport() = default;
    using Finish = std::function<void(WebResult result)>;
    virtual void Fetch(const WebRequest& request, std::shared_ptr<const std::atomic<bool>> cancelled,
                       Finish finish) = 0;

protected:
    WebTransport() = default;
};

class WebRequests;

// One request in flight; moving it moves the request, dropping it cancels it.
class WebTicket {
public:
    WebTicket() = default;
    WebTicket(WebTicket&& o) noexcept = default;
    WebTicket& operator=(WebTicket&& o) noexcept {
        if (this != &o) {
            Cancel();
            m_cancelled = std::move(o.m_cancelled);
        }
        return *this;
    }
    WebTicket(const WebTicket&) = delete;
    WebTicket& operator=(const WebTicket&) = delete;
    ~WebTicket() { Cancel(); }
    void Cancel() {
        if (m_cancelled) m_cancelled->store(true);
        m_cancelled.reset();
    }
    bool Active() const { return m_cancelled != nullptr; }

private:
    friend class WebRequests;
    explicit WebTicket(std::shared_ptr<std::atomic<bool>> cancelled) : m_cancelled(std::move(cancelled)) {}
    std::shared_ptr<std::atomic<bool>> m_cancelled;
};

class WebRequests {
public:
    using Done = std::function<void(const WebResult& result)>;

    WebRequests();
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // The engine's, while it exists.
    static WebRequests* current;

    // Without a transport every request fails, at the next pump.
    void SetTransport(WebTransport* transport) { m_transport = transport; }
    // 0: a result is handed over at the first pump after it came (the window).
    // N: exactly N frames after its request, waiting for it then if need be.
    void SetDeliveryFrames(int frames) { m_deliveryFrames = frames; }
    int DeliveryFrames() const { return m_deliveryFrames; }

    // Starts a download; `done` is called on the main thread from a later
    // Pump, unless the ticket is dropped or cancelled first.
    [[nodiscard]] WebTicket Get(const WebRequest& request, Done done);
    // Hands finished downloads to their callers; `frame` is the frame about
    // to run (Time::frameCount).
    void Pump(long long frame);
    // Requests asked for and not yet handed over or cancelled.
    size_t Pending() const;

private:
    // Shared with the transport's thread: the answers as they come.
    struct Inbox {
        std::mutex mutex;
        std::condition_variable arrived;
    };
    struct Entry {
        std::shared_ptr<std::atomic<bool>> cancelled;
        std::optional<WebResult> result;  // under the inbox's mutex
        Done done;
        long long dueFrame = 0;
        float waitLimit = 0.0f;  // seconds the pump may wait for it at its frame
    };
    std::shared_ptr<Inbox> m_inbox;
    std::vector<std::shared_ptr<Entry>> m_pending;  // in the order asked
    WebTransport* m_transport = nullptr;
    int m_deliveryFrames = 0;
};

}  // namespace hs
