/*
 * Runs each GET on a worker thread of its own and brings the answer back through the stage's
 * queue. The callback waits in `pending_` under the request's id, while the worker carries only a
 * copy of the request and that id. The posted answer looks the client up again, because it may be
 * gone by then, and takes the entry out to call back.
 */
#include "engine/io/Http.h"

#include "engine/base/Shared.h"
#include "engine/scene/Stage.h"

#include <curl/curl.h>

#include <map>
#include <thread>

namespace engine {
namespace {

constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr const char* kProtocols = "http,https";

using Callback = std::function<void(const HttpResponse&)>;

// libcurl passes 1 as the unnamed size, so `count` is in bytes. A body of exactly `kMaxBodyBytes`
// passes; one byte more does not.
std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* destination)
{
    std::string& body = *static_cast<std::string*>(destination);
    if (body.size() + count > kMaxBodyBytes)
        return 0;  // fails the transfer
    body.append(bytes, count);
    return count;
}

void configure(CURL* transfer, const HttpRequest& request, std::string& body)
{
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects are held to the same protocols, so a server cannot send the transfer on to a local
    // file.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
    // libcurl applies this limit to the whole transfer, connecting included, not to each read.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, static_cast<long>(request.readTimeoutSeconds));
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendToBody);
    // The transfer keeps this pointer, so the body must stay in place until the transfer ends.
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
}

/// Runs the transfers of `multi` until they end, or until asked to stop. True when one ended well.
bool runToEnd(CURLM* multi, const std::stop_token& stop)
{
    // Cuts the poll short on a stop request, which could otherwise go unnoticed for up to
    // `kPollMilliseconds`. libcurl allows this call from another thread.
    const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    int unread = 0;
    const CURLMsg* result = curl_multi_info_read(multi, &unread);
    return result && result->data.result == CURLE_OK;
}

HttpResponse fetch(const HttpRequest& request, const std::stop_token& stop)
{
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    HttpResponse response;
    if (!multi || !transfer)
        return response;

    configure(transfer.get(), request, response.body);
    curl_multi_add_handle(multi.get(), transfer.get());
    const bool complete = runToEnd(multi.get(), stop);
    curl_multi_remove_handle(multi.get(), transfer.get());

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A 404 that arrived whole is no success but keeps its status and body. A transfer cut off
    // midway loses its body, though its status may already read 200.
    response.succeeded = complete && status >= 200 && status <= 299;
    if (!complete)
        response.body.clear();
    return response;
}

/// The requests under way. Callbacks stay on the frame thread, since they may hold counted objects.
class HttpClient {
public:
    HttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~HttpClient()
    {
        // Destroying the workers asks each to stop and joins it, which must happen before libcurl
        // is shut down. Their callbacks are dropped uncalled.
        pending_.clear();
        curl_global_cleanup();
    }

    void start(const HttpRequest& request, Callback onAnswer)
    {
        const int id = ++lastId_;
        const auto work = [request, id, &stage = stage_](const std::stop_token& stop) {
            stage.post([id, response = fetch(request, stop)] {
                if (HttpClient* client = sharedIfMade<HttpClient>())
                    client->answer(id, response);
            });
        };
        // A worker may finish before its entry is stored; its answer is only posted, so it still
        // finds the entry.
        pending_.emplace(id, Pending{std::move(onAnswer), std::jthread(work)});
    }

private:
    struct Pending {
        Callback onAnswer;
        std::jthread worker;
    };

    void answer(int id, const HttpResponse& response)
    {
        // The entry leaves the map before the callback runs, so the callback may start further
        // requests. The worker is joined afterwards, having already posted its answer.
        if (const auto finished = pending_.extract(id))
            finished.mapped().onAnswer(response);
    }

    Stage& stage_ = stage();  // made first, so it outlives the workers
    std::map<int, Pending> pending_;
    int lastId_ = 0;
};

}  // namespace

void httpGet(const HttpRequest& request, Callback onAnswer)
{
    // Posted rather than called here, so the caller has returned before the answer comes, as with
    // a real request.
    if (request.url.empty())
        stage().post([onAnswer = std::move(onAnswer)] { onAnswer({}); });
    else
        shared<HttpClient>()->start(request, std::move(onAnswer));
}

}  // namespace engine
