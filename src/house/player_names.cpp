#include "house/player_names.h"

#include <cctype>

#include "core/audio_emitter.h"
#include "core/player_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "house/fit_text.h"
#include "house/house_settings.h"
#include "house/own_cards.h"
#include "house/texts.h"

namespace house {
namespace {
struct Names {
  uint64_t screen = 0;  // the serial of the screen whose players they are
  std::vector<engine::Node*> rows;
  engine::Node* targets = nullptr;
  std::map<int, std::string> typed;
};
// One record for the whole process, made on first use; PlayersSet and Reset replace it whole, so
// no typed name survives either.
Names& N() {
  static Names n;
  return n;
}

constexpr const char* kNamesDialog = "layouts/house/names_dialog.json";
constexpr const char* kTagPicture = "nameTag";
// The tag under an avatar, in the row's own units (rows are drawn at 0.7):
// 25 px type on the screen, never less than the game's smallest.
constexpr float kRowTagY = -152.0f, kRowTagWidth = 200.0f, kRowTagHeight = 54.0f;
constexpr int kRowTagText = 36;
// On a losing-player button (a 320 px tile drawn at the button's scale):
// across the tile's lower part, so it never reaches the row below.
constexpr float kButtonTagY = -118.0f, kButtonTagWidth = 280.0f, kButtonTagHeight = 56.0f;
constexpr int kButtonTagText = 34;

Player* PlayerAt(int k) {
  return PlayerManager::GetInstance().GetPlayer(k);
}

// A tag: the Night plate and its White name, one line cut to the plate.
// Its label is named after what it tags (nameTag1..., buttonTag1...), so a
// scripted run can read each one.
void Tag(engine::Node& on, const std::string& labelName, glm::vec3 at, float scale, glm::vec2 size,
         int textSize, const std::string& name) {
  // An existing tag is reused, so calling again changes only the text; place, scale and label name
  // stay as first made.
  engine::Node* tag = on.FindChild("houseNameTag");
  if (!tag) {
    tag = &on.CreateChild("houseNameTag", at, glm::vec3(0.0f), glm::vec3(scale));
    auto& plate = tag->Add<engine::Sprite>();
    plate.collection = "house";
    plate.size = size;
    plate.SetSprite(kTagPicture);
    auto& label = tag->CreateChild(labelName).Add<engine::TextLabel>();
    label.font = "bold";
    label.fontSize = float(textSize);
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
  }
  auto* label = tag->children().front()->Get<engine::TextLabel>();
  // 24 units of the plate stay free beside the name: a row's tag leaves 200 - 24 = 176 for it.
  label->SetAndCommit(FitOneLine(name, label->font, textSize, size.x - 24.0f));
}
}  // namespace

void PlayerNames::PlayersSet(const PlayersMoment& m) {
  N() = {};
  N().screen = m.owner.screen().Serial();
  N().rows = m.rows;
  N().targets = m.targets;
  if (!HouseSettings::NamePlayers()) return;
  std::string error;
  if (!engine::Layout::AddToScreen(m.owner.screen(), m.owner.screen().Root(), kNamesDialog,
                                   &error)) {
    engine::Log::Write("The names dialog can not be shown: " + error);
    ShowTags();
  }
}

bool PlayerNames::Known() {
  // By serial, not address: a later game's screen may be built where this
  // one was, and must not take its names.
  return N().screen && engine::Engine::Exists() && engine::Engine::Get().Live() &&
         engine::Engine::Get().Live()->Serial() == N().screen;
}

std::string PlayerNames::Typed(int k) {
  auto it = N().typed.find(k);
  return Known() && it != N().typed.end() ? it->second : std::string();
}

// Typed names are ignored once another screen is live. The result is empty when there is no player
// k.
std::string PlayerNames::Of(int k) {
  if (auto it = N().typed.find(k); Known() && it != N().typed.end()) return it->second;
  Player* p = PlayerAt(k);
  return p ? p->name : std::string();
}

void PlayerNames::Set(int k, std::string_view typed) {
  std::string name = CleanCardText(typed);
  // Cut after cleaning, then trimmed again, because the cut can land behind a space: "Alexander
  // Maria Jo" is cut to 16 characters, "Alexander Maria ", and loses the last one.
  name = engine::Utf8Prefix(name, kMaxNameChars);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty()) {
    N().typed.erase(k);
    return;
  }
  engine::Log::Write("Player " + std::to_string(k) + " is called " + name);
  N().typed[k] = std::move(name);
}

void PlayerNames::ShowTags() {
  if (!Known()) return;
  const int n = PlayerManager::GetInstance().GetNumberOfPlayers();
  for (int k = 1; k <= n; ++k) {
    Player* p = PlayerAt(k);
    if (!p) continue;
    const std::string name = Of(k);
    if (size_t(k) < N().rows.size() && N().rows[size_t(k)])
      Tag(*N().rows[size_t(k)], "nameTag" + std::to_string(k), {0.0f, kRowTagY, 0.0f}, 1.0f,
          {kRowTagWidth, kRowTagHeight}, kRowTagText, name);
    // The losing-player buttons are named after the characters; their
    // pictures are half a unit at the button's scale.
    if (engine::Node* button = N().targets ? N().targets->FindChild(p->name) : nullptr) {
      // Undoes the button's own scale for both offset and size: at scale 0.5, s is 2 and the
      // offset -236, which the button draws as -118. A zero scale would divide by zero, so it
      // counts as 1.
      const float s = button->scale.y != 0.0f ? 1.0f / button->scale.y : 1.0f;
      Tag(*button, "buttonTag" + std::to_string(k), {0.0f, kButtonTagY * s, 0.0f}, s,
          {kButtonTagWidth, kButtonTagHeight}, kButtonTagText, name);
    }
  }
}

// An empty name, from an unknown roster or a turn without a player, is what selects "you".
std::string PlayerNames::NameThePlayer(Card, std::string text) {
  if (text.find(kPlayerPlaceholder) == std::string::npos) return text;
  std::string name;
  if (Known())
    if (int k = PlayerManager::GetInstance().GetCurrentPlayerInt(); PlayerAt(k)) name = Of(k);
  const bool you = name.empty();
  if (you) name = Say(kYou);
  // The search goes on behind the inserted name; a player who typed "{player}" as a name would
  // otherwise keep this loop running forever.
  for (size_t at = text.find(kPlayerPlaceholder); at != std::string::npos;
       at = text.find(kPlayerPlaceholder, at + name.size())) {
    // "you" opens a sentence with a capital.
    std::string put = name;
    // Spaces are skipped to find what precedes the placeholder: in "Cheers! {player}" that is the
    // "!", so "you" gets its capital, while after "Kiss" it stays small. Typed and character names
    // are left as they are.
    size_t back = at;
    while (back > 0 && text[back - 1] == ' ') --back;
    const bool opens = back == 0 || text[back - 1] == '.' || text[back - 1] == '!' ||
                       text[back - 1] == '?' || text[back - 1] == ':';
    if (you && opens && !put.empty())
      put[0] = char(std::toupper(static_cast<unsigned char>(put[0])));
    text.replace(at, kPlayerPlaceholder.size(), put);
  }
  return text;
}

void PlayerNames::Reset() {
  N() = {};
}

// ---------------------------------------------------------------- dialog
void NamesDialog::Bind(engine::FieldBinder& b) {
  b.Attached("playButton", playButton);
  for (int k = 1; k <= kRows; ++k) {
    const std::string n = std::to_string(k);
    b.Object("nameRow" + n, rows_[size_t(k - 1)]);
    b.Attached("nameAvatar" + n, avatars_[size_t(k - 1)]);
    b.BehaviourOn("name" + n, fields_[size_t(k - 1)]);
  }
}

void NamesDialog::Start() {
  playButton->Released.Add([this](engine::Button&) { playButton_ButtonUpEvent(); });
  players_ = PlayerManager::GetInstance().GetNumberOfPlayers();
  for (int k = 1; k <= kRows; ++k) {
    const size_t i = size_t(k - 1);
    Player* p = k <= players_ ? PlayerAt(k) : nullptr;
    rows_[i]->SetActive(p != nullptr);
    if (!p) continue;
    std::string lower = p->name;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    avatars_[i]->SetSprite("avatar_" + lower);
    fields_[i]->maxChars = int(kMaxNameChars);
    // The hint is the name that stays in force when the field is left empty, as Set then stores
    // nothing.
    fields_[i]->SetHint(p->name);
    // k counts from 1 and the array from 0, so fields_[k] is the next player's field: Enter in
    // player 2's goes to index 2, player 3's.
    fields_[i]->Submitted.Add([this, k](TextField&) {
      if (k < players_ && fields_[size_t(k)])
        fields_[size_t(k)]->Focus();
      else
        playButton_ButtonUpEvent();
    });
  }
  if (players_ >= 1 && fields_[0]) fields_[0]->Focus();
}

void NamesDialog::Update() {}

// Both the button and Enter in the last field lead here, and done_ lets only the first through.
// All names are stored before ShowTags, which reads them back through Of.
void NamesDialog::playButton_ButtonUpEvent() {
  if (done_) return;
  done_ = true;
  if (auto* emitter = screen().FindBehaviour<AudioEmitter>()) emitter->PlayClick();
  for (int k = 1; k <= players_ && k <= kRows; ++k) {
    fields_[size_t(k - 1)]->Blur();
    PlayerNames::Set(k, fields_[size_t(k - 1)]->Text());
  }
  PlayerNames::ShowTags();
  node().SetActive(false);
}

}  // namespace house
