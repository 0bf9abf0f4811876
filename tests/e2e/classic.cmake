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

# In a real window under Xvfb; its GL libraries' own allocations at exit are
# not ours to chase.
add_test(NAME e2e.classic_window_needs_xvfb
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run_window.sh $<TARGET_FILE:partygame>
          ${CMAKE_CURRENT_SOURCE_DIR}/classic_window.txt ${PG_E2E_OUT}/classic_window_needs_xvfb --seed 4)
set_tests_properties(e2e.classic_window_needs_xvfb PROPERTIES TIMEOUT 300 LABELS e2e
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
