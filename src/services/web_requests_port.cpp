#include "services/web_requests_port.h"

#include "services/network_manager.h"
#include "services/web_requests.h"

namespace OrvNetwork {

namespace {

// A screen's request as NetworkManager sends it.
class PortRequest : public NetworkBase {
 public:
  explicit PortRequest(std::shared_ptr<data::IWebRequest> request) : m_Request(std::move(request)) {}
  std::string GetURL() override { return WebAddress(m_Request->GetURL().c_str()); }
  std::string Request() override { return m_Request->Request(); }
  void Receive(int nResultCode, const std::string& strResult, const std::string& strError) override {
    m_Request->Receive(nResultCode, strResult, strError);
  }

 private:
  std::shared_ptr<data::IWebRequest> m_Request;
};

}  // namespace

void WebRequestsPort::Web_Request(std::shared_ptr<data::IWebRequest> request) {
  if (!request) return;
  NetworkManager* nm = NetworkManager::instance();
  if (!nm) {
    request->Receive(-1, "", "");
    return;
  }
  nm->Web_Request(std::make_shared<PortRequest>(std::move(request)), false);
}

void WebRequestsPort::SendCoupon(const std::string& couponText) {
  auto request = std::make_shared<Web_Coupon>();
  request->couponText = couponText;
  if (NetworkManager* nm = NetworkManager::instance())
    nm->Web_Request(request, false);
  else
    request->Receive(-1, "", "");
}

void WebRequestsPort::Web_DirectRequest(const std::string& URL) {
  if (NetworkManager* nm = NetworkManager::instance()) nm->Web_DirectRequest(URL);
}

}  // namespace OrvNetwork
