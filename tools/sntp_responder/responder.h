#pragma once
// A stand-in time server on a loopback UDP port, for tests of the network clock. It answers
// each request in the way it is told: with a given time, not at all, too short, or late.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sntp_responder {

class Responder {
 public:
  Responder() = default;
  ~Responder();
  Responder(const Responder&) = delete;
  Responder& operator=(const Responder&) = delete;

  // Binds strAddress:nPort (0 picks a free port) and starts answering. False when the bind fails.
  bool Start(const std::string& strAddress = "127.0.0.1", uint16_t nPort = 0);
  void Stop();
  // The bound port; 0 before Start.
  uint16_t Port() const { return m_nPort; }

  // How to meet the next requests (answering with 1900-01-01 until told otherwise).
  void Answer(uint32_t nSeconds, uint32_t nFraction);
  void Silent();
  void ShortReply(size_t nBytes = 47);
  void AnswerLate(uint32_t nSeconds, uint32_t nFraction, std::chrono::milliseconds delay);

  int RequestCount() const { return m_nRequests.load(); }
  std::vector<uint8_t> LastRequest() const;

 private:
  enum class Mode { Answer, Silent, ShortReply, Late };
  struct Behaviour {
    Mode eMode = Mode::Answer;
    uint32_t nSeconds = 0;
    uint32_t nFraction = 0;
    size_t nShortBytes = 0;
    std::chrono::milliseconds delay{0};
  };

  void Run();
  void SetBehaviour(const Behaviour& behaviour);
  // Waits for the stop signal; true when it came within the delay.
  bool StopRequestedWithin(std::chrono::milliseconds delay) const;

  int m_nSocket = -1;
  int m_nStopPipe[2] = {-1, -1};
  uint16_t m_nPort = 0;
  std::thread m_worker;
  mutable std::mutex m_mutex;
  Behaviour m_behaviour;
  std::vector<uint8_t> m_vLastRequest;
  std::atomic<int> m_nRequests{0};
};

}  // namespace sntp_responder
