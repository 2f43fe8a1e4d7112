/*
 * Listens on a loopback port and serves one connection at a time on its own thread. Serve()
 * accepts, and Answer() reads the request's head, notes its first line and sends the next reply.
 * The mutex guards the noted requests, which the test's thread reads; the replies belong to the
 * serving thread once it runs.
 */
#include "support/engine/loopback_server.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

// Each of the extra headers must end with its own "\r\n", since the one after them makes the blank
// line before the body.
std::string LoopbackServer::Reply(std::string_view body, int status, std::string_view headers) {
  return fmt::format("HTTP/1.1 {} Reply\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}",
                     status, body.size(), headers, body);
}

LoopbackServer::LoopbackServer(std::deque<std::string> replies)
    : _replies(std::move(replies)), _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // A proxy of the developer's must not take the requests off this machine.
  setenv("no_proxy", "127.0.0.1", 1);

  // The port is left at 0, so the system picks a free one, and getsockname tells which.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
      getsockname(_socket, generic, &size) != 0) {
    throw std::runtime_error("Cannot listen on the loopback interface");
  }
  _port = ntohs(address.sin_port);
  _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
  // Makes the waiting accept fail, which ends Serve(). The socket is closed only after the join,
  // while no thread uses it any more.
  shutdown(_socket, SHUT_RDWR);
  _thread.join();
  close(_socket);
}

std::string LoopbackServer::url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

std::vector<std::string> LoopbackServer::requests() const {
  const std::scoped_lock lock(_mutex);
  return _requests;
}

void LoopbackServer::Serve() {
  std::vector<int> unanswered;
  for (int connection; (connection = accept(_socket, nullptr, nullptr)) >= 0;) {
    if (Answer(connection)) {
      close(connection);
    } else {
      unanswered.push_back(connection);
    }
  }
  for (const int connection : unanswered) close(connection);
}

// False leaves the connection open until the server ends. That is also how silence works: sending
// an empty reply returns 0.
bool LoopbackServer::Answer(int connection) {
  // A client that connects and says nothing must not keep the server from ending.
  const timeval patience{.tv_sec = 2};
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::string request;
  for (char byte; !request.ends_with("\r\n\r\n"); request += byte) {
    if (recv(connection, &byte, 1, 0) != 1) return false;
  }
  {
    const std::scoped_lock lock(_mutex);
    // "GET /time HTTP/1.1" is kept as "GET /time".
    _requests.push_back(request.substr(0, request.find(" HTTP/")));
  }
  const std::string reply = _replies.front();
  // The last reply stays for all later requests.
  if (_replies.size() > 1) _replies.pop_front();
  return send(connection, reply.data(), reply.size(), MSG_NOSIGNAL) > 0;
}

}  // namespace engine
