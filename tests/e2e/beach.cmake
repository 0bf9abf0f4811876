# Scripted Beach runs (included by this folder's CMakeLists.txt).
pg_e2e(beach_turns beach_turns.txt --screen BeachGameScreen --seed 3)
pg_e2e(beach_hurry beach_hurry.txt --screen BeachGameScreen --seed 2)
pg_e2e(beach_escape beach_escape.txt --screen BeachGameScreen --seed 1)
pg_e2e(beach_snitch_hurry beach_snitch_hurry.txt --screen BeachGameScreen --seed 6)
