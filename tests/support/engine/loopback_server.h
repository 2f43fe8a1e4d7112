// A small HTTP server on this machine that answers as it is told, rightly or not.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class LoopbackServer {
 public:
  // A reply is the bytes to send. Without any, the connection stays open and silent.
  static std::string Reply(std::string_view body, int status = 200, std::string_view headers = {});
  static std::string Silence() { return {}; }

  // Answers requests with the replies in turn, and then with the last one again.
  explicit LoopbackServer(std::deque<std::string> replies);
  explicit LoopbackServer(std::string reply) : LoopbackServer(std::deque{std::move(reply)}) {}
  ~LoopbackServer();

  std::string url(std::string_view path = "/") const;
  // The method and path of each request so far, as in "GET /time".
  std::vector<std::string> requests() const;

 private:
  void Serve();
  bool Answer(int connection);

  std::deque<std::string> _replies;
  int _socket;
  int _port = 0;
  mutable std::mutex _mutex;
  std::vector<std::string> _requests;
  std::thread _thread;
};

}  // namespace engine
