#pragma once
// NetworkBase: one web API request. NetworkManager takes its address and body, and hands
// the outcome back through Receive, exactly once: 0 for a reply, -1 for no network, a
// transfer error, an HTTP status outside 2xx or a time-out.
#include <functional>
#include <string>

namespace OrvNetwork {

// Callers pass none; the requests keep it without calling it.
using NetworkCallBack = std::function<void()>;

class NetworkBase {
 public:
  explicit NetworkBase(NetworkCallBack callback = {}) : m_Callback(std::move(callback)) {}
  virtual ~NetworkBase() = default;
  NetworkBase(const NetworkBase&) = delete;
  NetworkBase& operator=(const NetworkBase&) = delete;

  virtual std::string GetURL() = 0;
  virtual std::string Request() = 0;
  virtual void Receive(int nResultCode, const std::string& strResult, const std::string& strError) = 0;

  // Marks the request finished and runs Receive, unless an outcome was delivered before.
  void Deliver(int nResultCode, const std::string& strResult, const std::string& strError);

  bool m_bIsFinished = false;
  bool m_bIsSuccess = false;

 protected:
  NetworkCallBack m_Callback;

 private:
  bool m_bDelivered = false;
};

}  // namespace OrvNetwork
