# Scripted Classic runs (included by this folder's CMakeLists.txt): a dozen
# whole turns from the main menu with three seeds, Classic from the carousel,
# random presses, the back key. write_classic_scripts.py writes the first and
# the random one.
foreach(seed 1 4 9)
  pg_e2e(classic_turns_seed${seed} classic_turns.txt --seed ${seed})
endforeach()
pg_e2e(classic_random_taps classic_random_taps.txt --screen ClassicGameScreen --seed 2)
pg_e2e(classic_from_carousel classic_from_carousel.txt --seed 3)
pg_e2e(classic_escape classic_escape.txt --screen ClassicGameScreen --seed 1)
