#include "app/online_service.h"

#include <algorithm>
#include <limits>

#include "data/data_manager.h"
#include "engine/core/engine.h"
#include "services/social/local_online_game_service.h"
#include "services/social/local_snapshot_picker.h"
#include "services/social/social_manager.h"
#include "services/social/social_port.h"

namespace app {

namespace {

class BattleSocial : public battle::ISocial {
 public:
  void SetLeaderBoardScore(const std::string& leaderboard, int64_t score) override {
    if (leaderboard.empty()) return;
    const int64_t fit = std::clamp<int64_t>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (OrvSocial::SocialManager* sm = OrvSocial::SocialManager::instance())
      sm->SetLeaderBoardScore(leaderboard, static_cast<int>(fit));
  }
};

}  // namespace

void StartOnlineService() {
  OrvSocial::SocialManager* sm = OrvSocial::SocialManager::instance();
  // In the window the player picks the snapshot; headless runs keep the scripted picks. Set
  // once: the manager (and its signed-in service) outlives the restarts.
  static bool serviceSet = false;
  engine::Engine* eng = engine::Engine::Current();
  if (sm && !serviceSet && eng && !eng->backend().headless()) {
    auto service = std::make_shared<OrvSocial::LocalOnlineGameService>();
    service->picker = std::make_shared<OrvSocial::LocalSnapshotPicker>();
    sm->SetService(std::move(service));
    serviceSet = true;
  }
  static const auto port = std::make_shared<OrvSocial::SocialPort>();
  if (DataManager* dm = DataManager::instance()) dm->ProgressPorts.social = port;
}

std::shared_ptr<battle::ISocial> MakeBattleSocial() { return std::make_shared<BattleSocial>(); }

}  // namespace app
