// HTTP and HTTPS requests. The host polls the client once a frame, and every answer, even an
// immediate failure, arrives through `Completions`.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/service.h"

namespace engine {

struct WebRequest {
  enum class Method { Get, Head };

  std::string url;
  Method method = Method::Get;
  // 0 waits for ever.
  float timeoutSeconds = 30;
  // A longer body fails the request.
  std::size_t bodyLimit = 8 << 20;
};

struct WebResponse {
  bool succeeded() const { return error.empty(); }

  // Says what went wrong: no connection, a time-out, an error status or too long a body.
  std::string error;
  // 0 when no reply came.
  int status = 0;
  std::string text;
};

class WebClient : public Service<WebClient> {
 public:
  using Callback = std::function<void(const WebResponse&)>;

  WebClient();
  ~WebClient();

  // The request is abandoned once `owner` is gone.
  void Send(Lifetime owner, const WebRequest& request, Callback done);
  void Get(Lifetime owner, std::string url, Callback done);
  void Head(Lifetime owner, std::string url, float timeoutSeconds, Callback done);

  // For tools: these block until the reply is complete, and throw if it fails.
  static std::string DownloadText(std::string url);
  static void DownloadFile(std::string url, const std::filesystem::path& destination);

  void Poll();
  // Returns when a request has news or the time is up; at once if none is under way.
  void WaitForNews(float seconds);

 private:
  class Transfers;

  // Made for the first request, so that a game which never goes online pays nothing.
  std::unique_ptr<Transfers> _transfers;
};

}  // namespace engine
