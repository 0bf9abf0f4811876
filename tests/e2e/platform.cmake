# The platform test screen drawn for real: headless through the software
# renderer, and in a window under an X server (needs xvfb-run from the xvfb
# package). Screenshots stay in <build>/e2e/<name>/.
add_executable(pg_shot_check shot_check.cpp)
target_link_libraries(pg_shot_check PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE)
pg_warnings(pg_shot_check)

foreach(mode headless xvfb)
  if(mode STREQUAL "xvfb")
    set(name platform_window_needs_xvfb)
  else()
    set(name platform_headless_screenshots)
  endif()
  add_test(NAME e2e.${name}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run_platform.sh ${mode} $<TARGET_FILE:partygame>
            $<TARGET_FILE:pg_shot_check> ${CMAKE_CURRENT_SOURCE_DIR}/platform_press.txt
            ${PG_E2E_OUT}/${name})
  set_tests_properties(e2e.${name} PROPERTIES TIMEOUT 300 LABELS e2e)
endforeach()
# The window run goes through the X server's GL libraries, whose own
# allocations at exit are not ours to chase.
set_tests_properties(e2e.platform_window_needs_xvfb PROPERTIES
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")

# No display and no --headless: one clear line, exit 1.
add_test(NAME e2e.platform_no_display
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run_no_display.sh $<TARGET_FILE:partygame>)
set_tests_properties(e2e.platform_no_display PROPERTIES TIMEOUT 60 LABELS e2e)
