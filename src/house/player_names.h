#pragma once
// Named players in the group games. With the switch on, once the characters
// are picked a dialog asks each player's name (optional: the character's name
// is the default); the names then show on a tag under each avatar and on the
// losing-player dialog's buttons. Names belong to the roster of that game
// only: the next game starts without. A card text's {player} names the
// player whose turn it is (the character's name when none was typed; "you"
// in a game without players).
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/layout.h"
#include "games/card_hooks.h"
#include "house/own_cards.h"
#include "house/text_field.h"

namespace house {

inline constexpr size_t kMaxNameChars = kLongestName;

class PlayerNames {
 public:
  // The group layer's hook: the players of the live screen are set.
  static void PlayersSet(const PlayersMoment& m);
  // The card presentation's hook: {player} in a drawn text.
  static std::string NameThePlayer(Card card, std::string text);

  // Whether the live screen's players are set (and so have names).
  static bool Known();
  // The name player k goes by: typed, else the character's.
  static std::string Of(int k);
  // The name typed for player k; empty when none was.
  static std::string Typed(int k);
  // A typed name, cleaned (one line, spaces trimmed) and cut to the limit;
  // empty goes back to the character's name.
  static void Set(int k, std::string_view typed);
  // The tags under the avatars and on the losing-player buttons.
  static void ShowTags();

  static void Reset();
};

// The names dialog: one field per player, with its avatar and the character's
// name as the hint; Enter moves to the next field, the play button (or Enter
// on the last) takes the names and closes the dialog. Layout fields:
// playButton (button), and per player k: nameRow<k>, nameAvatar<k> (sprite),
// name<k> (a TextField).
class NamesDialog : public engine::Behaviour {
 public:
  static constexpr int kRows = 8;
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;
  void playButton_ButtonUpEvent();

  engine::Button* playButton = nullptr;

 private:
  std::array<engine::Node*, kRows> rows_{};
  std::array<engine::Sprite*, kRows> avatars_{};
  std::array<TextField*, kRows> fields_{};
  int players_ = 0;
  bool done_ = false;
};

}  // namespace house
