# Sound effects: tools/soundgen synthesises every recipe of
# tools/soundgen/recipes.json as a WAV file (in the build folder, not among
# the resources), and oggenc compresses each into
# ${PG_ASSETS_DIR}/sounds/<name>.ogg, which SDL_mixer plays on the desktop and
# in the browser (its stb_vorbis there).
find_program(PG_OGGENC oggenc REQUIRED)
set(PG_SOUND_RECIPES ${CMAKE_SOURCE_DIR}/tools/soundgen/recipes.json)
set(PG_SOUND_WAV_DIR ${CMAKE_BINARY_DIR}/soundgen)
file(READ ${PG_SOUND_RECIPES} _pg_recipes_text)
string(JSON _pg_recipe_count LENGTH "${_pg_recipes_text}")
math(EXPR _pg_last "${_pg_recipe_count} - 1")
set(PG_SOUND_WAVS "")
set(PG_SOUNDS "")
foreach(i RANGE ${_pg_last})
  string(JSON _name MEMBER "${_pg_recipes_text}" ${i})
  list(APPEND PG_SOUND_WAVS ${PG_SOUND_WAV_DIR}/${_name}.wav)
  # Quality 4 (about 128 kbit/s for music) keeps the clicks and sweeps clean.
  add_custom_command(OUTPUT ${PG_ASSETS_DIR}/sounds/${_name}.ogg
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PG_ASSETS_DIR}/sounds
    COMMAND ${PG_OGGENC} --quiet --discard-comments -q 4
            -o ${PG_ASSETS_DIR}/sounds/${_name}.ogg ${PG_SOUND_WAV_DIR}/${_name}.wav
    DEPENDS ${PG_SOUND_WAV_DIR}/${_name}.wav VERBATIM)
  list(APPEND PG_SOUNDS ${PG_ASSETS_DIR}/sounds/${_name}.ogg)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PG_SOUND_RECIPES})
add_custom_command(OUTPUT ${PG_SOUND_WAVS}
  COMMAND $<TARGET_FILE:soundgen> ${PG_SOUND_RECIPES} ${PG_SOUND_WAV_DIR}
  DEPENDS soundgen ${PG_SOUND_RECIPES}
  COMMENT "Synthesising sound effects" VERBATIM)
list(APPEND PG_GENERATED ${PG_SOUNDS})
