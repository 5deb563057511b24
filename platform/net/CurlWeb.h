#pragma once
// Web downloads over libcurl on one worker thread of its own. The main
// thread queues requests (WebRequests calls Fetch); the worker takes them one
// at a time and hands each answer back through the request's finish call.
// Only http and https are spoken, redirects included (at most three); the
// connect and total timeouts are the request's; a body past its size cap is
// cut off as it arrives. A request cancelled before its turn is skipped, one
// cancelled in flight is aborted. The destructor aborts what runs, drops what
// waits and joins the worker, so nothing is fetched after the game is gone.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/WebRequests.h"

namespace hs {

class CurlWeb : public WebTransport {
public:
    CurlWeb();
    ~CurlWeb() override;
    CurlWeb(const CurlWeb&) = delete;
    CurlWeb& operator=(const CurlWeb&) = delete;

    void Fetch(const WebRequest& request, std::shared_ptr<const std::atomic<bool>> cancelled,
               Finish finish) override;

    static constexpr long kMaxRedirects = 3;

private:
    struct Job {
        WebRequest request;
        std::shared_ptr<const std::atomic<bool>> cancelled;
        Finish finish;
    };
    void Run();
    WebResult Download(const Job& job);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::atomic<bool> m_stopping{false};
    std::thread m_worker;  // last: started once the rest is ready
};

}  // namespace hs
