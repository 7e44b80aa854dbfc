#pragma once
// The two web API requests: the sign-in of the title scene (Web_RegistPushToken, "sign/sign")
// and the coupon of the coupon popup (Web_Coupon, "sign/coupon"). Their bodies are JSON
// objects with members in a fixed order; their replies are outside input and checked
// before anything of the player's state changes.
#include <cstdint>
#include <optional>
#include <string>

#include "data/define_enum.h"
#include "framework/json/orv_json_writer.h"
#include "services/network_base.h"

namespace OrvNetwork {

inline constexpr const char* kAppName = "quillbarrow";
inline constexpr const char* kOsName = "and";

// DefaultURL + path; path alone while no NetworkManager exists.
std::string WebAddress(const char* path);
// A request body's first members: "app", "os", "AppVersion".
OrvModel::OrvJsonWriter RequestHead();

// The sign-in request's "country": the Android side's text when it sent one, else the
// language's code ("ko" for Korean); nothing for no language.
std::optional<std::string> SignInCountry(const std::string& mCountryCode, DefineEnum::OrvCountryCode eCountryCode);

class Web_RegistPushToken : public NetworkBase {
 public:
  using NetworkBase::NetworkBase;
  std::string GetURL() override;
  std::string Request() override;
  // Signs in on every outcome but a reply asking for an update ("result" 1).
  void Receive(int nResultCode, const std::string& strResult, const std::string& strError) override;
};

class Web_Coupon : public NetworkBase {
 public:
  using NetworkBase::NetworkBase;
  std::string GetURL() override;
  std::string Request() override;
  void Receive(int nResultCode, const std::string& strResult, const std::string& strError) override;

  std::string couponText;
  bool resetFlag() const { return m_bResetFlag; }

 private:
  bool m_bResetFlag = false;
};

}  // namespace OrvNetwork
