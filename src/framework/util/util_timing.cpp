// Timed moves and scalings, and the ring of delayed callbacks, all on real time.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/util/timed_line.h"
#include "framework/util/util.h"

namespace {

float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

// The end of a move raises Complete once for the subscribers it has then.
std::function<void()> RaiseComplete(Util* util) {
  return [u = engine::MakeHandle(util)] {
    if (Util* x = u.get(); x && !x->Complete.Empty()) x->Complete.InvokeOnce();
  };
}

bool OwnerAlive(const engine::Handle<engine::Component>& owner) {
  const engine::Component* c = owner.get();
  return c && c->gameObject() && !c->gameObject()->destroyRequested();
}

}  // namespace

namespace framework {

engine::Routine TimedLine(engine::Handle<engine::GameObject> target, float mTime,
                          std::function<void(engine::GameObject*, float)> place,
                          std::function<void(engine::GameObject*)> finish, std::function<void()> ended) {
  const float start = Now();
  float percent = (Now() - start) / mTime;
  while (percent < 1) {
    percent = (Now() - start) / mTime;
    if (engine::GameObject* g = target.get()) place(g, percent);
    co_await engine::NextFrame();
  }
  if (engine::GameObject* g = target.get()) finish(g);
  if (ended) ended();
}

engine::Routine MoveInPlane(engine::Handle<engine::GameObject> target, engine::Vec2 startPosition,
                            engine::Vec2 endPosition, float mTime, std::function<void()> ended) {
  const engine::Vec2 d = startPosition - endPosition;
  return TimedLine(
      std::move(target), mTime,
      [startPosition, d](engine::GameObject* g, float p) {
        g->SetLocalPosition({startPosition.x - d.x * p, startPosition.y - p * d.y, 0});
      },
      [endPosition](engine::GameObject* g) {
        g->SetLocalPosition({endPosition.x, endPosition.y, 0});
      },
      std::move(ended));
}

}  // namespace framework

double Util::GetTimePercent(OrvModel::DateTime startTime, double endTime) {
  const int64_t nowTicks = engine::Time::UtcNowMillis() * OrvModel::kTicksPerMillisecond + OrvModel::kUnixEpochTicks;
  const double seconds =
      static_cast<double>(nowTicks - startTime.Ticks) / static_cast<double>(OrvModel::kTicksPerSecond);
  return seconds / endTime;
}

double Util::GetTimePercent(float startTime, double endTime) {
  return static_cast<double>(Now() - startTime) / endTime;
}

engine::Routine Util::MoveToPosition(engine::GameObject* MoveObject, engine::Vec2 startPosition,
                                     engine::Vec2 endPosition, float mTime) {
  return framework::MoveInPlane(engine::MakeHandle(MoveObject), startPosition, endPosition, mTime, RaiseComplete(this));
}

engine::Routine Util::ScaleToScale(engine::GameObject* MoveObject, engine::Vec2 startScale, engine::Vec2 endScale,
                                   float mTime) {
  const engine::Vec2 d = startScale - endScale;
  return framework::TimedLine(
      engine::MakeHandle(MoveObject), mTime,
      [startScale, d](engine::GameObject* g, float p) {
        g->SetLocalScale({startScale.x - d.x * p, startScale.y - p * d.y, 0});
      },
      [endScale](engine::GameObject* g) {
        g->SetLocalScale({endScale.x, endScale.y, 0});
      },
      RaiseComplete(this));
}

engine::Routine Util::MoveToPositionZ(engine::GameObject* MoveObject, engine::Vec3 startPosition,
                                      engine::Vec3 endPosition, float mTime) {
  const engine::Vec2 d{startPosition.x - endPosition.x, startPosition.y - endPosition.y};
  return framework::TimedLine(
      engine::MakeHandle(MoveObject), mTime,
      [startPosition, d](engine::GameObject* g, float p) {
        g->SetLocalPosition({startPosition.x - d.x * p, startPosition.y - p * d.y, startPosition.z});
      },
      [endPosition](engine::GameObject* g) { g->SetLocalPosition(endPosition); }, RaiseComplete(this));
}

void Util::WaitAfterCallback(float waitTime, WaitCompleteDelegate del) {
  RegisterWait(waitTime, WaitSlot{std::move(del), {}, false, true});
}

void Util::WaitAfterCallback(float waitTime, engine::Component* owner, WaitCompleteDelegate del) {
  RegisterWait(waitTime, WaitSlot{std::move(del), engine::MakeHandle(owner), true, true});
}

void Util::RegisterWait(float waitTime, WaitSlot slotContent) {
  if (WaitDelegateTicketNumber >= WaitDelegateCount || WaitDelegateTicketNumber < 0) WaitDelegateTicketNumber = 0;
  const size_t slot = TakeWaitSlot();
  WaitComplete[slot] = std::move(slotContent);
  StartCoroutine(WaitAfterCallbackRoutine(waitTime, slot), "WaitAfterCallback");
  WaitDelegateTicketNumber += 1;
}

size_t Util::TakeWaitSlot() {
  const size_t ticket = static_cast<size_t>(WaitDelegateTicketNumber);
  // The slot in turn, else the next free one of the ring, else one beyond it.
  for (size_t i = 0; i < static_cast<size_t>(WaitDelegateCount); ++i) {
    const size_t slot = (ticket + i) % WaitDelegateCount;
    if (!WaitComplete[slot].pending) return slot;
  }
  for (size_t slot = WaitDelegateCount; slot < WaitComplete.size(); ++slot)
    if (!WaitComplete[slot].pending) return slot;
  engine::log::Warning("Util: more than " + std::to_string(WaitComplete.size()) + " delayed callbacks are waiting");
  WaitComplete.emplace_back();
  return WaitComplete.size() - 1;
}

int32_t Util::PendingWaitCallbacks() const {
  return static_cast<int32_t>(
      std::count_if(WaitComplete.begin(), WaitComplete.end(), [](const WaitSlot& s) { return s.pending; }));
}

engine::Routine Util::WaitAfterCallbackRoutine(float waitTime, size_t ticketNumber) {
  const float start = Now();
  while (Now() - start < waitTime) co_await engine::NextFrame();
  WaitSlot fired = std::move(WaitComplete[ticketNumber]);
  WaitComplete[ticketNumber] = WaitSlot{};
  if (fired.callback && (!fired.owned || OwnerAlive(fired.owner))) fired.callback();
}
