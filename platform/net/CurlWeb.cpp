/*
 * Fetch queues a job under m_mutex and wakes the worker; Run takes jobs out in order, and Download
 * performs each as a blocking libcurl transfer outside the lock, so queueing never waits for the
 * network. During a transfer libcurl calls OnBody and OnProgress, which share a Transfer on the
 * worker's stack. Other threads interrupt the work through two atomic flags, the job's own
 * cancelled and the object's m_stopping.
 */
#include "platform/net/CurlWeb.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

namespace hs {

namespace {

// libcurl's global set-up is process-wide, so it runs once however many CurlWeb objects are built.
std::once_flag g_curlReady;

// What the transfer's callbacks share with the worker.
struct Transfer {
    std::string body;
    size_t maxBytes = 0;
    bool tooBig = false;
    const std::atomic<bool>* cancelled = nullptr;
    const std::atomic<bool>* stopping = nullptr;
};

// The body as it arrives; returning less than was given aborts the transfer,
// before a byte past the cap is kept.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    // The body never grows past maxBytes, so the subtraction cannot wrap. With a cap of 100 and 90
    // bytes held, a chunk of 10 fits and one of 11 is refused.
    if (n > t.maxBytes - t.body.size()) {
        t.tooBig = true;
        return 0;
    }
    t.body.append(data, n);
    return n;
}

// Called often during the transfer: a non-zero answer aborts it.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& t = *static_cast<const Transfer*>(user);
    return (t.cancelled->load() || t.stopping->load()) ? 1 : 0;
}

// libcurl reads a timeout of 0 as its default or as no limit, so zero and negative seconds become
// 1 ms.
long Millis(float seconds) { return seconds <= 0.0f ? 1L : static_cast<long>(seconds * 1000.0f); }

}  // namespace

CurlWeb::CurlWeb() {
    std::call_once(g_curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_worker = std::thread([this] { Run(); });
}

CurlWeb::~CurlWeb() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so the worker cannot miss it between testing its wait condition and
        // going to sleep.
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    // A running transfer ends when OnProgress sees the flag; the join keeps the members alive
    // until the worker has left them.
    if (m_worker.joinable()) m_worker.join();
}

void CurlWeb::Fetch(const WebRequest& request, std::shared_ptr<const std::atomic<bool>> cancelled, Finish finish) {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        m_jobs.push_back(Job{request, std::move(cancelled), std::move(finish)});
    }
    m_wake.notify_one();
}

void CurlWeb::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        if (job.cancelled->load()) continue;
        WebResult result = Download(job);
        // Checked again because either flag may have been set during the download; the result is
        // then dropped and finish is not called.
        if (m_stopping || job.cancelled->load()) continue;
        job.finish(std::move(result));
    }
}

WebResult CurlWeb::Download(const Job& job) {
    WebResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a download";
        return result;
    }
    Transfer t;
    t.maxBytes = job.request.maxBytes;
    t.cancelled = job.cancelled.get();
    // The borrowed flags stay valid because the job and this object outlive the blocking transfer.
    t.stopping = &m_stopping;
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, job.request.address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Millis(job.request.connectTimeout));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Millis(job.request.totalTimeout));
    // Signals affect the whole process, so with threads libcurl must not use them for its
    // timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A body whose announced length is past the cap is refused before it comes.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.request.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    // Progress calls are off by default; without this line OnProgress would not run and a cancel
    // could not abort a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "HornSnakeArena");
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // Read before the cleanup frees the handle; it stays 0 when no response came.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    result.status = static_cast<int>(status);
    // Tested first, because an abort by OnBody reaches code as a plain write error that would hide
    // the reason.
    if (t.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "the answer is longer than " + std::to_string(job.request.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = message[0] ? std::string(message) : std::string(curl_easy_strerror(code));
    } else if (status < 200 || status >= 300) {
        result.error = "HTTP " + std::to_string(status);
    } else {
        result.ok = true;
        result.bytes = std::move(t.body);
    }
    return result;
}

}  // namespace hs
