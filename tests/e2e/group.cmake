# Scripted runs of the group games, from the main menu and from the carousel,
# in both modes (included by this folder's CMakeLists.txt). The seeds pick
# turns that bring every kind of card and dialog.
pg_e2e(group_hen_jokers3_from_menu group_hen_jokers3_from_menu.txt --seed 9)
pg_e2e(group_festival_jokers8_from_carousel group_festival_jokers8_from_carousel.txt --seed 6)
pg_e2e(group_hen_shots_from_carousel group_hen_shots_from_carousel.txt --seed 4)
pg_e2e(group_festival_shots_from_menu group_festival_shots_from_menu.txt --seed 5)
pg_e2e(party_1_player party_1_players.txt --seed 2)
pg_e2e(party_5_players party_5_players.txt --seed 6)
pg_e2e(party_8_players party_8_players.txt --seed 6)
