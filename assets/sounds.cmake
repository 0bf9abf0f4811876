# Sound effects: tools/soundgen synthesises every recipe of
# tools/soundgen/recipes.json into ${PG_ASSETS_DIR}/sounds/<name>.wav.
set(PG_SOUND_RECIPES ${CMAKE_SOURCE_DIR}/tools/soundgen/recipes.json)
file(READ ${PG_SOUND_RECIPES} _pg_recipes_text)
string(JSON _pg_recipe_count LENGTH "${_pg_recipes_text}")
math(EXPR _pg_last "${_pg_recipe_count} - 1")
set(PG_SOUNDS "")
foreach(i RANGE ${_pg_last})
  string(JSON _name MEMBER "${_pg_recipes_text}" ${i})
  list(APPEND PG_SOUNDS ${PG_ASSETS_DIR}/sounds/${_name}.wav)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PG_SOUND_RECIPES})
add_custom_command(OUTPUT ${PG_SOUNDS}
  COMMAND $<TARGET_FILE:soundgen> ${PG_SOUND_RECIPES} ${PG_ASSETS_DIR}/sounds
  DEPENDS soundgen ${PG_SOUND_RECIPES}
  COMMENT "Synthesising sound effects" VERBATIM)
list(APPEND PG_GENERATED ${PG_SOUNDS})
