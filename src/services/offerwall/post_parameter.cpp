#include "services/offerwall/post_parameter.h"

#include <nlohmann/json.hpp>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "services/network_manager.h"

namespace OrvModel {

namespace {

// A JSON string; text that is not valid UTF-8 has its bad bytes replaced.
std::string Quoted(const std::string& s) {
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

PostParameter::PostParameter() : m_sb("{") {
  const DataManager* dm = DataManager::instance();
  addValue("app", CommonHeader::OfferwallAppName());
  addValue("os", "and");
  addValue("appVersion", CommonHeader::GameVersion);
  addValue("uuid", dm ? dm->UniqueID : std::string());
}

void PostParameter::Member(const std::string& key, const std::string& encodedValue) {
  if (m_finished) return;
  if (m_sb.size() > 1) m_sb += ',';
  m_sb += Quoted(key) + ':' + encodedValue;
}

void PostParameter::addValue(const std::string& key, const std::string& value) { Member(key, Quoted(value)); }
void PostParameter::addValue(const std::string& key, int value) { Member(key, std::to_string(value)); }

void PostParameter::finish() {
  if (m_finished) return;
  m_sb += '}';
  m_finished = true;
}

void PostParameter::MakeRequest(const std::string& URL, std::function<void(const OrvNetwork::HttpOutcome*)> done) {
  finish();
  OrvNetwork::NetworkManager* nm = OrvNetwork::NetworkManager::instance();
  if (!nm) {
    done(nullptr);
    return;
  }
  nm->Web_Post(URL, m_sb, kContentType, std::move(done));
}

}  // namespace OrvModel
