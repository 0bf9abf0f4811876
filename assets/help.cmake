# Help pages: each assets/help/<name>.txt becomes pictures/help/<name>.png.
# tools/helpgen lays the text out in the game's style as an SVG in the build's
# helpgen/ folder, outside the resources (and stops the build when a page's
# text no longer fits); rsvg-convert then draws it like every other picture,
# and it is quantised like them.
find_program(PG_PYTHON3 python3 REQUIRED)

set(PG_HELPGEN_DIR ${PROJECT_SOURCE_DIR}/tools/helpgen)
# The laid-out pages stay here; the help-page overflow test measures them.
set(PG_HELP_SVG_DIR ${CMAKE_BINARY_DIR}/helpgen CACHE INTERNAL "help-page SVGs as built")
set(PG_HELPGEN_DEPS
    ${PG_HELPGEN_DIR}/helpgen.py ${PG_HELPGEN_DIR}/style.py ${PG_HELPGEN_DIR}/fontmetrics.py
    ${PG_FONT_DIR}/Lato-Bold.ttf ${PG_FONT_DIR}/Lato-Black.ttf)

file(GLOB PG_HELP_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/*.txt)
foreach(src ${PG_HELP_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  set(svg ${CMAKE_BINARY_DIR}/helpgen/${name}.svg)
  set(png ${PG_ASSETS_DIR}/pictures/help/${name}.png)
  set(drawn ${PG_DRAWN_DIR}/help/${name}.png)
  pg_quantize_command(quantize ${drawn} ${png})
  add_custom_command(OUTPUT ${png}
    COMMAND ${PG_PYTHON3} ${PG_HELPGEN_DIR}/helpgen.py ${src} ${svg} --fonts ${PG_FONT_DIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PG_ASSETS_DIR}/pictures/help ${PG_DRAWN_DIR}/help
    COMMAND ${RSVG_CONVERT} -o ${drawn} ${svg}
    COMMAND ${quantize}
    DEPENDS ${src} ${PG_HELPGEN_DEPS}
    COMMENT "Writing help page ${name}" VERBATIM)
  list(APPEND PG_GENERATED ${png})
endforeach()
