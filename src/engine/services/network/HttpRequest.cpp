#include "engine/services/network/HttpRequest.h"

#include <memory>

#include <curl/curl.h>

#include "engine/core/Error.h"

namespace Kovra::Engine {
namespace {

constexpr long MaxRedirects = 5;
constexpr int PollMilliseconds = 1000;

std::size_t AppendToBody(char* data, std::size_t, std::size_t size, void* body) {
    static_cast<std::string*>(body)->append(data, size);
    return size;
}

void Configure(CURL* transfer, const std::string& url, std::chrono::milliseconds timeOut,
               std::string& body) {
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut.count()));
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name lookup that is still under way.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
}

/// Goes through a multi handle because only its wait can be cut short from another thread.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(curl_multi_init(),
                                                                     curl_multi_cleanup);
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(loop.get()); });
    curl_multi_add_handle(loop.get(), transfer);

    int running = 0;
    while (curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0 &&
           !stop.stop_requested()) {
        curl_multi_poll(loop.get(), nullptr, 0, PollMilliseconds, nullptr);
    }

    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(loop.get(), &queued);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(loop.get(), transfer);
    return result;
}

HttpResponse Fetch(const std::string& url, std::chrono::milliseconds timeOut,
                   const std::stop_token& stop) {
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(),
                                                                       curl_easy_cleanup);
    HttpResponse response;
    Configure(transfer.get(), url, timeOut, response.Body);
    if (const CURLcode result = Perform(transfer.get(), stop); result != CURLE_OK) {
        response.NetworkError = curl_easy_strerror(result);
    } else {
        curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &response.Status);
    }
    return response;
}

}  // namespace

HttpRequest::HttpRequest(std::string url, std::chrono::milliseconds timeOut) {
    if (url.empty()) {
        _response.NetworkError = "No address is set";
        _isDone = true;
        return;
    }
    _worker = std::jthread([this, url = std::move(url), timeOut](const std::stop_token& stop) {
        _response = Fetch(url, timeOut, stop);
        _isDone = true;
    });
}

const HttpResponse& HttpRequest::Response() const {
    if (!_isDone) throw Error("The HTTP request has not ended yet");
    return _response;
}

}  // namespace Kovra::Engine
