# Scripted runs of the house rules (included by this folder's CMakeLists.txt):
# own cards written and drawn, a jokers game with three named players, a dare
# with the timer running out. The seeds pick the turns each one needs.
pg_e2e(house_own_cards house_own_cards.txt --screen MainMenuScene --seed 1)
pg_e2e(house_named_players house_named_players.txt --screen MainMenuScene --seed 3)
pg_e2e(house_dare_timer house_dare_timer.txt --screen MainMenuScene --seed 7)
