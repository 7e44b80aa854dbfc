#pragma once
// The HTTP transfers of the web API on libcurl's multi interface: started at once, driven
// without blocking by one Poll per frame on the main thread, read and disposed by their
// starters. Replies are outside input: bodies are capped, and only http and https are spoken
// (no redirects are followed).
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace OrvNetwork {

struct HttpOutcome {
  bool bDone = false;
  long nStatus = 0;      // the HTTP status, 0 when no reply came
  std::string strBody;   // the reply text
  std::string strError;  // empty when the transfer ended with a 2xx reply
};

class HttpTransfers {
 public:
  static constexpr std::size_t kMaxReplyBytes = 1 << 20;
  using Id = uint64_t;

  HttpTransfers();
  ~HttpTransfers();
  HttpTransfers(const HttpTransfers&) = delete;
  HttpTransfers& operator=(const HttpTransfers&) = delete;

  // A POST of body with the one header "Content-Type: contentType"; 0 when it cannot start.
  Id StartPost(const std::string& url, std::string body, const std::string& contentType);
  // A plain GET; 0 when it cannot start.
  Id StartGet(const std::string& url);
  // Moves every transfer on without waiting; a second call in the same frame does nothing.
  void Poll(long frame);
  // The transfer's state; null for an unknown or disposed id.
  const HttpOutcome* Find(Id id) const;
  // Abandons (when still running) and frees the transfer.
  void Dispose(Id id);
  std::size_t running() const { return m_transfers.size(); }

 private:
  struct Transfer;
  Id Start(std::unique_ptr<Transfer> transfer);
  void CollectFinished();

  void* m_multi = nullptr;  // CURLM*
  std::map<Id, std::unique_ptr<Transfer>> m_transfers;
  Id m_nextId = 1;
  long m_lastPollFrame = -1;
};

}  // namespace OrvNetwork
