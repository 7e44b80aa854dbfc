#include "data/common_header.h"
#include "data/data_manager.h"
#include "data/save/unique_id.h"
#include "data/store_address.h"
#include "engine/core/log.h"
#include "framework/json/orv_json_writer.h"
#include "framework/popup/popup_manager.h"
#include "framework/util/existing_data_manager.h"
#include "services/network_manager.h"
#include "services/web_replies.h"
#include "services/web_requests.h"

using DefineEnum::OrvCountryCode;

namespace OrvNetwork {

std::optional<std::string> SignInCountry(const std::string& mCountryCode, OrvCountryCode eCountryCode) {
  if (!mCountryCode.empty()) return mCountryCode;
  switch (eCountryCode) {
    case OrvCountryCode::US: return "us";
    case OrvCountryCode::FR: return "fr";
    case OrvCountryCode::ES: return "es";
    case OrvCountryCode::KR: return "ko";
    case OrvCountryCode::JP: return "jp";
    case OrvCountryCode::CN: return "cn";
    case OrvCountryCode::TW: return "tw";
    default: return std::nullopt;
  }
}

std::string Web_RegistPushToken::GetURL() { return WebAddress("sign/sign"); }

std::string Web_RegistPushToken::Request() {
  const DataManager* dm = framework::ExistingDataManager();
  OrvModel::OrvJsonWriter json = RequestHead();
  if (!dm) return json.Finish();
  if (!dm->UniqueID.empty()) json.Add("uuid", dm->UniqueID);
  json.Add("token", dm->m_strToken);
  if (auto country = SignInCountry(dm->mCountryCode, dm->m_eCountryCode)) json.Add("country", *country);
  return json.Finish();
}

void Web_RegistPushToken::Receive(int nResultCode, const std::string& strResult, const std::string& /*strError*/) {
  DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  if (nResultCode == -1) {
    dm->bSignFlag = true;
    return;
  }
  engine::log::Debug("strResult : " + strResult);
  const std::optional<SignInReply> reply = ParseSignInReply(strResult);
  if (!reply) {
    // A reply the game cannot read must not hold back the touch to start.
    engine::log::Error("Web_RegistPushToken: the sign-in reply is not readable");
    dm->bSignFlag = true;
    return;
  }
  if (reply->result == 1) {
    if (data::IsOpenableStoreAddress(reply->marketURL)) {
      dm->marketURL = reply->marketURL;
    } else {
      dm->marketURL.clear();
      engine::log::Error("Web_RegistPushToken: the update address is refused");
    }
    if (auto* popups = OrvPopup::PopupManager::instance())
      if (!popups->CreatePopup(DefineEnum::PopupType::AppUpdatePopup, DefineEnum::PopupAddType::Overlap))
        dm->bSignFlag = true;  // no notice to close: the player goes on with this version
    return;
  }
  dm->bSignFlag = true;
  if (reply->result != 0) return;
  if (reply->uuid) data::ApplyStoredUniqueID(*reply->uuid, dm->UniqueID);
  if (reply->purchased) dm->PurchaseFlag = true;
}

}  // namespace OrvNetwork
