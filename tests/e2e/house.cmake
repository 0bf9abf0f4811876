# Scripted runs of the house rules (included by this folder's CMakeLists.txt):
# own cards written and drawn, a jokers game with three named players, a dare
# with the timer running out. The seeds pick the turns each one needs.
pg_e2e(house_own_cards house_own_cards.txt --screen MainMenuScene --seed 1)
pg_e2e(house_named_players house_named_players.txt --screen MainMenuScene --seed 3)
pg_e2e(house_dare_timer house_dare_timer.txt --screen MainMenuScene --seed 7)

# The same in a real window under Xvfb: typing goes through the window's
# platform as it does for a player.
foreach(run house_own_cards:1 house_named_players:3)
  string(REPLACE ":" ";" parts ${run})
  list(GET parts 0 name)
  list(GET parts 1 seed)
  add_test(NAME e2e.${name}_in_a_window_needs_xvfb
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run_window.sh $<TARGET_FILE:partygame>
            ${CMAKE_CURRENT_SOURCE_DIR}/${name}.txt ${PG_E2E_OUT}/${name}_window
            --screen MainMenuScene --seed ${seed})
  # The X server's GL libraries keep allocations at exit that are not ours.
  set_tests_properties(e2e.${name}_in_a_window_needs_xvfb PROPERTIES TIMEOUT 300 LABELS e2e
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
endforeach()
