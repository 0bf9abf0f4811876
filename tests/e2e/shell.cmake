# Scripted runs of the application shell: the splash on and off line, the
# disclaimer across two launches, the carousel, every help page, and a
# screenshot of every shell screen in both languages.
pg_e2e(shell_offline_launch shell_offline_launch.txt)
pg_e2e(shell_carousel shell_carousel.txt)
pg_e2e(shell_help shell_help.txt)
pg_e2e(shell_screens_en shell_screens_en.txt)
pg_e2e(shell_screens_nl shell_screens_nl.txt)
pg_e2e(shell_beach_from_menu shell_beach_from_menu.txt)
pg_e2e(shell_beach_from_carousel shell_beach_from_carousel.txt)

# The node expectations really fail when the screen says otherwise.
pg_e2e_fails(shell_expect_hidden_fails shell_expect_hidden_fails.txt)
pg_e2e_fails(shell_expect_text_fails shell_expect_text_fails.txt)

# Two launches sharing one data folder: the second starts with the first's.
pg_e2e(shell_disclaimer_first_run shell_disclaimer_first_run.txt)
pg_e2e(shell_disclaimer_second_run shell_disclaimer_second_run.txt
       --data-dir ${PG_E2E_OUT}/shell_disclaimer_first_run/data)
set_tests_properties(e2e.shell_disclaimer_first_run PROPERTIES FIXTURES_SETUP shell_read_disclaimer)
set_tests_properties(e2e.shell_disclaimer_second_run PROPERTIES FIXTURES_REQUIRED shell_read_disclaimer)

# Against a content server on 127.0.0.1, in a window under Xvfb (see run_online.sh).
if(TARGET content-server)
  foreach(mode serve stall)
    if(mode STREQUAL "serve")
      set(name shell_online_launch_needs_xvfb)
      set(script shell_online_launch.txt)
    else()
      set(name shell_stalled_server_needs_xvfb)
      set(script shell_stalled_server.txt)
    endif()
    add_test(NAME e2e.${name}
      COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run_online.sh ${mode} $<TARGET_FILE:partygame>
              $<TARGET_FILE:content-server> ${CMAKE_CURRENT_SOURCE_DIR}/${script}
              ${PG_E2E_OUT}/${name})
    # The window goes through the X server's GL libraries, whose own
    # allocations at exit are not ours to chase.
    set_tests_properties(e2e.${name} PROPERTIES TIMEOUT 300 LABELS e2e
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
  endforeach()
endif()
