#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/ui/format.h"
#include "framework/json/orv_json_writer.h"
#include "framework/popup/indicator.h"
#include "framework/popup/popup_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/existing_data_manager.h"
#include "services/network_manager.h"
#include "services/web_replies.h"
#include "services/web_requests.h"

using namespace DefineEnum;

namespace OrvNetwork {

namespace {

std::string Text(const std::string& key) {
  auto* texts = OrvTextLanguage::TextManager::instance();
  return texts ? texts->GetText(key) : std::string();
}

void ShowMessage(const std::string& key) {
  if (auto* popups = OrvPopup::PopupManager::instance()) popups->CreateTextPopup(Text(key), PopupAddType::Overlap);
}

}  // namespace

std::string Web_Coupon::GetURL() { return WebAddress("sign/coupon"); }

std::string Web_Coupon::Request() {
  const DataManager* dm = framework::ExistingDataManager();
  OrvModel::OrvJsonWriter json = RequestHead();
  json.Add("uuid", dm ? dm->UniqueID : std::string());
  json.Add("CouponCode", couponText);
  return json.Finish();
}

void Web_Coupon::Receive(int nResultCode, const std::string& strResult, const std::string& /*strError*/) {
  if (Indicator* indicator = Indicator::instance()) indicator->SetIndicator(false);
  if (nResultCode == -1) {
    ShowMessage("Common_NetworkError");
    return;
  }
  const std::optional<CouponReply> reply = ParseCouponReply(strResult);
  if (!reply) {
    engine::log::Error("Web_Coupon: the coupon reply is not readable");
    return;
  }
  if (reply->result == -2) {
    ShowMessage("Coupon_NotCouponText");
    return;
  }
  if (reply->result != 1) return;
  DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;

  std::string message;
  int32_t wave = 0;
  for (size_t i = 0; i < kCouponGrants.size(); ++i) {
    const GrantMember& g = kCouponGrants[i];
    const int64_t n = reply->amounts[i];
    if (n <= 0) continue;
    const auto n32 = static_cast<int32_t>(n);
    switch (g.grant) {
      case Grant::Gold: dm->StoreAndAchievAddGold(n); break;
      case Grant::Stone: dm->AddMagicStone(n32, 0); break;
      case Grant::Material: dm->AddDropItem(g.kind, n32); break;
      case Grant::Buff: dm->UseBuffItem(static_cast<StoreBuffType>(g.kind), n32, false); break;
      case Grant::Rune: dm->AddRune(static_cast<RuneType>(g.kind), n32); break;
      case Grant::Ticket: dm->AddTicket(n32, true); break;
      case Grant::Wave: wave = n32; continue;  // after the grants' lines
    }
    message += engine::ui::FormatList(Text(g.textKey), {n}) + "\n";
  }
  message += "\n" + Text("Coupon_GetText");
  if (wave > 0) {
    dm->GoGameWave(wave);
    dm->m_nLastPlayWave = wave;
    dm->Storyinitialize();
    dm->CouponStoryComplete();
    dm->NotSaveFlag = false;
    dm->SaveDataFile();
    m_bResetFlag = true;
    message += "\n\n" + Text("Coupon_RebootText");
  }
  const NetworkManager* nm = NetworkManager::instance();
  if (nm && nm->CouponResultWindow) {
    nm->CouponResultWindow->ShowCouponResult(message, m_bResetFlag);
    return;
  }
  // Without a result window (tests of the request alone) the message shows in the text window.
  if (auto* popups = OrvPopup::PopupManager::instance()) popups->CreateTextPopup(message, PopupAddType::Overlap);
}

}  // namespace OrvNetwork
