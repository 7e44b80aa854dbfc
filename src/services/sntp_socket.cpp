#include "services/sntp_socket.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include "engine/core/saturate.h"

namespace OrvModel::Sntp {

namespace {

using Clock = std::chrono::steady_clock;

class UniqueFd {
 public:
  explicit UniqueFd(int fd) : m_nFd(fd) {}
  ~UniqueFd() {
    if (m_nFd >= 0) close(m_nFd);
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  int Get() const { return m_nFd; }

 private:
  int m_nFd;
};

// Shared between the caller and the look-up thread, so either may be the last to let go.
struct Lookup {
  std::mutex mutex;
  std::condition_variable done;
  bool bDone = false;
  std::vector<Address> vAddresses;
};

std::vector<Address> ResolveNow(const std::string& strHost) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_protocol = IPPROTO_UDP;
  addrinfo* pList = nullptr;
  std::vector<Address> vAddresses;
  if (getaddrinfo(strHost.c_str(), nullptr, &hints, &pList) != 0) return vAddresses;
  for (const addrinfo* p = pList; p != nullptr; p = p->ai_next) {
    if (p->ai_addr == nullptr || p->ai_addrlen > sizeof(sockaddr_storage)) continue;
    Address address;
    std::memcpy(&address.storage, p->ai_addr, p->ai_addrlen);
    address.nLength = static_cast<socklen_t>(p->ai_addrlen);
    vAddresses.push_back(address);
  }
  freeaddrinfo(pList);
  return vAddresses;
}

int ToPollMilliseconds(double fSeconds) { return fSeconds > 0 ? engine::SaturateCast<int>(fSeconds * 1000.0) : 0; }

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

std::vector<Address> getIPAddress(const std::string& strHost, double fTimeout) {
  if (!(fTimeout > 0)) return {};
  // getaddrinfo cannot be interrupted, and a resolver that gets no answer may take many
  // seconds; the look-up runs on its own thread so the caller's wait stays bounded.
  auto pLookup = std::make_shared<Lookup>();
  try {
    std::thread([pLookup, strHost] {
      std::vector<Address> vAddresses = ResolveNow(strHost);
      const std::lock_guard lock(pLookup->mutex);
      pLookup->vAddresses = std::move(vAddresses);
      pLookup->bDone = true;
      pLookup->done.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    return {};
  }
  std::unique_lock lock(pLookup->mutex);
  // Capped so that an unbounded deadline cannot overflow the clock's arithmetic.
  const auto wait = std::chrono::duration<double>(std::min(fTimeout, 86'400.0));
  if (!pLookup->done.wait_for(lock, wait, [&] { return pLookup->bDone; })) return {};
  return std::move(pLookup->vAddresses);
}

std::optional<Timestamp> getTime(const Address& address, uint16_t nPort, double fTimeout) {
  // The clock speaks IPv4 only; other addresses fail like an unreachable server.
  if (address.storage.ss_family != AF_INET || !(fTimeout > 0)) return std::nullopt;
  sockaddr_in target{};
  std::memcpy(&target, &address.storage, sizeof(target));
  target.sin_port = htons(nPort);

  const UniqueFd socketFd(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP));
  if (socketFd.Get() < 0) return std::nullopt;
  if (connect(socketFd.Get(), reinterpret_cast<const sockaddr*>(&target), sizeof(target)) != 0) return std::nullopt;

  Packet buffer = MakeRequest();
  if (send(socketFd.Get(), buffer.data(), buffer.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(buffer.size()))
    return std::nullopt;

  const Clock::time_point start = Clock::now();
  pollfd waitFor{socketFd.Get(), POLLIN, 0};
  for (;;) {
    const int nReady = poll(&waitFor, 1, ToPollMilliseconds(fTimeout - SecondsSince(start)));
    if (nReady > 0) break;
    if (nReady == 0 || errno != EINTR) return std::nullopt;
  }
  buffer.fill(0);
  const ssize_t nReceived = recv(socketFd.Get(), buffer.data(), buffer.size(), 0);
  if (nReceived < 0) return std::nullopt;
  return ReadTransmitTimestamp(buffer.data(), static_cast<size_t>(nReceived));
}

}  // namespace OrvModel::Sntp
