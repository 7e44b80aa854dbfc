#include "services/network_manager.h"

#include <chrono>

#include "data/common_header.h"
#include "engine/core/log.h"
#include "framework/util/persistent_singleton.h"

namespace OrvNetwork {

double SteadyClock::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

NetworkManager* NetworkManager::instance() {
  return framework::FindOrCreatePersistent<NetworkManager>("NetworkManager");
}

void NetworkManager::Awake() {
  DefaultURL = CommonHeader::WebURL();
  if (!m_Clock) m_Clock = std::make_shared<SteadyClock>();
}

void NetworkManager::Update() { m_Transfers.Poll(engine::Time::frameCount()); }

void NetworkManager::SetReachability(std::shared_ptr<const INetworkReachability> reachability) {
  m_Reachability = std::move(reachability);
}

void NetworkManager::SetClock(std::shared_ptr<const engine::MonotonicClock> clock) {
  m_Clock = clock ? std::move(clock) : std::make_shared<SteadyClock>();
}

bool NetworkManager::IsReachable() const {
  if (m_Reachability) return m_Reachability->IsReachable();
  return !DefaultURL.empty();
}

void NetworkManager::Web_Request(std::shared_ptr<NetworkBase> requestPacket, bool /*isForced*/) {
  if (!requestPacket) return;
  if (!IsReachable() || DefaultURL.empty()) {
    requestPacket->Deliver(-1, "", "");
    return;
  }
  // SendPacket's first step runs at once: the body is taken and the POST started.
  const HttpTransfers::Id id = m_Transfers.StartPost(requestPacket->GetURL(), requestPacket->Request(), kContentType);
  if (id == 0) {
    engine::log::Error("NetworkManager: the request could not be started");
    requestPacket->Deliver(-1, "", "");
    return;
  }
  StartCoroutine(AwaitTransfer(id,
                               [packet = std::move(requestPacket)](const HttpOutcome* done) {
                                 if (done)
                                   packet->Deliver(done->strError.empty() ? 0 : -1, done->strBody, done->strError);
                                 else packet->Deliver(-1, "", "");
                               }),
                 "SendPacket");
}

void NetworkManager::Web_DirectRequest(const std::string& URL) {
  if (!IsReachable()) return;
  const HttpTransfers::Id id = m_Transfers.StartGet(URL);
  if (id == 0) {
    engine::log::Error("NetworkManager: the GET could not be started");
    return;
  }
  StartCoroutine(AwaitTransfer(id,
                               [](const HttpOutcome* done) {
                                 if (!done) engine::log::Error("NetworkManager: GET timed out");
                                 else if (!done->strError.empty())
                                   engine::log::Error("NetworkManager: GET failed: " + done->strError);
                               }),
                 "SendDirectPacket");
}

void NetworkManager::Web_Post(const std::string& URL, std::string body, const std::string& contentType,
                              std::function<void(const HttpOutcome*)> finish) {
  if (m_Reachability && !m_Reachability->IsReachable()) {
    finish(nullptr);
    return;
  }
  const HttpTransfers::Id id = m_Transfers.StartPost(URL, std::move(body), contentType);
  if (id == 0) {
    engine::log::Error("NetworkManager: the POST could not be started");
    finish(nullptr);
    return;
  }
  StartCoroutine(AwaitTransfer(id, std::move(finish)), "SendPost");
}

engine::Routine NetworkManager::AwaitTransfer(HttpTransfers::Id id, std::function<void(const HttpOutcome*)> finish) {
  const double start = m_Clock->Seconds();
  while (true) {
    co_await engine::NextFrame();
    m_Transfers.Poll(engine::Time::frameCount());
    const HttpOutcome* outcome = m_Transfers.Find(id);
    // A reply complete at this poll wins over the time-out.
    if (outcome && outcome->bDone) {
      const HttpOutcome done = *outcome;
      m_Transfers.Dispose(id);
      finish(&done);
      co_return;
    }
    if (!outcome || m_Clock->Seconds() - start > kTimeoutSeconds) {
      m_Transfers.Dispose(id);
      finish(nullptr);
      co_return;
    }
  }
}

}  // namespace OrvNetwork
