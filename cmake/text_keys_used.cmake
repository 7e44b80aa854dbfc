# The count of text keys the game asks for (the code's and the screens' and tables' key lists), generated into a header for the executable's
# wiring (src/app), which hands it to the text check at start. Rescanned whenever a source
# file changes; the header only changes with the count.
set(QB_TEXT_KEYS_HEADER ${CMAKE_BINARY_DIR}/generated/app/text_keys_used.h)
set(qb_text_key_lists ${CMAKE_SOURCE_DIR}/tools/content/known_text_keys.txt
                      ${CMAKE_SOURCE_DIR}/assets/Tables/text_keys_from_tables.txt)
file(GLOB_RECURSE qb_text_key_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
add_custom_command(
  OUTPUT ${QB_TEXT_KEYS_HEADER}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/app
  COMMAND text_keys_used ${CMAKE_SOURCE_DIR}/src ${QB_TEXT_KEYS_HEADER} ${qb_text_key_lists}
  DEPENDS text_keys_used ${qb_text_key_inputs} ${qb_text_key_lists}
  COMMENT "Counting the text keys the code asks for"
  VERBATIM)
target_sources(qb_app PRIVATE ${QB_TEXT_KEYS_HEADER})
target_include_directories(qb_app PRIVATE ${CMAKE_BINARY_DIR}/generated)
