/*
 * Adds the house extras to a card as it comes, lies on display and leaves. OnCardMoment is the
 * entry point: a coming card gets its text style and perhaps a notice, a timed card on display
 * gets a countdown ring, and a leaving card has its ring stopped. Ring and notice are added from
 * their layouts when first needed and found again by node name. After that their own Update
 * methods run them against the engine clock.
 */
#include "house/card_decor.h"

#include <algorithm>
#include <cmath>

#include "content/language_manager.h"
#include "core/audio_emitter.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "games/card_side.h"
#include "house/card_mixer.h"
#include "house/house_settings.h"

namespace house {
namespace {
constexpr const char* kRingLayout = "layouts/house/timer_ring.json";
constexpr const char* kNoticeLayout = "layouts/house/notice.json";
// Added looks its nodes up by these names, so the layouts' nodes must carry them; otherwise each
// call would add another copy.
constexpr const char* kRingNode = "houseTimer";
constexpr const char* kNoticeNode = "houseNotice";
// The ring on the text side, right of the target badge, clear of the text.
constexpr glm::vec3 kRingAt{206.0f, -316.0f, 0.0f};

// Gives the key under which notices are looked up. Mystery shares Truth's and Mission shares
// Dare's; null, as for Trouble, means the card takes no notice.
const char* ListOf(Card c) {
  switch (c) {
    case Card::Truth:
    case Card::Mystery:
      return "truth";
    case Card::Dare:
    case Card::Mission:
      return "dare";
    case Card::Go:
      return "go";
    case Card::Battle:
      return "battle";
    default:
      return nullptr;
  }
}

bool Timed(Card c) {
  return c == Card::Dare || c == Card::Mission || c == Card::Battle;
}

// Reuses the child of that name if there is one, else adds the layout under the parent. A layout
// that fails to load is logged and gives null, so callers must test the result.
template <typename T>
T* Added(engine::Screen& screen, engine::Node& parent, const char* name, const char* layout) {
  if (engine::Node* n = parent.FindChild(name)) return screen.BehaviourOn<T>(n);
  std::string error;
  engine::Node* n = engine::Layout::AddToScreen(screen, parent, layout, &error);
  if (!n) {
    engine::Log::Write("Can not add " + std::string(layout) + ": " + error);
    return nullptr;
  }
  return screen.BehaviourOn<T>(n);
}

// With make false it only looks, so stopping a ring never creates one. A card without a back side
// has no ring.
CardTimer* RingOf(const CardMoment& m, bool make) {
  if (!m.backSide) return nullptr;
  if (!make && !m.backSide->FindChild(kRingNode)) return nullptr;
  CardTimer* ring = Added<CardTimer>(m.owner.screen(), *m.backSide, kRingNode, kRingLayout);
  if (ring) ring->node().position = kRingAt;
  return ring;
}
}  // namespace

// Sets the style both ways, so a card dressed for easy reading goes back to the written style once
// the setting is off.
void DressForEasyReading(const CardMoment& m) {
  if (CardSide* side = CardSide::Of(m.owner.screen(), m.backSide))
    side->Select(HouseSettings::EasyRead() ? CardSide::Style::EasyRead : CardSide::Style::Written);
}

void OnCardMoment(const CardMoment& m) {
  auto& lm = LanguageManager::GetInstance();
  const Game game = lm.GetGame();
  switch (m.phase) {
    case CardMoment::Phase::Coming: {
      DressForEasyReading(m);
      // The same card may still carry a ring from its last showing, which must not run on as it
      // comes again.
      if (CardTimer* ring = RingOf(m, false)) ring->Stop();
      const char* list = ListOf(m.card);
      // The notice hangs on the screen's root, not on the card, so it does not move with it. A
      // second notice reuses the node and replaces the first.
      std::string notice = list ? TakeNotice(game, list, lm.GetActiveLanguage()) : std::string();
      if (!notice.empty())
        if (auto* n = Added<HouseNotice>(m.owner.screen(), m.owner.screen().Root(), kNoticeNode,
                                         kNoticeLayout))
          n->Say(notice);
      break;
    }
    case CardMoment::Phase::OnDisplay: {
      // Zero or less means the game has no timer.
      const int seconds = HouseSettings::TimerSeconds(game);
      if (seconds > 0 && Timed(m.card))
        if (CardTimer* ring = RingOf(m, true)) ring->Run(float(seconds), m.audio);
      break;
    }
    case CardMoment::Phase::Leaving:
      if (CardTimer* ring = RingOf(m, false)) ring->Stop();
      break;
  }
}

// ---------------------------------------------------------------- timer
void CardTimer::Bind(engine::FieldBinder& b) {
  // The seconds label must be in the layout; a missing tick is simply skipped by Show.
  b.Attached("seconds", seconds);
  for (int i = 0; i < kTicks; ++i) b.Attached("tick" + std::to_string(i), ticks_[size_t(i)]);
}

// Keeps the end time instead of counting frames down, so uneven frames add no drift. The audio
// emitter is borrowed, may be null and must outlive the countdown.
void CardTimer::Run(float secs, AudioEmitter* audio) {
  audio_ = audio;
  total_ = secs;
  end_ = engine::Time::Now() + secs;
  // Marks that no second has been seen yet, so the first Update makes no sound even when the run
  // starts within the last seconds.
  lastWhole_ = -1;
  running_ = true;
  node().SetActive(true);
  engine::Log::Write("Timer runs for " + std::to_string(int(secs)) + " seconds");
  Show(secs);
}

void CardTimer::Stop() {
  running_ = false;
  node().SetActive(false);
}

// Rounds up, so 4.2 seconds left reads as 5. The epsilon keeps a value a hair above 3 from reading
// as 4.
int CardTimer::SecondsLeft() const {
  const double left = std::max(0.0, end_ - engine::Time::Now());
  return int(std::ceil(left - engine::kTimeEpsilon));
}

void CardTimer::Show(double left) {
  // The lit share is rounded up: with 10 of 30 seconds left, a third of the ticks stay on. A total
  // of zero lights none and avoids the division.
  const int lit = total_ > 0.0 ? int(std::ceil(left / total_ * kTicks - 1e-6)) : 0;
  const bool warn = left <= double(kWarnSeconds) + engine::kTimeEpsilon;
  // Sun while there is time; Pink for the last seconds (on a White tick picture).
  const glm::vec4 sun{1.0f, 0.761f, 0.102f, 1.0f}, pink{1.0f, 0.310f, 0.545f, 1.0f};
  for (int i = 0; i < kTicks; ++i)
    if (ticks_[size_t(i)]) {
      ticks_[size_t(i)]->enabled = i < lit;
      ticks_[size_t(i)]->color = warn ? pink : sun;
    }
  seconds->SetAndCommit(std::to_string(int(std::ceil(left - engine::kTimeEpsilon))));
}

// Sounds follow a change of the whole second, not the frame: going from 5.3 to 4.9 left turns 6
// into 5 and ticks once. A long frame that skips several seconds makes one sound.
void CardTimer::Update() {
  if (!running_) return;
  const double left = std::max(0.0, end_ - engine::Time::Now());
  const int whole = int(std::ceil(left - engine::kTimeEpsilon));
  // A tick as each of the last five seconds begins, the end sound at zero.
  if (lastWhole_ >= 0 && whole != lastWhole_) {
    if (whole == 0) {
      engine::Log::Write("Timer ran out");
      if (audio_) audio_->Play(kEndClip);
    } else if (whole <= kWarnSeconds && audio_) {
      audio_->Play(kTickClip);
    }
  }
  lastWhole_ = whole;
  Show(left);
  if (whole == 0) running_ = false;  // the ring stays at zero until the card goes
}

// ---------------------------------------------------------------- notice
void HouseNotice::Bind(engine::FieldBinder& b) {
  b.Attached("text", text);
}

// Saying a new line while one is up replaces the text and starts the full time again.
void HouseNotice::Say(const std::string& line) {
  text->SetAndCommit(line);
  node().SetActive(true);
  until_ = engine::Time::Now() + kSeconds;
  engine::Log::Write("Notice: " + line);
}

// A negative until_ means there is nothing to hide, so the node is switched off once for each
// notice.
void HouseNotice::Update() {
  if (until_ >= 0.0 && engine::Time::Now() + engine::kTimeEpsilon >= until_) {
    node().SetActive(false);
    until_ = -1.0;
  }
}

}  // namespace house
