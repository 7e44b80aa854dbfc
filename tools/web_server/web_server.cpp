#include "web_server/web_server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace qbtools {

namespace {

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string RecordedRequest::Header(const std::string& name) const {
  for (const auto& [key, value] : vHeaders)
    if (SameName(key, name)) return value;
  return "";
}

WebServer::WebServer() : m_Server(std::make_unique<httplib::Server>()) {
  const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    std::vector<std::pair<std::string, std::string>> headers(req.headers.begin(), req.headers.end());
    int status = 404;
    std::string reply;
    bool drop = false;
    Handle(req.method, req.path.empty() ? req.path : req.path.substr(1), req.target, req.body, std::move(headers),
           &status, &reply, &drop);
    res.status = status;
    if (drop) res.set_header("Connection", "close");
    res.set_content(reply, "application/json");
  };
  // One request per connection: a stop then never waits on an idle keep-alive connection.
  m_Server->set_keep_alive_max_count(1);
  m_Server->Post(R"(/.*)", handler);
  m_Server->Get(R"(/.*)", handler);
}

WebServer::~WebServer() { Stop(); }

bool WebServer::Start(int port) {
  if (m_thread.joinable()) return true;
  if (port == 0) {
    m_nPort = m_Server->bind_to_any_port("127.0.0.1");
    if (m_nPort <= 0) return false;
  } else {
    if (!m_Server->bind_to_port("127.0.0.1", port)) return false;
    m_nPort = port;
  }
  m_thread = std::thread([this] { m_Server->listen_after_bind(); });
  return true;
}

void WebServer::Stop() {
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_bStopping = true;
  }
  m_changed.notify_all();
  if (m_thread.joinable()) {
    m_Server->stop();
    m_thread.join();
  }
}

std::string WebServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_nPort) + "/"; }

void WebServer::Script(const std::string& path, RouteScript script) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_Routes[path] = std::move(script);
}

std::vector<RecordedRequest> WebServer::Requests() const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  return m_Requests;
}

bool WebServer::WaitForRequests(std::size_t n, double seconds) const {
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return m_Requests.size() >= n; });
}

void WebServer::Handle(const std::string& method, const std::string& path, const std::string& target,
                       const std::string& body,
                       std::vector<std::pair<std::string, std::string>> headers, int* status, std::string* reply,
                       bool* drop) {
  RouteScript script;
  bool scripted = false;
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_Requests.push_back({method, path, body, std::move(headers), target});
    const auto it = m_Routes.find(path);
    if (it != m_Routes.end()) {
      script = it->second;
      scripted = true;
    }
    m_changed.notify_all();
    const double hold = script.bNever ? kMaxHoldSeconds : script.fDelaySeconds;
    if (scripted && hold > 0)
      m_changed.wait_for(lock, std::chrono::duration<double>(hold), [this] { return m_bStopping; });
  }
  if (!scripted) return;
  *status = script.nStatus;
  *reply = script.strBody;
  *drop = script.bNever;
}

}  // namespace qbtools
