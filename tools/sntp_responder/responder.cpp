#include "sntp_responder/responder.h"

#include <array>
#include <cerrno>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sntp_responder {

namespace {

constexpr size_t kPacketSize = 48;

void WriteBigEndian32(uint8_t* p, uint32_t value) {
  p[0] = static_cast<uint8_t>(value >> 24);
  p[1] = static_cast<uint8_t>(value >> 16);
  p[2] = static_cast<uint8_t>(value >> 8);
  p[3] = static_cast<uint8_t>(value);
}

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

Responder::~Responder() { Stop(); }

bool Responder::Start(const std::string& strAddress, uint16_t nPort) {
  Stop();
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_port = htons(nPort);
  if (inet_pton(AF_INET, strAddress.c_str(), &local.sin_addr) != 1) return false;

  m_nSocket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
  socklen_t nLength = sizeof(local);
  if (m_nSocket < 0 || bind(m_nSocket, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0 ||
      getsockname(m_nSocket, reinterpret_cast<sockaddr*>(&local), &nLength) != 0 ||
      pipe2(m_nStopPipe, O_CLOEXEC) != 0) {
    Stop();
    return false;
  }
  m_nPort = ntohs(local.sin_port);
  m_nRequests = 0;
  m_worker = std::thread(&Responder::Run, this);
  return true;
}

void Responder::Stop() {
  if (m_worker.joinable()) {
    const char cStop = 1;
    (void)!write(m_nStopPipe[1], &cStop, 1);
    m_worker.join();
  }
  CloseFd(m_nSocket);
  CloseFd(m_nStopPipe[0]);
  CloseFd(m_nStopPipe[1]);
  m_nPort = 0;
}

void Responder::SetBehaviour(const Behaviour& behaviour) {
  const std::lock_guard lock(m_mutex);
  m_behaviour = behaviour;
}

void Responder::Answer(uint32_t nSeconds, uint32_t nFraction) {
  SetBehaviour({Mode::Answer, nSeconds, nFraction, 0, {}});
}

void Responder::Silent() { SetBehaviour({Mode::Silent, 0, 0, 0, {}}); }

void Responder::ShortReply(size_t nBytes) {
  SetBehaviour({Mode::ShortReply, 0, 0, nBytes < kPacketSize ? nBytes : kPacketSize - 1, {}});
}

void Responder::AnswerLate(uint32_t nSeconds, uint32_t nFraction, std::chrono::milliseconds delay) {
  SetBehaviour({Mode::Late, nSeconds, nFraction, 0, delay});
}

std::vector<uint8_t> Responder::LastRequest() const {
  const std::lock_guard lock(m_mutex);
  return m_vLastRequest;
}

bool Responder::StopRequestedWithin(std::chrono::milliseconds delay) const {
  pollfd stop{m_nStopPipe[0], POLLIN, 0};
  const int nReady = poll(&stop, 1, static_cast<int>(delay.count()));
  return nReady != 0 && !(nReady < 0 && errno == EINTR);
}

void Responder::Run() {
  std::array<uint8_t, 512> request{};
  for (;;) {
    pollfd waitFor[2] = {{m_nSocket, POLLIN, 0}, {m_nStopPipe[0], POLLIN, 0}};
    if (poll(waitFor, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (waitFor[1].revents != 0) return;
    sockaddr_in from{};
    socklen_t nFromLength = sizeof(from);
    const ssize_t nReceived =
        recvfrom(m_nSocket, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from), &nFromLength);
    if (nReceived < 0) continue;

    Behaviour behaviour;
    {
      const std::lock_guard lock(m_mutex);
      m_vLastRequest.assign(request.begin(), request.begin() + nReceived);
      behaviour = m_behaviour;
    }
    ++m_nRequests;

    if (behaviour.eMode == Mode::Silent) continue;
    if (behaviour.eMode == Mode::Late && StopRequestedWithin(behaviour.delay)) return;

    std::array<uint8_t, kPacketSize> reply{};
    reply[0] = 0x1C;  // leap indicator 0, version 3, mode 4 (server)
    reply[1] = 1;     // stratum: primary reference
    WriteBigEndian32(reply.data() + 40, behaviour.nSeconds);
    WriteBigEndian32(reply.data() + 44, behaviour.nFraction);
    const size_t nSize = behaviour.eMode == Mode::ShortReply ? behaviour.nShortBytes : reply.size();
    sendto(m_nSocket, reply.data(), nSize, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&from), nFromLength);
  }
}

}  // namespace sntp_responder
