#include "services/offerwall/orv_offerwall.h"

#include <optional>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/format.h"
#include "framework/json/orv_json.h"
#include "framework/popup/popup_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/persistent_singleton.h"
#include "services/offerwall/local_offerwall_service.h"
#include "services/offerwall/post_parameter.h"

namespace Model {

std::shared_ptr<IOfferwallPlacement> OrvOfferwall::MagicStonePlacement;
bool OrvOfferwall::m_bIsRequesting = false;
bool OrvOfferwall::applicationIsQuitting = false;

namespace {

struct Statics {
  engine::Handle<OrvOfferwall> instance;
  std::shared_ptr<IOfferwallService> service;
  engine::RoutineHandle pump;
};

Statics& S() {
  static Statics s;
  return s;
}

}  // namespace

OrvOfferwall* OrvOfferwall::Instance() {
  if (applicationIsQuitting) return nullptr;
  return framework::FindOrCreate(S().instance, "OrvOfferwall", false);
}

bool OrvOfferwall::HasInstance() { return static_cast<bool>(S().instance.get()); }
bool OrvOfferwall::IsDestroyed() { return !HasInstance(); }

void OrvOfferwall::OnDestroy() { applicationIsQuitting = true; }

void OrvOfferwall::SetService(std::shared_ptr<IOfferwallService> service) { S().service = std::move(service); }

IOfferwallService& OrvOfferwall::Service() {
  if (!S().service) S().service = std::make_shared<LocalOfferwallService>();
  return *S().service;
}

void OrvOfferwall::ResetStatics() {
  S() = Statics();
  MagicStonePlacement.reset();
  m_bIsRequesting = false;
  applicationIsQuitting = false;
}

std::string OrvOfferwall::ServerURL() { return CommonHeader::commonURL(); }
std::string OrvOfferwall::OfferwallURL() { return CommonHeader::commonURL() + kRewardPath; }

engine::Routine OrvOfferwall::PumpEvents() {
  while (true) {
    Service().DispatchEvents();
    co_await engine::NextFrame();
  }
}

void OrvOfferwall::Init() {
  Instance();
  engine::log::Info("offer wall: connecting");
  DataManager* dm = DataManager::instance();
  if (dm && !S().pump.running()) S().pump = dm->StartCoroutine(PumpEvents(), "OfferwallEvents");
  IOfferwallService& service = Service();
  // Added again at every battle start, as the service keeps every handler it is given.
  service.AddContentDismissedHandler(&OrvOfferwall::OnContentDismissed);
  service.AddConnectSucceededHandler(&OrvOfferwall::OnConnectSucceeded);
  service.Connect(CommonHeader::OfferwallKey());
  MagicStonePlacement = service.CreatePlacement(kPlacementName);
}

void OrvOfferwall::OnConnectSucceeded() {
  engine::log::Info("offer wall: connected");
  if (const DataManager* dm = DataManager::instance()) Service().SetUserId(dm->UniqueID);
  if (MagicStonePlacement) MagicStonePlacement->RequestContent();
}

void OrvOfferwall::ShowOfferwall() {
  if (!MagicStonePlacement) return;
  if (MagicStonePlacement->IsContentReady()) MagicStonePlacement->ShowContent();
  else MagicStonePlacement->RequestContent();
  // Time in the wall is not time away from the game.
  if (DataManager* dm = DataManager::instance()) dm->AdsBackgroundFlag = true;
}

void OrvOfferwall::OnContentDismissed() {
  engine::log::Info("offer wall: dismissed");
  if (MagicStonePlacement) MagicStonePlacement->RequestContent();
  if (DataManager* dm = DataManager::instance()) dm->StartCoroutine(requestRewards(OfferwallURL(), true), "requestRewards");
}

engine::Routine OrvOfferwall::requestRewards(std::string URL, bool isPost) {
  if (m_bIsRequesting) co_return;
  if (!isPost) {
    engine::log::Warning("offer wall: only the POST reward request is served");
    co_return;
  }
  m_bIsRequesting = true;
  struct Reply {
    bool finished = false;
    std::optional<OrvNetwork::HttpOutcome> outcome;
  };
  auto reply = std::make_shared<Reply>();
  engine::log::Info("offer wall: reward request to " + URL);
  std::function<void(const OrvNetwork::HttpOutcome*)> received = [reply](const OrvNetwork::HttpOutcome* done) {
    if (done) reply->outcome = *done;
    reply->finished = true;
  };
  OrvModel::PostParameter body;
  body.MakeRequest(URL, std::move(received));
  // The web client gives up after 5 s of real time; a later reply is never seen.
  while (!reply->finished) co_await engine::NextFrame();
  if (reply->outcome && reply->outcome->strError.empty()) {
    const auto json = OrvModel::OrvJson::ParseJson(reply->outcome->strBody);
    const int32_t rewards = json ? json->GetInt32("rewards") : -1;
    if (json && json->HasKey("result") && json->GetInt32("result") == 0 && rewards > 0) {
      if (DataManager* dm = DataManager::instance()) dm->AddMagicStone(rewards, 1);
      OrvTextLanguage::TextManager* tm = OrvTextLanguage::TextManager::instance();
      if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance())
        pm->CreateToast(engine::ui::FormatList(tm ? tm->GetText("OfferwallText") : "OfferwallText", {rewards}));
      engine::log::Info("offer wall: " + std::to_string(rewards) + " magic stones credited");
    }
  }
  m_bIsRequesting = false;
}

}  // namespace Model
