#include "platform/core/WebRequests.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Time.h"

namespace hs {

namespace {
// Beyond a request's own timeout, what the pump allows the worker to notice
// it and answer.
constexpr float kWaitMargin = 2.0f;
}  // namespace

WebRequests* WebRequests::current = nullptr;

WebRequests::WebRequests() : m_inbox(std::make_shared<Inbox>()) {}

WebRequests::~WebRequests() {
    // Nothing is handed over any more; the transport sees the requests cancelled.
    for (const auto& e : m_pending) e->cancelled->store(true);
    if (current == this) current = nullptr;
}

WebTicket WebRequests::Get(const WebRequest& request, Done done) {
    auto entry = std::make_shared<Entry>();
    entry->cancelled = std::make_shared<std::atomic<bool>>(false);
    entry->done = std::move(done);
    entry->dueFrame = Time::frameCount + m_deliveryFrames;
    entry->waitLimit = std::max(request.totalTimeout, request.connectTimeout) + kWaitMargin;
    m_pending.push_back(entry);
    WebTicket ticket(entry->cancelled);
    if (!m_transport) {
        std::lock_guard lock(m_inbox->mutex);
        entry->result = WebResult{false, 0, {}, "no web transport"};
        return ticket;
    }
    // The transport's thread holds the entry and the inbox, never this object.
    std::weak_ptr<Entry> weak = entry;
    std::shared_ptr<Inbox> inbox = m_inbox;
    m_transport->Fetch(request, entry->cancelled, [weak, inbox](WebResult result) {
        std::lock_guard lock(inbox->mutex);
        if (std::shared_ptr<Entry> e = weak.lock()) e->result = std::move(result);
        inbox->arrived.notify_all();
    });
    return ticket;
}

void WebRequests::Pump(long long frame) {
    if (m_pending.empty()) return;
    std::vector<std::shared_ptr<Entry>> ready;
    {
        std::unique_lock lock(m_inbox->mutex);
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            Entry& e = **it;
            if (e.cancelled->load()) {
                it = m_pending.erase(it);
                continue;
            }
            const bool due = m_deliveryFrames <= 0 || frame >= e.dueFrame;
            if (!due) {
                ++it;
                continue;
            }
            if (!e.result && m_deliveryFrames > 0) {
                // The answer belongs to this frame: wait for the worker, as
                // long as the request's timeouts could keep it.
                const auto limit = std::chrono::steady_clock::now() +
                                   std::chrono::milliseconds(static_cast<long long>(e.waitLimit * 1000.0f));
                m_inbox->arrived.wait_until(lock, limit, [&] { return e.result.has_value() || e.cancelled->load(); });
                if (!e.result) e.result = WebResult{false, 0, {}, "no answer in time"};
            }
            if (!e.result) {
                ++it;
                continue;
            }
            ready.push_back(*it);
            it = m_pending.erase(it);
        }
    }
    // Called outside the lock: a callback may ask for the next download.
    for (const auto& e : ready) {
        if (e->cancelled->load()) continue;
        e->cancelled->store(true);  // handed over: the ticket has nothing left to cancel
        if (e->done) e->done(*e->result);
    }
}

size_t WebRequests::Pending() const {
    return static_cast<size_t>(std::count_if(m_pending.begin(), m_pending.end(),
                                             [](const auto& e) { return !e->cancelled->load(); }));
}

}  // namespace hs
