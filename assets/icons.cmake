# The game's icon, assets/icons/partygame.svg, drawn into the resources as
# icon/partygame.png (256 x 256) for the window. The install's theme icons
# are drawn from the same picture (packaging/CMakeLists.txt).
set(_pg_icon_png ${PG_ASSETS_DIR}/icon/partygame.png)
add_custom_command(OUTPUT ${_pg_icon_png}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PG_ASSETS_DIR}/icon
  COMMAND ${RSVG_CONVERT} -w 256 -h 256 -o ${_pg_icon_png}
          ${CMAKE_CURRENT_SOURCE_DIR}/icons/partygame.svg
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/icons/partygame.svg
  COMMENT "Drawing the game's icon" VERBATIM)
list(APPEND PG_GENERATED ${_pg_icon_png})
