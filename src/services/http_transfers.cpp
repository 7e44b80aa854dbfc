#include "services/http_transfers.h"

#include <curl/curl.h>

#include <mutex>

namespace OrvNetwork {

struct HttpTransfers::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;  // libcurl reads the POST body from here while the transfer runs
  char errorBuffer[CURL_ERROR_SIZE] = {};
  HttpOutcome outcome;

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  const size_t n = size * count;
  if (body->size() + n > HttpTransfers::kMaxReplyBytes) return 0;  // aborts the transfer
  body->append(data, n);
  return n;
}

bool IsWebAddress(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

}  // namespace

HttpTransfers::HttpTransfers() {
  GlobalInit();
  m_multi = curl_multi_init();
}

HttpTransfers::~HttpTransfers() {
  for (auto& [id, t] : m_transfers) curl_multi_remove_handle(static_cast<CURLM*>(m_multi), t->easy);
  m_transfers.clear();
  if (m_multi) curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

HttpTransfers::Id HttpTransfers::StartPost(const std::string& url, std::string body, const std::string& contentType) {
  if (!IsWebAddress(url)) return 0;
  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  if (!t->easy) return 0;
  t->body = std::move(body);
  t->headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
  // libcurl would add "Expect: 100-continue" to larger bodies; the server is asked nothing extra.
  t->headers = curl_slist_append(t->headers, "Expect:");
  curl_easy_setopt(t->easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(t->easy, CURLOPT_POST, 1L);
  curl_easy_setopt(t->easy, CURLOPT_POSTFIELDS, t->body.data());
  curl_easy_setopt(t->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
  curl_easy_setopt(t->easy, CURLOPT_HTTPHEADER, t->headers);
  return Start(std::move(t));
}

HttpTransfers::Id HttpTransfers::StartGet(const std::string& url) {
  if (!IsWebAddress(url)) return 0;
  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  if (!t->easy) return 0;
  curl_easy_setopt(t->easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(t->easy, CURLOPT_HTTPGET, 1L);
  return Start(std::move(t));
}

HttpTransfers::Id HttpTransfers::Start(std::unique_ptr<Transfer> t) {
  if (!m_multi) return 0;
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->outcome.strBody);
  if (curl_multi_add_handle(static_cast<CURLM*>(m_multi), e) != CURLM_OK) return 0;
  const Id id = m_nextId++;
  curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
  m_transfers.emplace(id, std::move(t));
  return id;
}

void HttpTransfers::Poll(long frame) {
  if (frame == m_lastPollFrame || !m_multi) return;
  m_lastPollFrame = frame;
  if (m_transfers.empty()) return;
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(m_multi), &running);
  CollectFinished();
}

void HttpTransfers::CollectFinished() {
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(m_multi), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    const auto it = m_transfers.find(static_cast<Id>(reinterpret_cast<uintptr_t>(priv)));
    if (it == m_transfers.end()) continue;
    Transfer& t = *it->second;
    HttpOutcome& o = t.outcome;
    o.bDone = true;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &o.nStatus);
    if (msg->data.result != CURLE_OK) {
      o.strError = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(msg->data.result);
      o.strBody.clear();
    } else if (o.nStatus < 200 || o.nStatus > 299) {
      // A server error page is no reply of the web API.
      o.strError = "HTTP status " + std::to_string(o.nStatus);
    }
    curl_multi_remove_handle(static_cast<CURLM*>(m_multi), t.easy);
  }
}

const HttpOutcome* HttpTransfers::Find(Id id) const {
  const auto it = m_transfers.find(id);
  return it == m_transfers.end() ? nullptr : &it->second->outcome;
}

void HttpTransfers::Dispose(Id id) {
  const auto it = m_transfers.find(id);
  if (it == m_transfers.end()) return;
  if (!it->second->outcome.bDone) curl_multi_remove_handle(static_cast<CURLM*>(m_multi), it->second->easy);
  m_transfers.erase(it);
}

}  // namespace OrvNetwork
