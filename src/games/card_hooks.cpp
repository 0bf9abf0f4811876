/*
 * Holds the one set of hooks shared by the whole program, created with none set on the first call.
 */
#include "games/card_hooks.h"

CardHooks& CardHooks::Get() {
  static CardHooks hooks;
  return hooks;
}
