/*
 * Runs HTTP transfers on libcurl. Requests sent with an owner share one multi handle that `Poll`
 * drives, while the static downloads run a single easy handle to its end on the calling thread.
 * Both set up and finish a request through `Transfer`, so limits, redirects and error texts agree.
 * An owned request ends as an answer posted to `Completions` or, if a poll finds its owner gone,
 * is dropped without one.
 */
#include "engine/io/web_client.h"

#include <algorithm>
#include <fstream>
#include <list>
#include <stdexcept>

#include <curl/curl.h>

#include "engine/core/completions.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 10;
constexpr int kFirstErrorStatus = 400;
constexpr const char* kProtocols = "http,https";

// At least 1, since libcurl takes a time-out of 0 as no limit: 0.0004 seconds would truncate to 0
// and wait for ever.
int Milliseconds(float seconds) { return std::max(1, static_cast<int>(seconds * 1000)); }

// One request and what has come of it so far.
class Transfer {
 public:
  explicit Transfer(const WebRequest& request) : _bodyLimit(request.bodyLimit) {
    if (!_curl) throw std::runtime_error("Cannot start a web request");
    // libcurl copies the string, so the request need not outlive this constructor.
    curl_easy_setopt(curl(), CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl(), CURLOPT_NOBODY, long{request.method == WebRequest::Method::Head});
    if (request.timeoutSeconds > 0) {
      curl_easy_setopt(curl(), CURLOPT_TIMEOUT_MS, long{Milliseconds(request.timeoutSeconds)});
    }
    // The first option covers the URL as given, the second every redirect; with one alone, the
    // other could still lead to a different protocol.
    curl_easy_setopt(curl(), CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl(), CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl(), CURLOPT_MAXREDIRS, kMostRedirects);
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    curl_easy_setopt(curl(), CURLOPT_NOSIGNAL, 1L);
    // Giving up on a request must not stall the frame until a name look-up has ended.
    curl_easy_setopt(curl(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl(), CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // libcurl keeps this address, so a transfer must stay where it was built. That is why it
    // cannot be copied and why pending ones live in a list.
    curl_easy_setopt(curl(), CURLOPT_WRITEDATA, this);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* curl() const { return _curl.get(); }

  // Call it once, after the transfer has ended, as it moves the body out. A failed transfer
  // outranks the status: a 404 page that overruns the limit reports its length, not the 404.
  WebResponse Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(curl(), CURLINFO_RESPONSE_CODE, &status);
    WebResponse response{.status = static_cast<int>(status), .text = std::move(_body)};
    // This is how a refusal by `Receive` comes back.
    if (result == CURLE_WRITE_ERROR) {
      response.error = fmt::format("The reply is longer than {} bytes", _bodyLimit);
    } else if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      response.error = fmt::format("HTTP status {}", status);
    }
    return response;
  }

 private:
  // libcurl passes 1 as the element size, so `count` is in bytes. Returning fewer than it offered
  // aborts the transfer. With a limit of 10 and 8 bytes held, 2 more fit and 3 are refused.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer._body.size() + count > transfer._bodyLimit) return 0;
    transfer._body.append(bytes, count);
    return count;
  }

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _curl{curl_easy_init(), curl_easy_cleanup};
  std::size_t _bodyLimit;
  std::string _body;
};

// The posted function owns both the callback and the response, because the transfer they came from
// is destroyed soon after.
void Answer(Lifetime owner, WebClient::Callback done, WebResponse response) {
  Completions::Current().Post(
      owner, [done = std::move(done), response = std::move(response)] { done(response); });
}

}  // namespace

// The requests that are under way.
class WebClient::Transfers {
 public:
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
  }
  // The order matters: easy handles leave the multi handle and are freed first, then the multi
  // handle, then libcurl's global state.
  ~Transfers() {
    DropIf([](const Pending&) { return true; });
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
  }
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;

  void Add(Lifetime owner, const WebRequest& request, Callback done) {
    // The entry is built in the list first, so that its address is final before libcurl sees the
    // handle.
    curl_multi_add_handle(_multi, _pending.emplace_back(request, owner, std::move(done)).curl());
  }

  void Poll() {
    // Dropping these first means that no answer is made for an owner already gone.
    DropIf([](const Pending& pending) { return !pending.owner.isAlive(); });
    if (_pending.empty()) return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
      // Every handle added to the multi handle has an entry here until `DropIf` removes both, so
      // the search succeeds.
      Pending& ended = *std::ranges::find(_pending, message->easy_handle, &Pending::curl);
      // The result is read before the entry is dropped, as removing the handle makes `message`
      // invalid.
      Answer(ended.owner, std::move(ended.done), ended.Finish(message->data.result));
      DropIf([&](const Pending& pending) { return &pending == &ended; });
    }
  }

  void Wait(float seconds) {
    // With no transfers, libcurl would sleep for the whole time.
    if (!_pending.empty()) curl_multi_poll(_multi, nullptr, 0, Milliseconds(seconds), nullptr);
  }

 private:
  struct Pending : Transfer {
    Pending(const WebRequest& request, Lifetime owner, Callback done)
        : Transfer(request), owner(owner), done(std::move(done)) {}

    Lifetime owner;
    Callback done;
  };

  template <class Predicate>
  void DropIf(Predicate isOver) {
    _pending.remove_if([&](const Pending& pending) {
      if (!isOver(pending)) return false;
      // Must come before the entry is destroyed, which frees the easy handle.
      curl_multi_remove_handle(_multi, pending.curl());
      return true;
    });
  }

  CURLM* _multi;
  std::list<Pending> _pending;
};

WebClient::WebClient() = default;

// Defined here because destroying the pointer needs the complete `Transfers`.
WebClient::~WebClient() = default;

void WebClient::Send(Lifetime owner, const WebRequest& request, Callback done) {
  if (request.url.empty()) return Answer(owner, std::move(done), {.error = "No URL is set"});
  if (!_transfers) _transfers = std::make_unique<Transfers>();
  _transfers->Add(owner, request, std::move(done));
}

void WebClient::Get(Lifetime owner, std::string url, Callback done) {
  Send(owner, {std::move(url)}, std::move(done));
}

void WebClient::Head(Lifetime owner, std::string url, float timeoutSeconds, Callback done) {
  Send(owner, {std::move(url), WebRequest::Method::Head, timeoutSeconds}, std::move(done));
}

// The defaults of `WebRequest` hold here too: 30 seconds and 8 MiB, beyond which it throws.
std::string WebClient::DownloadText(std::string url) {
  Transfer transfer({std::move(url)});
  WebResponse response = transfer.Finish(curl_easy_perform(transfer.curl()));
  if (!response.succeeded()) throw std::runtime_error(response.error);
  return std::move(response.text);
}

void WebClient::DownloadFile(std::string url, const std::filesystem::path& destination) {
  // Fetched in full before the file is opened, so a failed request leaves an existing file as it
  // was.
  const std::string bytes = DownloadText(std::move(url));
  std::ofstream file(destination, std::ios::binary);
  if (!(file << bytes << std::flush)) {
    throw std::runtime_error("Cannot write " + destination.string());
  }
}

void WebClient::Poll() {
  if (_transfers) _transfers->Poll();
}

void WebClient::WaitForNews(float seconds) {
  if (_transfers) _transfers->Wait(seconds);
}

}  // namespace engine
