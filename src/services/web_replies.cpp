#include "services/web_replies.h"

#include <charconv>
#include <climits>
#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "framework/json/orv_json.h"

namespace OrvNetwork {

namespace {

// A member read through its text form as a decimal integer; absent is 0, anything else
// that is not a whole decimal number in range is nothing.
std::optional<int64_t> ReadAmount(const OrvModel::OrvJson& reply, const char* key, bool wide) {
  const auto it = reply.dict().find(key);
  if (it == reply.dict().end()) return 0;
  const std::optional<std::string> text = OrvModel::JsonToString(it->second);
  if (!text || text->empty()) return std::nullopt;
  int64_t value = 0;
  const char* end = text->data() + text->size();
  const auto [ptr, ec] = std::from_chars(text->data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  if (!wide && (value < INT32_MIN || value > INT32_MAX)) return std::nullopt;
  return value;
}

// A JSON object with an integer "result", and that result.
std::optional<std::pair<std::shared_ptr<const OrvModel::OrvJson>, int32_t>> ParseWithResult(std::string_view text) {
  auto json = OrvModel::OrvJson::ParseJson(text);
  const std::optional<int32_t> result = json ? json->TryGetInt32("result") : std::nullopt;
  if (!result) return std::nullopt;
  return std::make_pair(std::move(json), *result);
}

}  // namespace

std::optional<SignInReply> ParseSignInReply(std::string_view text) {
  const auto parsed = ParseWithResult(text);
  if (!parsed) return std::nullopt;
  const auto& [json, result] = *parsed;
  SignInReply reply;
  reply.result = result;
  if (json->HasKey("uuid")) reply.uuid = json->GetString("uuid");
  reply.purchased = json->TryGetInt32("purchased") == 1;
  reply.marketURL = json->GetString("marketURL");
  return reply;
}

std::optional<CouponReply> ParseCouponReply(std::string_view text) {
  const auto parsed = ParseWithResult(text);
  if (!parsed) return std::nullopt;
  const auto& [json, result] = *parsed;
  CouponReply reply;
  reply.result = result;
  if (reply.result != 1) return reply;
  for (size_t i = 0; i < kCouponGrants.size(); ++i) {
    const auto amount = ReadAmount(*json, kCouponGrants[i].key, kCouponGrants[i].grant == Grant::Gold);
    if (!amount) {
      engine::log::Error(std::string("Web_Coupon: the coupon reply's ") + kCouponGrants[i].key + " is not a number");
      return std::nullopt;
    }
    reply.amounts[i] = *amount;
  }
  return reply;
}

}  // namespace OrvNetwork
