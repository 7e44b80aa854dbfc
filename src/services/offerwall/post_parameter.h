#pragma once
// The JSON body of the offer wall's reward request: "app", "os", "appVersion" and "uuid"
// in this order, then whatever addValue appends.
#include <cstdint>
#include <functional>
#include <string>

#include "services/http_transfers.h"

namespace OrvModel {

class PostParameter {
 public:
  static constexpr const char* kContentType = "application/json";

  PostParameter();
  void addValue(const std::string& key, const std::string& value);
  void addValue(const std::string& key, int value);
  // Closes the object; further members are refused.
  void finish();
  // Closes the object and POSTs it (UTF-8, "Content-Type: application/json") through the
  // web client; finish gets the outcome once, null for no network or no answer within 5 s.
  void MakeRequest(const std::string& URL, std::function<void(const OrvNetwork::HttpOutcome*)> done);

  const std::string& text() const { return m_sb; }

 private:
  void Member(const std::string& key, const std::string& encodedValue);

  std::string m_sb;
  bool m_finished = false;
};

}  // namespace OrvModel
