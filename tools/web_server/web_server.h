#pragma once
// A web server for trying the game's web API requests: listens on 127.0.0.1 only, answers
// each route as scripted (reply text, HTTP status, a delay, or never) and records every
// request it receives (method, path, headers, body).
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace qbtools {

struct RouteScript {
  int nStatus = 200;
  std::string strBody;
  double fDelaySeconds = 0;  // before answering
  bool bNever = false;       // hold the request until the server stops
};

struct RecordedRequest {
  std::string strMethod;
  std::string strPath;  // without the leading "/"
  std::string strBody;
  std::vector<std::pair<std::string, std::string>> vHeaders;
  std::string strTarget;  // the path with its query, as sent ("/logger/event?appName=...")
  // The value of a header (case-insensitive name), or "".
  std::string Header(const std::string& name) const;
};

class WebServer {
 public:
  // A held request is released after this long even if the server keeps running.
  static constexpr double kMaxHoldSeconds = 60;

  WebServer();
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Listens on 127.0.0.1:port (0: a free port) on a thread of its own; false when it cannot.
  bool Start(int port = 0);
  void Stop();
  int port() const { return m_nPort; }
  // "http://127.0.0.1:PORT/"
  std::string BaseUrl() const;

  // How the route (a path without the leading "/", e.g. "sign/sign") answers POST and GET;
  // a route without a script answers 404.
  void Script(const std::string& path, RouteScript script);
  std::vector<RecordedRequest> Requests() const;
  // Blocks until at least n requests were recorded or the seconds passed.
  bool WaitForRequests(std::size_t n, double seconds) const;

 private:
  void Handle(const std::string& method, const std::string& path, const std::string& target, const std::string& body,
              std::vector<std::pair<std::string, std::string>> headers, int* status, std::string* reply, bool* drop);

  std::unique_ptr<httplib::Server> m_Server;
  std::thread m_thread;
  int m_nPort = 0;
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  std::map<std::string, RouteScript> m_Routes;
  std::vector<RecordedRequest> m_Requests;
  bool m_bStopping = false;
};

}  // namespace qbtools
